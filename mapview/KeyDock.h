#pragma once
// The key window: the legend of the current map, a small tool window owned by the
// map window. It draws the colour bars of the gridded data, the depth contours and
// one row per displayed layer on its image or on the printer, saves the image as a
// Windows bitmap and copies it to the clipboard.
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "core/uCanvas.h"
#include "platform/Canvas.h"
#include "platform/Image.h"

class QScrollArea;

namespace torva {

class tLineObj;
class tWindowDefObj;

// The key's image: the panel's colour shows wherever the bitmap has the colour of
// its lower-left pixel (the colour it was filled with).
class TKeyImage : public TImage {
    Q_OBJECT
public:
    // Not opaque: the panel is painted under the see-through pixels.
    explicit TKeyImage(QWidget* parent = nullptr) : TImage(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TKeyDockFrm : public QWidget {
    Q_OBJECT
public:
    // FormCreate. `Owner` is the map window.
    explicit TKeyDockFrm(QWidget* Owner = nullptr);
    // FormDestroy.
    ~TKeyDockFrm() override;

    // Components. The panel (the key's size) lies in a scroll area that fills the
    // window: a key taller than the room it has on its monitor scrolls.
    QScrollArea* KeyScroll = nullptr;
    QWidget* KeyPanel = nullptr;
    TKeyImage* KeyImage = nullptr;

    // Fields.
    uint8_t HalfTextHeight = 0;
    uint8_t LandBlockHeight = 0;
    std::unique_ptr<tWindowDefObj> WindowDef;
    std::unique_ptr<tCanvasClass> DrawTarget;
    // The area of the page (printer pixels) the key was last printed on.
    QRect PrintedArea;

    // Draws the key on KeyImage (false) or prints it (true).
    void DrawKey(bool ToPrinter);
    // With no place stored for the key, moves the (drawn and sized) window beside
    // `Map` (KeyPlaceBesideMap) within the room it has on the map's monitor, clear of
    // the main window; a stored place is kept, on the work area.
    void PlaceBesideMap(const QWidget& Map);
    // Save dialog and bitmap file.
    void SaveKeyAs();
    // KeyImage's picture to the clipboard.
    void CopyKeyToClipboard();

    // Measures the key, sizes the window (on the screen) and draws the key on the
    // drawing target. Closes the window when there is nothing to show.
    void DrawKeyContents();
    // One row with a line sample or a symbol and its caption, when the layer is shown.
    void DrawKeyLineEntry(const tLineObj& Layer, const std::string& Caption);
    void DrawKeySymbolEntry(const tLineObj& Layer, const std::string& Caption);
    void DrawContinuousDepthBar();
    void DrawLandBar();

    // The panel's colour (the key's background on the screen).
    TColor PanelColour() const;
    void SetPanelColour(TColor Colour);
    // The canvas of KeyImage's bitmap.
    TCanvas& KeyCanvas() { return *keyCanvas_; }

    // Event handlers.
    void FormActivate();
    void FormClose();
    void FormMouseDown(Qt::MouseButton Button);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PrintKey();
    void PointTargetAtKeyImage();
    // Sizes the panel to the key and the window to the panel, no taller than the room
    // it has (a scroll bar beside the key where it is cut).
    void SetKeyClientSize(int Width, int Height);
    // The room the window has: where it opens (at its place, or beside the map), its
    // monitor's work area clear of the main window (RoomOnMonitorOf).
    QRect Room() const;
    // Moves to the next row and returns its y (sample line) on the drawing target.
    int32_t NextRow();

    std::unique_ptr<TCanvas> keyCanvas_;
    bool printing_ = false;
    bool closed_ = false;
    // Row counter and column start of the entries of one drawing.
    int32_t row_ = 0;
    int32_t column_ = 0;
    // Client size of one drawing (the window's on the screen).
    int32_t clientWidth_ = 0;
    int32_t clientHeight_ = 0;
};

// The one key window, or nil.
extern TKeyDockFrm* KeyDockFrm;

// Closes the key window when one is open (the map window's CloseKeyWindow link).
void CloseKeyWindow();
// Fills the map window's link that closes the key window with it.
void InstallKeyWindowLinks();

// Mark colour: white on a black background, black otherwise.
TColor KeyMarkColour(TColor Background);
// Label step of the depth bar for a maximum depth.
int32_t KeyDepthStep(int32_t Max);
// Colour of depth D on the bar: the chart's scheme with Max as the scale maximum;
// pure white becomes 0xFFFFFE.
TColor KeyDepthColour(uint16_t D, uint16_t Max, uint8_t Scheme, bool Reverse);

} // namespace torva
