#include "mapview/frmMap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "core/FormList.h"
#include "core/OnWorkArea.h"
#include "core/TextResolution.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uFullScreen.h"
#include "core/uPolar.h"
#include "core/uProjection.h"
#include "core/uWindow.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapZoom.h"
#include "platform/Checked.h"
#include "platform/Cursors.h"
#include "platform/Colour.h"
#include "platform/Image.h"
#include "platform/MainFrm.h"
#include "platform/ManagedWindowState.h"
#include "platform/MenuItems.h"
#include "platform/NormalPlacement.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"
#include "platform/WindowHold.h"
#include "platform/SystemSettings.h"

namespace torva {

TMapFrm* MapFrm = nullptr;
tMapFrmLinks TMapFrm::Links;

namespace {

template <class F, class... A>
void Call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

// Runs a handler of the map's image or timer with the window held: a close while the
// handler runs the event loop frees the window only once the handler has returned.
template <class F, class... A>
void Handle(TMapFrm& Map, const F& f, A&&... args)
{
    const TWindowHold hold(Map);
    Call(f, Map, std::forward<A>(args)...);
}

QFont CourierBold()
{
    QFont font("Courier New");
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

} // namespace

TMapWork::TMapWork()
{
    if (MapFrm != nullptr && !MapFrm->Closed())
        work_.emplace(*MapFrm);
}

TMainWindowDisabled::TMainWindowDisabled()
{
    Call(TMapFrm::Links.EnableMainWindow, false);
}

TMainWindowDisabled::~TMainWindowDisabled()
{
    Call(TMapFrm::Links.EnableMainWindow, true);
}

TMapFrm::TMapFrm(QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("MapFrm");
    // The background is never erased: the map image covers the client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);

    MapImage = new TImage(this);
    MapImage->setObjectName("MapImage");
    MapImage->setMouseTracking(true);
    HiddenLabel = new QLabel(this);
    HiddenLabel->setFont(CourierBold());
    HiddenLabel->setAttribute(Qt::WA_TranslucentBackground);
    HiddenLabel->hide();
    LatLonPos = new QLabel(this);
    LatLonPos->setObjectName("LatLonPos");
    LatLonPos->setFont(CourierBold());
    LatLonPos->setAutoFillBackground(true);
    LatLonPos->hide();
    // The read-out lies over the map: the pointer over it is still followed.
    LatLonPos->setMouseTracking(true);
    LatLonPos->installEventFilter(this);
    QFont sheetFont("MS Sans Serif");
    sheetFont.setPixelSize(21);
    for (size_t i = 0; i < Labels.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setFont(sheetFont);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->hide();
        label->installEventFilter(this);
        Labels[i] = label;
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(333);
    // A closed window blinks no more, whoever started its timer.
    connect(Timer1, &QTimer::timeout, this, Reported([this] {
        if (closed_)
            Timer1->stop();
        else
            Handle(*this, Links.Timer1Timer);
    }));

    connect(MapImage, &TImage::Click, this, [this] { Handle(*this, Links.MapImageClick); });
    connect(MapImage, &TImage::DblClick, this, [this] { Handle(*this, Links.MapImageDblClick); });
    connect(MapImage, &TImage::MouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                Handle(*this, Links.MapImageMouseDown, b, m, x, y);
            });
    connect(MapImage, &TImage::MouseMove, this, [this](Qt::KeyboardModifiers m, int x, int y) {
        if (mouseMoveAttached_)
            Handle(*this, Links.MapImageMouseMove, m, x, y);
    });
    connect(MapImage, &TImage::MouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
                Handle(*this, Links.MapImageMouseUp, b, m, x, y);
            });

    // FormCreate
    setWindowTitle(QApplication::applicationDisplayName());
    NeedsFullRedraw = 1;
    IMenuItems& menu = MenuItems();
    const bool manual = !menu.Checked("AutoRedraw1");
    menu.SetVisible("Redraw1", manual);
    menu.SetVisible("RedrawSeparator", manual);
    menu.SetVisible("btnRedraw", menu.Visible("Redraw1"));

    WindowDef = std::make_unique<tWindowDefObj>("Map");
    WindowDef->Load();
    FollowNormalPlacement(*this);

    MapCanvas = std::make_unique<TCanvas>(&MapImage->Picture());
    FDrawTarget = std::make_unique<tCanvasClass>();
    FDrawTarget->SetCanvas(MapCanvas.get());
    FDrawTarget->SetXOffset(0);
    FDrawTarget->SetYOffset(0);
    FDrawTarget->SetPixelsPerInchX(ScreenPixelsPerInch());
    FDrawTarget->SetPixelsPerInchY(ScreenPixelsPerInch());

    ToolCursors();

    LatLonPos->setText(QString());
    if (CurrentChart) {
        QPalette pal = LatLonPos->palette();
        pal.setColor(QPalette::WindowText, ToQColor(CurrentChart->Cursor));
        pal.setColor(QPalette::Window, ToQColor(CurrentChart->CursorBackground));
        LatLonPos->setPalette(pal);
        QPalette own = palette();
        own.setColor(QPalette::Window, ToQColor(CurrentChart->Background));
        setPalette(own);
    }
    Tag = 1;
    QueryPanel = nullptr;
    PanActive = 0;
    InstallMapWindow(this);
}

TMapFrm::~TMapFrm()
{
    // Nothing may tick into a half-freed window.
    Timer1->stop();
    FormDestroy();
    if (MapWindow() == this)
        InstallMapWindow(nullptr);
}

int TMapFrm::MapImageWidth() const
{
    return MapImage->Picture().width();
}

int TMapFrm::MapImageHeight() const
{
    return MapImage->Picture().height();
}

QRect TMapFrm::StoredFrame() const
{
    if (!WindowDef)
        return {};
    return {WindowDef->GetLeft(), WindowDef->GetTop(), WindowDef->GetWidth(), WindowDef->GetHeight()};
}

void TMapFrm::SetMapImageSize(int Width, int Height)
{
    // The canvas lets go of the bitmap while it changes size.
    MapCanvas->Release();
    MapImage->SetPictureSize(Width, Height);
    MapImage->setGeometry(0, 0, Width, Height);
}

void TMapFrm::AttachResize(bool Attached)
{
    resizeAttached_ = Attached;
}

void TMapFrm::RedrawMap(bool Printing)
{
    // A closed map has nothing left to draw on; a close asked while it draws or
    // prints is done after.
    if (closed_)
        return;
    const TWindowWork work(*this);
    Call(Links.RedrawMap, *this, Printing);
}

void TMapFrm::SetMapSize()
{
    if (closed_ || !CurrentProjection || !CurrentChart || !CurrentChart->Area)
        return;
    const TWindowWork work(*this);
    if (!MenuItems().Checked("Polar1")) {
        CurrentProjection->UpdateView();
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(CurrentChart->Area->GetEast(), CurrentChart->Area->GetSouth(), x, y);
        WindowDef->SetClientHeight(Narrow<uint16_t>(static_cast<int64_t>(y) + 1));
        WindowDef->SetClientWidth(Narrow<uint16_t>(static_cast<int64_t>(x) + 1));
        const int w = WindowDef->GetClientWidth();
        const int h = WindowDef->GetClientHeight();
        FDrawTarget->SetWidth(w);
        FDrawTarget->SetHeight(h);
        AttachResize(false);
        programmaticSize_ = QSize(w, h);
        LeaveFullScreen();
        // The map's size follows its area and scale: the window manager may not change it.
        setFixedSize(w, h);
        // Placed by its frame after the size: a resize sends the client's place as Qt
        // last knew it, which may be a frame ago.
        PlaceFrameOnWorkArea(*this, {WindowDef->GetLeft(), WindowDef->GetTop()});
        AttachResize(true);
        SetMapImageSize(w, h);
        QCoreApplication::processEvents();
        return;
    }

    // Polar: a square map from the main window's lower edge to the bottom of the
    // work area of the monitor it opens on, no wider than that work area, sized only
    // while unzoomed and not printing.
    if (CurrentChart->Area->HasPrevious() || FDrawTarget->GetCanvas() != MapCanvas.get())
        return;
    auto* polar = dynamic_cast<tPolarObj*>(CurrentProjection);
    AttachResize(false);
    const QRect area = MapWorkArea();
    const int side = std::min(MaxMapClientHeight(area), MaxMapClientWidth(area));
    programmaticSize_ = QSize(side, side);
    setFixedSize(side, side);
    KeepOnWorkArea(*this);
    SetMapImageSize(side, side);
    FDrawTarget->SetHeight(side);
    FDrawTarget->SetWidth(side);
    if (polar) {
        polar->SetCentreY(FDrawTarget->GetHeight() / 2);
        polar->SetCentreX(FDrawTarget->GetHeight() / 2);
    }
    CurrentProjection->FitToArea(false);
    AttachResize(true);
}

void TMapFrm::FormActivate()
{
    if (FormListObj)
        FormListObj->SetFormState(MapFormSlot, 1);
    // A box begun before the activation stays: the click that brings the window to
    // the front may arrive before its activation (a window manager's, or none).
    if (!MenuItems().Enabled("Map1") && ZoomState != 0)
        MapImage->setCursor(ScreenCursor(crZoom));
    Call(Links.UpdateCommandButtons);
}

void TMapFrm::FormDeactivate()
{
    if (!closed_ && !MenuItems().Enabled("Map1") && ZoomState == 2) {
        DrawZoomBox(*this);
        ZoomState = 1;
    }
}

void TMapFrm::FormResize()
{
    if (Tag < 1) {
        Tag = 1;
        return;
    }
    {
        HourGlass busy;
        NeedsFullRedraw = 1;
        if (windowState() & Qt::WindowMaximized) {
            Tag = 0;
            const int dlgY = ScreenMetrics().DialogFrameY;
            const IMainFrm& main = MainFrmGeometry();
            WindowDef->SetTop(CheckedAdd(CheckedAdd(main.Top(), main.Height()), -2 * (dlgY + 1)));
            Tag = 2;
        } else if (!(windowState() & Qt::WindowMinimized)) {
            if (Tag == 2 && CurrentChart && CurrentChart->Area && CurrentChart->Area->HasPrevious())
                CurrentChart->Area->Previous();
            WindowDef->SetClientSize(WindowDef->GetClientWidth(), WindowDef->GetClientHeight());
            Tag = 1;
        }
    }
    FDrawTarget->SetCanvas(MapCanvas.get());
    RedrawMap(false);
}

void TMapFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MapImage->setGeometry(0, 0, std::max(width(), MapImage->Picture().width()),
                          std::max(height(), MapImage->Picture().height()));
    const bool maximised = (windowState() & Qt::WindowMaximized) != 0;
    // A size that SetMapSize set arrives late on a hidden window: it is not a resize.
    if (!resizeAttached_ ||
        (programmaticSize_.isValid() && event->size() == programmaticSize_ && maximised == wasMaximised_)) {
        programmaticSize_ = QSize();
        return;
    }
    wasMaximised_ = maximised;
    // A hidden window (before its first showing, or while a redraw runs) is not
    // redrawn for its size: that redraw would show it, resize it and recurse.
    if (!isVisible() || Redrawing)
        return;
    FormResize();
}

void TMapFrm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    WMMove();
    // The window manager may place a shown map after its redraw read the pointer: read it
    // again where the map now lies.
    if (!Redrawing)
        ReadPositionUnderPointer(*this);
}

void TMapFrm::WMMove()
{
    // A minimised, maximised or full-screen window keeps its normal place, and so does
    // a shown window that the window manager has not framed (yet, or again): Qt's place
    // of it is its client's. The frame is the window system's (Qt may not know the
    // borders it has now); with no window manager a window has none.
    if (Tag <= 0 || !WindowDef || !InNormalState(*this))
        return;
    QPoint corner = pos();
    if (isVisible()) {
        const std::optional<QRect> frame = ShownFrame(*this);
        if (!frame)
            return;
        corner = frame->topLeft();
    }
    WindowDef->SetLeft(corner.x());
    WindowDef->SetTop(corner.y());
}

void TMapFrm::WMEnterSizeMove()
{
    DragFullWindows = DragFullWindowsSetting();
    if (DragFullWindows)
        SetDragFullWindowsSetting(false);
}

void TMapFrm::WMExitSizeMove()
{
    if (DragFullWindows)
        SetDragFullWindowsSetting(true);
}

void TMapFrm::LeaveFullScreen()
{
    if (!(windowState() & Qt::WindowFullScreen))
        return;
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (WindowDef && isVisible())
        PlaceFrameOnWorkArea(*this, {WindowDef->GetLeft(), WindowDef->GetTop()});
}

bool TMapFrm::event(QEvent* event)
{
    // What a handler raises is reported here, not unwound through Qt's delivery.
    bool handled = false;
    const TWindowHold hold(*this);
    RunReported([&] {
        if (event->type() == QEvent::WindowActivate)
            FormActivate();
        else if (event->type() == QEvent::WindowDeactivate)
            FormDeactivate();
        // The map's size is its area's: made full screen by the window manager, it goes
        // back to its own place and size, once the state has reached it in full.
        else if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowFullScreen))
            QMetaObject::invokeMethod(this, [this] { RunReported([this] { LeaveFullScreen(); }); },
                                      Qt::QueuedConnection);
        handled = QWidget::event(event);
    });
    return handled;
}

bool TMapFrm::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    const TWindowHold hold(*this);
    RunReported([&] { handled = LabelEvent(watched, event); });
    return handled;
}

bool TMapFrm::LabelEvent(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label)
        return false;
    const bool isPos = label == LatLonPos;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (isPos) // the handlers work in map-image pixels
            Call(Links.MapImageMouseDown, *this, e->button(), e->modifiers(), p.x() + label->x(),
                 p.y() + label->y());
        else
            Call(Links.lblMouseDown, *this, *label, e->button(), e->modifiers(), p.x(), p.y());
        if (event->type() == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton) {
            label->setProperty("afterDoubleClick", true);
            Call(Links.MapImageDblClick, *this);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool afterDouble = label->property("afterDoubleClick").toBool();
        label->setProperty("afterDoubleClick", false);
        if (e->button() == Qt::LeftButton && !afterDouble && label->rect().contains(e->position().toPoint()))
            Call(Links.MapImageClick, *this);
        return true;
    }
    case QEvent::MouseMove:
        if (isPos && mouseMoveAttached_) {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint() + label->pos();
            Call(Links.MapImageMouseMove, *this, e->modifiers(), p.x(), p.y());
        }
        return isPos;
    default:
        return false;
    }
}

void TMapFrm::closeEvent(QCloseEvent* event)
{
    // Not under a redraw, a print, a save or an export: done when it ends.
    if (CloseHeldForWork(*this)) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMapFrm::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    // The blink timer stops before anything it draws on goes.
    Timer1->stop();
    IMenuItems& menu = MenuItems();
    if (menu.Checked("Magnify1"))
        Call(Links.CloseMagnifier);
    if (SheetMode && Links.SheetChartExists && Links.SheetChartExists())
        Call(Links.ClearSheetRegions);
    Call(Links.CloseKeyWindow);

    WindowDef->StoreNormalPlacement(*this);

    Call(Links.CloseProfileWindow);
    BaseMapCache.reset();
    QCoreApplication::processEvents();
    mouseMoveAttached_ = false;
    WindowDef.reset();
    // The map image's canvas stays the target of nothing once the target is gone.
    MapCanvas->Release();
    FDrawTarget->SetCanvas(nullptr);
    // Without a drawing target the geography sees no map window.
    if (MapWindow() == this)
        InstallMapWindow(nullptr);
    QCoreApplication::processEvents();

    Call(Links.CloseTextWindow);
    Call(Links.FreeSurveyObj);
    // The survey tool has lost its object: its mark goes too.
    menu.SetChecked("SearchSurvey", false);

    menu.SetEnabled("Select1", true);
    menu.SetEnabled("Display1", true);
    menu.SetEnabled("Window1", true);
    Call(Links.UpdateCommandButtons);
    Call(Links.EnableMainWindow, true);
    if (!(Links.ChartDialogOpen && Links.ChartDialogOpen()))
        Call(Links.ClearCurrentSheet);

    FreeWindowLater(*this);
    QCoreApplication::processEvents();
    if (FormListObj)
        FormListObj->SetFormState(MapFormSlot, 0);
}

void TMapFrm::FormDestroy()
{
    // A window freed after the next map opened (it was held while closed) leaves
    // that map's menu state alone.
    if (MapFrm != nullptr && MapFrm != this)
        return;
    IMenuItems& menu = MenuItems();
    menu.SetVisible("Redraw1", false);
    menu.SetVisible("RedrawSeparator", false);
    menu.SetVisible("btnRedraw", false);
    menu.SetEnabled("Map1", false);
    const int sheets = Links.SheetMenuCount ? Links.SheetMenuCount() : 0;
    for (int i = 1; i <= sheets; ++i)
        menu.SetChecked("Chart" + std::to_string(i), false);
    if (Links.ChartDialogOpen && Links.ChartDialogOpen())
        Call(Links.ShowChartDialog);
    if (MapFrm == this) {
        MapFrm = nullptr;
        QCoreApplication::processEvents();
    }
}

} // namespace torva
