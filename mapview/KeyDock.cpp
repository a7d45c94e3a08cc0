#include "mapview/KeyDock.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "core/FormList.h"
#include "core/OnWorkArea.h"
#include "core/PrintJob.h"
#include "core/uChart.h"
#include "core/uFileUtils.h"
#include "core/uLanguage.h"
#include "core/uPrinter.h"
#include "core/uWindow.h"
#include "mapview/KeyPlacement.h"
#include "mapview/frmMap.h"
#include "mapview/ToolWindowOutput.h"
#include "mapview/prntsplh2005.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/CommonDialogs.h"
#include "platform/Cursors.h"
#include "platform/Messages.h"
#include "platform/NormalPlacement.h"
#include "platform/ScreenPlace.h"
#include "platform/StringConv.h"
#include "platform/WindowHold.h"

namespace torva {

TKeyDockFrm* KeyDockFrm = nullptr;

namespace {

constexpr int SaveKeyTitle = 65185;          // "Save Key As"
constexpr int ColourDialogFailed = 65239;    // "Colour Dialog failed to load"
constexpr TColor Black = 0x00000000;
constexpr TColor White = 0x00FFFFFF;

TColor ChartBackground()
{
    return CurrentChart ? CurrentChart->Background : White;
}

} // namespace

void TKeyImage::paintEvent(QPaintEvent*)
{
    const QImage& picture = Picture();
    if (picture.isNull())
        return;
    // The lower-left pixel's colour is see-through, so the panel shows there.
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
}

TKeyDockFrm::TKeyDockFrm(QWidget* Owner)
    : QWidget(Owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName("KeyDockFrm");
    QFont font("Arial");
    font.setPixelSize(11);
    setFont(font);

    KeyScroll = new QScrollArea(this);
    KeyScroll->setObjectName("KeyScroll");
    KeyScroll->setFrameShape(QFrame::NoFrame);
    KeyScroll->setFocusPolicy(Qt::NoFocus);
    // The window is as wide as the key and its scroll bar: a pixel lost to the rounding
    // of a fractional scale factor brings no bar across.
    KeyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KeyScroll->viewport()->setAutoFillBackground(true);
    KeyPanel = new QWidget;
    KeyPanel->setObjectName("KeyPanel");
    KeyPanel->setAutoFillBackground(true);
    KeyScroll->setWidget(KeyPanel);
    KeyImage = new TKeyImage(KeyPanel);
    KeyImage->setObjectName("KeyImage");
    connect(KeyImage, &TImage::MouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) { FormMouseDown(b); });

    // FormCreate
    const TColor background = ChartBackground();
    SetPanelColour(background);
    keyCanvas_ = std::make_unique<TCanvas>(&KeyImage->Picture());
    keyCanvas_->SetFont(font);
    keyCanvas_->SetFontColor(background == Black ? White : FromQColor(palette().color(QPalette::WindowText)));
    setWindowTitle(QApplication::applicationDisplayName() + " : Legend");
    WindowDef = std::make_unique<tWindowDefObj>("Key");
    WindowDef->Load();
    DrawTarget = std::make_unique<tCanvasClass>();
    PointTargetAtKeyImage();
    HalfTextHeight = Narrow<uint8_t>(keyCanvas_->TextHeight("A") / 2);
    move(WindowDef->GetLeft(), WindowDef->GetTop());
    FollowNormalPlacement(*this);
}

TKeyDockFrm::~TKeyDockFrm()
{
    // Destroyed with its owner without closing: the placement and the window list
    // still learn of it.
    if (!closed_) {
        WindowDef->StoreNormalPosition(*this);
        if (FormListObj)
            FormListObj->SetFormState(KeyFormSlot, 0);
    }
    if (KeyDockFrm == this)
        KeyDockFrm = nullptr;
}

void TKeyDockFrm::PointTargetAtKeyImage()
{
    DrawTarget->SetCanvas(keyCanvas_.get());
    DrawTarget->SetXOffset(0);
    DrawTarget->SetYOffset(0);
    DrawTarget->SetPixelsPerInchX(ScreenPixelsPerInch());
    DrawTarget->SetPixelsPerInchY(ScreenPixelsPerInch());
}

TColor TKeyDockFrm::PanelColour() const
{
    return FromQColor(KeyPanel->palette().color(QPalette::Window));
}

void TKeyDockFrm::SetPanelColour(TColor Colour)
{
    for (QWidget* panel : {KeyPanel, KeyScroll->viewport()}) {
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, ToQColor(Colour));
        panel->setPalette(pal);
    }
}

void TKeyDockFrm::SetKeyClientSize(int Width, int Height)
{
    const uint16_t w = Narrow<uint16_t>(Width);
    const uint16_t h = Narrow<uint16_t>(Height);
    KeyPanel->setGeometry(0, 0, w, h);
    KeyImage->setGeometry(0, 0, w, h);
    // No taller than the room less the frame; cut, the key scrolls beside its bar.
    const int most = std::max(1, Room().height() - (OuterGeometry(*this).height() - height()));
    const bool cut = h > most;
    resize(w + (cut ? KeyScroll->verticalScrollBar()->sizeHint().width() : 0), cut ? most : h);
    KeyScroll->setGeometry(rect());
}

QRect TKeyDockFrm::Room() const
{
    // A key that lies on the screen, or has a place of its own, is where it opens;
    // else it opens beside its map.
    const QWidget* map = parentWidget();
    const bool ownPlace = isVisible() || map == nullptr || (WindowDef && WindowDef->StoredPlace());
    const QRect room = RoomOnMonitorOf(ownPlace ? OuterGeometry(*this) : OuterGeometryOnWorkArea(*map));
    return room.isEmpty() ? QRect(QPoint(), OuterGeometry(*this).size()) : room;
}

void TKeyDockFrm::resizeEvent(QResizeEvent*)
{
    KeyScroll->setGeometry(rect());
}

void TKeyDockFrm::DrawKey(bool ToPrinter)
{
    // Drawing runs the event loop: a close meanwhile is done once the key is drawn
    // or printed.
    const TWindowWork work(*this);
    if (!ToPrinter) {
        SetPanelColour(ChartBackground());
        PointTargetAtKeyImage();
        printing_ = false;
        DrawKeyContents();
        if (!closed_)
            SetKeyClientSize(KeyPanel->width(), KeyPanel->height());
        return;
    }
    PrintKey();
}

void TKeyDockFrm::PrintKey()
{
    GetPrintingOffset();
    auto job = std::make_unique<TPrintJob>(windowTitle());
    TCanvas& page = job->Canvas();
    DrawTarget->SetCanvas(&page);

    // The key keeps its size on the screen: a screen pixel becomes 1/ScreenPixelsPerInch
    // inch, so its captions print at their size in points. A key larger than the
    // printable area between the page set-up margins is made smaller to fit it.
    const TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    const double keyWidth = std::max(1, KeyPanel->width());
    const double keyHeight = std::max(1, KeyPanel->height());
    const double screenDpi = ScreenPixelsPerInch();
    const double fit = std::min({1.0, PrintableWidth() / (keyWidth * PrinterDpiX / screenDpi),
                                 PrintableHeight() / (keyHeight * PrinterDpiY / screenDpi)});
    const double scaleX = std::max(0.0, fit * PrinterDpiX / screenDpi);
    const double scaleY = std::max(0.0, fit * PrinterDpiY / screenDpi);
    try {
        DrawTarget->SetWidth(static_cast<int>(Trunc(keyWidth * scaleX)));
        DrawTarget->SetHeight(static_cast<int>(Trunc(keyHeight * scaleY)));
        DrawTarget->SetXOffset(PageOrigin(setup.MarginLeft, PrintOffsetLeft, PrinterDpiX));
        DrawTarget->SetYOffset(PageOrigin(setup.MarginTop, PrintOffsetTop, PrinterDpiY));
    } catch (...) {
        PointTargetAtKeyImage();
        throw;
    }

    const HourGlass busy;
    const TMainWindowDisabled mainDisabled;
    repaint();
    PrintSplashForm = new TPrintSplashForm(this);
    PrintSplashForm->show();

    const QRect placed(DrawTarget->GetXOffset(), DrawTarget->GetYOffset(), DrawTarget->GetWidth(),
                       DrawTarget->GetHeight());
    PrintedArea = placed;
    const tCanvasClass pageTarget = *DrawTarget;
    // The key is drawn at the screen's measures on the page, scaled by the painter: lines,
    // bars and text stay drawings (text a reader of the file can find), not a bitmap.
    const auto drawOnce = [&] {
        QPainter& p = page.Painter();
        p.save();
        p.setClipRect(placed);
        p.translate(placed.topLeft());
        p.scale(scaleX, scaleY);
        page.SetFont(keyCanvas_->Font());
        page.SetFontColor(keyCanvas_->FontColor());
        DrawTarget->SetXOffset(0);
        DrawTarget->SetYOffset(0);
        printing_ = true;
        try {
            DrawKeyContents();
        } catch (...) {
            p.restore();
            throw;
        }
        printing_ = false;
        p.restore();
        *DrawTarget = pageTarget;
    };
    const auto finish = [&] {
        printing_ = false;
        job.reset();
        if (closed_)
            DrawTarget->SetCanvas(nullptr);
        else
            PointTargetAtKeyImage();
        delete PrintSplashForm; // clears PrintSplashForm
        QCoreApplication::processEvents();
    };
    try {
        if (PrintCopiesByDriver) {
            drawOnce();
        } else {
            const TPrintDialog* dialog = MainDialogs().PrintDialog();
            const int32_t copies = dialog ? dialog->Copies : 1;
            for (int32_t copy = 1; copy <= copies && !closed_; ++copy) {
                if (copy > 1)
                    job->NewPage();
                drawOnce();
            }
        }
        job->Finish();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TKeyDockFrm::PlaceBesideMap(const QWidget& Map)
{
    if (!WindowDef)
        return;
    if (WindowDef->StoredPlace()) {
        KeepOnWorkArea(*this);
        return;
    }
    // Beside the map where it is kept on the screen, in the room it has on the map's
    // monitor (its height is that room's at most).
    const QRect map = OuterGeometryOnWorkArea(Map);
    QRect room = RoomOnMonitorOf(map);
    if (room.isEmpty())
        room = map;
    move(KeyPlaceBesideMap(map, OuterGeometry(*this).size(), room));
}

void TKeyDockFrm::SaveKeyAs()
{
    // The save dialog runs the event loop: a close meanwhile is done after the save.
    const TWindowWork work(*this);
    SaveBitmapAs(LoadStr(SaveKeyTitle), KeyImage->Picture());
}

void TKeyDockFrm::CopyKeyToClipboard()
{
    QApplication::clipboard()->setImage(KeyImage->Picture());
}

bool TKeyDockFrm::event(QEvent* event)
{
    // A close while a handler runs the event loop (its own close included) frees the
    // window, and the map that owns it, after the handler.
    const TWindowHold hold(*this);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TKeyDockFrm::FormActivate()
{
    if (FormListObj)
        FormListObj->SetFormState(KeyFormSlot, 1);
    if (TMapFrm::Links.UpdateCommandButtons)
        TMapFrm::Links.UpdateCommandButtons();
}

void TKeyDockFrm::mousePressEvent(QMouseEvent* event)
{
    FormMouseDown(event->button());
}

void TKeyDockFrm::FormMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    TColorDialog& dialog = MainDialogs().ColorDialog1;
    dialog.Color = PanelColour();
    bool chosen = false;
    try {
        chosen = dialog.Execute();
    } catch (const std::exception&) {
        ShowMessage(LoadStr(ColourDialogFailed));
        return;
    }
    if (!chosen)
        return;
    repaint();
    SetPanelColour(dialog.Color);
}

void TKeyDockFrm::closeEvent(QCloseEvent* event)
{
    if (CloseHeldForWork(*this)) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TKeyDockFrm::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    if (WindowDef) {
        WindowDef->StoreNormalPosition(*this);
        WindowDef.reset(); // writes the placement
    }
    QCoreApplication::processEvents();
    keyCanvas_->Release();
    DrawTarget->SetCanvas(nullptr);
    QCoreApplication::processEvents();
    if (FormListObj)
        FormListObj->SetFormState(KeyFormSlot, 0);
    if (KeyDockFrm == this)
        KeyDockFrm = nullptr;
    hide();
    FreeWindowLater(*this);
}

void CloseKeyWindow()
{
    if (KeyDockFrm) {
        TKeyDockFrm* key = KeyDockFrm;
        KeyDockFrm = nullptr;
        key->close();
    }
}

void InstallKeyWindowLinks()
{
    TMapFrm::Links.CloseKeyWindow = [] { CloseKeyWindow(); };
}

} // namespace torva
