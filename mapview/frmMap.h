#pragma once
// The map window: the one window that shows the current chart. This module holds
// its frame (components, fields, creation, sizing, activation, closing) and the
// graticule it draws; the redraw itself, the mouse tools and the companion windows
// are reached through TMapFrm::Links, which the upper layers fill.
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/uCanvas.h"
#include "core/uMapWindow.h"
#include "platform/Canvas.h"
#include "platform/WindowHold.h"

class QImage;
class QLabel;
class QTimer;

namespace torva {

class TImage;
class tWindowDefObj;
class TMapFrm;

// What the map frame calls of the other windows and of the redraw. An unset entry
// does nothing (answers false or 0).
struct tMapFrmLinks {
    // The redraw entry (RedrawMap): rebuilds or restores the base map and draws
    // the overlays; printing when the flag is set.
    std::function<void(TMapFrm&, bool Printing)> RedrawMap;
    // Mouse tools and the blink timer of the map image and its labels.
    std::function<void(TMapFrm&)> MapImageClick;
    std::function<void(TMapFrm&)> MapImageDblClick;
    std::function<void(TMapFrm&, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> MapImageMouseDown;
    std::function<void(TMapFrm&, Qt::KeyboardModifiers, int X, int Y)> MapImageMouseMove;
    std::function<void(TMapFrm&, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> MapImageMouseUp;
    std::function<void(TMapFrm&, QLabel& Label, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> lblMouseDown;
    std::function<void(TMapFrm&)> Timer1Timer;
    // Companion windows closed with the map window.
    std::function<void()> CloseMagnifier;
    std::function<void()> CloseKeyWindow;
    std::function<void()> CloseProfileWindow;
    std::function<void()> CloseTextWindow;
    // Frees SurveyObj and sets it to nil.
    std::function<void()> FreeSurveyObj;
    // The chart-sheet set: exists; clear its RegionsBuilt flag; set Current to 0;
    // its number of sheets less its continuation sheets.
    std::function<bool()> SheetChartExists;
    std::function<void()> ClearSheetRegions;
    std::function<void()> ClearCurrentSheet;
    std::function<int()> SheetMenuCount;
    // The chart-definition dialog: open (SelectFrm not nil), show it again.
    std::function<bool()> ChartDialogOpen;
    std::function<void()> ShowChartDialog;
    // The main window.
    std::function<void()> UpdateCommandButtons;
    std::function<void(bool)> EnableMainWindow;
};

class TMapFrm : public QWidget, public IMapWindow {
    Q_OBJECT
public:
    // Creates the window hidden (FormCreate); `Owner` is the main window.
    explicit TMapFrm(QWidget* Owner = nullptr);
    // FormDestroy.
    ~TMapFrm() override;

    static tMapFrmLinks Links;

    // Components.
    TImage* MapImage = nullptr;
    QLabel* HiddenLabel = nullptr;
    QLabel* LatLonPos = nullptr;
    std::array<QLabel*, 27> Labels{}; // Label1 .. Label27
    QTimer* Timer1 = nullptr;

    // Fields.
    bool DragFullWindows = false;
    std::unique_ptr<tWindowDefObj> WindowDef;
    std::unique_ptr<tCanvasClass> FDrawTarget;
    uint8_t NeedsFullRedraw = 1;
    uint8_t SheetMode = 0;
    uint8_t PanActive = 0;
    std::unique_ptr<QImage> BaseMapCache;
    QPoint MousePoint;
    QPoint BoxCorner;
    uint8_t ZoomState = 0;
    QWidget* QueryPanel = nullptr;
    // 0 while created and while a maximised window is handled, 1 normal use,
    // 2 maximised.
    int32_t Tag = 0;
    // Set while RedrawMap runs: a resize then (the window hidden and shown again)
    // and a second redraw are not started.
    bool Redrawing = false;

    // IMapWindow
    tCanvasClass& DrawTarget() override { return *FDrawTarget; }
    const tCanvasClass& DrawTarget() const override { return *FDrawTarget; }
    int MapImageWidth() const override;
    int MapImageHeight() const override;
    TCanvas* MapImageCanvas() const override { return MapCanvas.get(); }
    QRect StoredFrame() const override;

    // Sizes the window, the map image, its bitmap and the drawing target for the
    // current area under the current projection; never starts a redraw.
    void SetMapSize();
    // The redraw entry (through Links.RedrawMap).
    void RedrawMap(bool Printing);

    // The map as shown (with its overlays, without the position label): saved as a
    // Windows bitmap or a JPEG file through the save dialog, or copied to the
    // clipboard (frmMapImage.cpp).
    void SaveMapImage();
    void CopyMapToClipboard();

    // Form events.
    void FormActivate();
    // The window left the front: a half-dragged pick box starts again from its
    // first click when the user comes back.
    void FormDeactivate();
    void FormResize();
    void FormClose();
    // Set once FormClose has run: the window is on its way out.
    bool Closed() const { return closed_; }

    // Window-message handlers.
    void WMEnterSizeMove();
    void WMExitSizeMove();
    void WMMove();

    // Graticule: chooses the polar or the cylindrical graticule.
    void DrawGraticuleFrame();
    void DrawGraticule();
    void DrawPolarGraticule();
    void DrawPolarOutline();
    // Rotated label font (degrees counter-clockwise) on the drawing target, and
    // the font it replaced.
    void CreateRotatedFont(int32_t Angle);
    void RestoreRotatedFont();
    // One meridian label on an edge of a zoomed polar map (the current meridian).
    void PlaceBottomLabel();
    void PlaceRightLabel();
    void PlaceLeftLabel();
    void PlaceTopLabel();
    // Told of every meridian label a polar graticule writes: the edge ("rim",
    // "bottom", "right", "left", "top"), the meridian and the text's position.
    std::function<void(const char* Edge, int32_t L, int32_t X, int32_t Y)> OnPolarLabel;

    // The mouse-move handler of the map image, detached while drawing and closing.
    void SetMouseMoveAttached(bool Attached) { mouseMoveAttached_ = Attached; }
    bool MouseMoveAttached() const { return mouseMoveAttached_; }
    bool ResizeHandlerAttached() const { return resizeAttached_; }
    // Detaches the resize handler while a zoom changes the window's size.
    void AttachResize(bool Attached);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A full-screen map goes back to the normal state at its own place (its size is
    // fixed).
    void LeaveFullScreen();
    // The meridian being labelled on a zoomed polar map and its line y = m x + b.
    struct tPolarLabel {
        int32_t L = 0;
        std::string Text;
        double M = 0; // central meridian
        bool North = true;
        int32_t X = 0, Y = 0;   // pixel of (L, outer latitude)
        int32_t CX = 0, CY = 0; // pole pixel
        int32_t W = 0, H = 0;
        double m = 0, b = 0;
        int32_t NorthLimit = 89, SouthLimit = -89;
    };
    // Writes `Text` with its reference point at (X, Y) of the drawing target, turned
    // by the rotated font's angle.
    void RotatedTextOut(int32_t X, int32_t Y, const std::string& Text);
    void MeridianLabelOut(const char* Edge, int32_t X, int32_t Y);
    bool BeyondInnerLimit(int32_t X, int32_t Y);
    void LabelZoomedMeridian();
    void SetMapImageSize(int Width, int Height);
    void FormDestroy();
    // The labels' mouse events (through eventFilter).
    bool LabelEvent(QObject* watched, QEvent* event);

    std::unique_ptr<TCanvas> MapCanvas;
    bool mouseMoveAttached_ = true;
    bool resizeAttached_ = true;
    bool closed_ = false;
    // A size set by SetMapSize whose resize event has not arrived yet.
    QSize programmaticSize_;
    bool wasMaximised_ = false;
    tPolarLabel polar_;
    int32_t rotatedAngle_ = 0;
    bool rotated_ = false;
    QFont keptFont_;
};

// The one map window, or nil.
extern TMapFrm* MapFrm;

// Whether a map window is still there and not closed: for code that ran the event
// loop and would go on with the window.
inline bool IsOpen(const QPointer<TMapFrm>& Map)
{
    return Map && !Map->Closed();
}

// Work on the open map window, if there is one (TWindowWork): for commands of other
// windows that read the map or make its windows while the event loop runs.
class TMapWork {
public:
    TMapWork();

private:
    std::optional<TWindowWork> work_;
};

// The main window disabled while it lives (through Links.EnableMainWindow): for the
// prints of the map's windows, under which its commands would close or free what they
// print (File > Exit frees the chart).
class TMainWindowDisabled {
public:
    TMainWindowDisabled();
    ~TMainWindowDisabled();
    TMainWindowDisabled(const TMainWindowDisabled&) = delete;
    TMainWindowDisabled& operator=(const TMainWindowDisabled&) = delete;
};

} // namespace torva
