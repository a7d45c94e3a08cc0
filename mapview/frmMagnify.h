#pragma once
// The magnifier: a small always-on-top window, owned by the map window, that shows
// the map enlarged around the mouse cursor. Round (an elliptic window mask) or
// square by the main window's RoundView1 / SquareView1; its magnification and size
// are kept in the settings store, section "Magnify", and its placement under the
// window name "Magnify".
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QSlider;

namespace torva {

class tWindowDefObj;
class TMapFrm;

class TMagnifyFrm : public QWidget {
    Q_OBJECT
public:
    // FormCreate: placement, stored settings and layout; the window shows itself.
    explicit TMagnifyFrm(QWidget* Owner);
    // FormDestroy.
    ~TMagnifyFrm() override;

    // The main window's magnify command, run by a right click. Unset, the
    // magnifier closes itself (which unchecks Magnify1).
    static std::function<void()> MagnifyCommand;

    // Components.
    QWidget* Panel1 = nullptr;
    QWidget* TimesPanel = nullptr;
    QSlider* tbTimes = nullptr;
    QLabel* lblTimes = nullptr;
    QWidget* PixelsPanel = nullptr;
    QSlider* tbPixels = nullptr;
    QLabel* lblPixels = nullptr;

    // Fields.
    std::unique_ptr<tWindowDefObj> WindowDef;
    // 1 when the size bar moved since the last layout.
    uint8_t PixelsChanged = 0;
    // 1 once created: moves are stored from then on.
    int32_t Tag = 0;

    // The magnified view: the client-sized bitmap the map window copies onto.
    const QImage& View() const { return view_; }
    // Copies `Source` (the part of `Map` to enlarge) stretched into the whole
    // client area, hiding the settings panel.
    void ShowMagnified(const QImage& Map, const QRect& Source);

    // Sizes and shapes the window and centres the controls.
    void LayoutView();
    void ReadSettings();
    void WriteSettings();

    // Event handlers.
    void FormClose();
    void FormResize();
    void FormMouseMove();
    void Panel1MouseDown(Qt::MouseButton Button, const QPoint& GlobalPos);
    void Panel1MouseMove();
    void tbPixelsChange();
    void WMMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeBarPanel(const char* Name, QSlider*& Bar, QLabel*& Caption, const char* CaptionText,
                          const QStringList& Marks);
    // Drags the window by its body where the windowing system cannot.
    bool dragging_ = false;
    QPoint dragOffset_;
    bool closed_ = false;
    QImage view_;
};

// The open magnifier, or nil.
extern TMagnifyFrm* MagnifyFrm;

// The map rectangle shown around (X, Y): half sides (client width div 2) / Times
// and (client height div 2) / Times, ends rounded (halves to even), then shifted
// whole into a map of MapClient's size where it would cross an edge.
QRect MagnifiedSource(int X, int Y, QSize Client, int Times, QSize MapClient);

// The map window's mouse moved to (X, Y) of its map image: while a magnifier is
// open it shows the map image around that point (MagnifiedSource with the map
// window's client size), enlarged over its whole client area.
void UpdateMagnifier(TMapFrm& Map, int X, int Y);

// Closes the magnifier when one is open (the map window's CloseMagnifier link).
void CloseMagnifier();
// Installs CloseMagnifier as the map window's link.
void InstallMagnifierLinks();

} // namespace torva
