/*
 * Shows an enlarged part of the map around a given point in a square or round window.
 * UpdateMagnifier derives the source rectangle from the window size and the magnification slider,
 * ShowMagnified scales that part into view_, and paintEvent just copies view_ to the screen. The
 * sliders sit on Panel1, which covers the picture while shown and is hidden by each new picture.
 * Moving the size slider only sets a mark; LayoutView applies it at the next mouse move over
 * Panel1. Closing clears MagnifyFrm first, so later updates do not reach the window.
 */
#include "mapview/frmMagnify.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QSignalBlocker>
#include <QSlider>
#include <QWindow>
#include <algorithm>

#include "core/OnWorkArea.h"
#include "core/uFullScreen.h"
#include "core/uRegistry.h"
#include "core/uWindow.h"
#include "mapview/AboveMap.h"
#include "mapview/frmMap.h"
#include "platform/Checked.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/NormalPlacement.h"
#include "platform/Settings.h"
#include "platform/TorvaApplication.h"

namespace torva {

// While this is null, UpdateMagnifier and CloseMagnifier do nothing. Nothing here assigns a form
// to it; FormClose and the destructor clear it.
TMagnifyFrm* MagnifyFrm = nullptr;
std::function<void()> TMagnifyFrm::MagnifyCommand;

namespace {

constexpr int PanelWidth = 150;
constexpr int PanelHeight = 66;
constexpr int DefinedClientSize = 300;

bool RoundView()
{
    return MenuItems().Checked("RoundView1");
}

// A tool window, like the key and the profile window: it follows its map (AboveMap.h).
// The square view has a dialog's caption and close button; the round view no frame at
// all. (Qt drops the frameless hint from flags that ask for a caption or a button, and
// the window manager then frames the round view.)
Qt::WindowFlags ViewFlags(bool Round)
{
    constexpr Qt::WindowFlags tool = Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint;
    if (Round)
        return tool | Qt::FramelessWindowHint;
    return tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

} // namespace

TMagnifyFrm::TMagnifyFrm(QWidget* Owner)
    : QWidget(Owner, ViewFlags(RoundView()))
{
    setObjectName("MagnifyFrm");
    // Qt then leaves the background unpainted, so paintEvent has to cover the whole window;
    // LayoutView keeps view_ at the window's size for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only with a button down, and the hidden controls would not
    // return when the pointer merely passes over.
    setMouseTracking(true);
    resize(DefinedClientSize, DefinedClientSize);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    Panel1->setMouseTracking(true);
    Panel1->setGeometry(rect());
    Panel1->installEventFilter(this);
    TimesPanel = MakeBarPanel("TimesPanel", tbTimes, lblTimes, "Magnification", {"2", "4", "6", "8", "10"});
    tbTimes->setObjectName("tbTimes");
    tbTimes->setRange(2, 10);
    tbTimes->setValue(2);
    tbTimes->setTickInterval(1);
    lblTimes->setObjectName("lblTimes");
    PixelsPanel = MakeBarPanel("PixelsPanel", tbPixels, lblPixels, "Size (in Pixels)", {"200", "300", "400", "500"});
    tbPixels->setObjectName("tbPixels");
    tbPixels->setRange(200, 500);
    tbPixels->setValue(300);
    tbPixels->setSingleStep(25);
    tbPixels->setPageStep(25);
    tbPixels->setTickInterval(100);
    lblPixels->setObjectName("lblPixels");
    // Connected after the starting values are set, so setting them does not count as a size
    // change.
    connect(tbPixels, &QSlider::valueChanged, this, Reported([this] { tbPixelsChange(); }));

    // FormCreate
    PixelsChanged = 0;
    WindowDef = std::make_unique<tWindowDefObj>("Magnify");
    WindowDef->Load();
    move(WindowDef->GetLeft(), WindowDef->GetTop());
    resize(std::max<int>(1, WindowDef->GetWidth()), std::max<int>(1, WindowDef->GetHeight()));
    FollowNormalPlacement(*this);
    // WMMove records a position only while Tag is above zero, so this follows the restoring of the
    // stored placement.
    Tag = 1;
    // The sliders must be read before LayoutView, which fixes the window at the size slider's
    // value in place of the stored width and height. KeepOnWorkArea comes once that size is final.
    ReadSettings();
    LayoutView();
    KeepOnWorkArea(*this);
    ShowAboveMap(*this);
}

TMagnifyFrm::~TMagnifyFrm()
{
    // FormDestroy
    if (MagnifyFrm == this)
        MagnifyFrm = nullptr;
}

// Builds one slider with its scale and caption, and hands the slider and caption back through the
// reference parameters. Marks needs at least two entries, because the spacing divides by their
// number less one.
QWidget* TMagnifyFrm::MakeBarPanel(const char* Name, QSlider*& Bar, QLabel*& Caption, const char* CaptionText,
                                   const QStringList& Marks)
{
    auto* panel = new QWidget(Panel1);
    panel->setObjectName(Name);
    panel->setFixedSize(PanelWidth, PanelHeight);
    // The panel and its labels get the filter so the window can be dragged by them. The slider
    // gets none: eventFilter consumes every press, and the handle could no longer be moved.
    panel->installEventFilter(this);
    Bar = new QSlider(Qt::Horizontal, panel);
    Bar->setTickPosition(QSlider::TicksBelow);
    Bar->setGeometry(4, 2, PanelWidth - 8, 24);
    // The marks spread evenly under the bar, from its first tick to its last.
    const int first = 10, last = PanelWidth - 10;
    for (qsizetype i = 0; i < Marks.size(); ++i) {
        auto* mark = new QLabel(Marks[i], panel);
        mark->adjustSize();
        // Five marks between 10 and 140 are centred at 10, 42, 75, 107 and 140.
        const int x = first + static_cast<int>(i) * (last - first) / static_cast<int>(Marks.size() - 1);
        mark->move(x - mark->width() / 2, 27);
        mark->installEventFilter(this);
    }
    Caption = new QLabel(CaptionText, panel);
    Caption->adjustSize();
    Caption->move(0, PanelHeight - Caption->height() - 2);
    Caption->installEventFilter(this);
    return panel;
}

void TMagnifyFrm::ReadSettings()
{
    // Without RegObj the sliders keep the constructor's values of 2 and 300.
    if (RegObj) {
        SettingsKey key;
        // Positions outside a bar's range end at its nearest end.
        const QSignalBlocker quiet(tbPixels);
        tbTimes->setValue(RegObj->ReadInt<int32_t>("Magnify", "Times", tbTimes->minimum()));
        tbPixels->setValue(RegObj->ReadInt<int32_t>("Magnify", "Pixels", tbPixels->minimum()));
    }
    tRegObj::ProcessMessages();
}

void TMagnifyFrm::WriteSettings()
{
    if (RegObj) {
        SettingsKey key;
        RegObj->WriteInt<int32_t>("Magnify", "Times", tbTimes->value(), tbTimes->minimum());
        RegObj->WriteInt<int32_t>("Magnify", "Pixels", tbPixels->value(), tbPixels->minimum());
    }
    tRegObj::ProcessMessages();
}

// Brings the whole window in line with the size slider and the round view menu item: frame, mask,
// size, panel positions and picture buffer. It can be called repeatedly; frame and buffer are
// replaced only when they differ.
void TMagnifyFrm::LayoutView()
{
    const int width = tbPixels->value();
    int height = width;
    const bool round = RoundView();
    if (round != windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Visibility must be read first, because setWindowFlags hides the window and it then has
        // to be shown again.
        const bool shown = isVisible();
        setWindowFlags(ViewFlags(round));
        if (shown)
            show();
    }
    if (round) {
        // The client grows by a frame, one pixel and a caption; the ellipse leaves
        // out where the frame and the caption would be, so only a round view shows.
        const tScreenMetrics m = ScreenMetrics();
        // With width 300, frames of 3 and a caption of 19 the height is 300 + 3 + 1 + 19 = 323,
        // and the mask is an ellipse 296 wide and 300 high.
        height = width + m.DialogFrameY + 1 + m.CaptionHeight;
        setMask(QRegion(1, 1, width - m.DialogFrameX - 1, width, QRegion::Ellipse));
    } else {
        clearMask();
    }
    setFixedSize(width, height);
    setWindowTitle(QApplication::applicationDisplayName() + " : Magnified View");

    lblPixels->move((PixelsPanel->width() - lblPixels->width()) / 2, lblPixels->y());
    lblTimes->move((TimesPanel->width() - lblTimes->width()) / 2, lblTimes->y());
    Panel1->setGeometry(0, 0, width, height);
    // The two panels meet at half height: at height 300 the magnification panel covers 84 to 150
    // and the size panel starts at 150.
    TimesPanel->move((width - TimesPanel->width()) / 2, height / 2 - TimesPanel->height());
    PixelsPanel->move((width - PixelsPanel->width()) / 2, height / 2);

    // At an unchanged size the last picture is kept; a new buffer stays white until the next
    // ShowMagnified.
    if (view_.size() != QSize(width, height)) {
        view_ = QImage(width, height, QImage::Format_RGB32);
        view_.fill(Qt::white);
    }
}

void TMagnifyFrm::ShowMagnified(const QImage& Map, const QRect& Source)
{
    // Hidden even when there is nothing to draw; the next mouse move over the window shows it
    // again.
    Panel1->hide();
    if (view_.isNull() || Source.isEmpty())
        return;
    // Pixels of Source beyond the map come out black.
    const QImage part = Map.copy(Source);
    QPainter painter(&view_);
    // Stretches the part over the whole buffer, which is where the magnification happens.
    painter.drawImage(view_.rect(), part);
    painter.end();
    update();
}

void TMagnifyFrm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, view_);
}

void TMagnifyFrm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TMagnifyFrm::FormClose()
{
    // Deletion is deferred, so a second close can arrive while the form still exists; it must not
    // save or clean up again.
    if (closed_)
        return;
    closed_ = true;
    // The window is going: nothing may paint on it any more.
    if (MagnifyFrm == this)
        MagnifyFrm = nullptr;
    // The placement is written as its record goes.
    WindowDef.reset();
    // The work is in the destructor so that it also runs if WriteSettings throws. deleteLater is
    // needed because this runs inside the form's own close event.
    struct Finish {
        TMagnifyFrm* Frm;
        ~Finish()
        {
            MenuItems().SetChecked("Magnify1", false);
            Frm->hide();
            Frm->deleteLater();
        }
    } finish{this};
    WriteSettings();
}

void TMagnifyFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

// FormClose has already released WindowDef, so late move and resize events of a closing window
// record nothing.
void TMagnifyFrm::FormResize()
{
    // A minimised, maximised or full-screen window keeps its normal placement.
    if (!WindowDef || !InNormalState(*this))
        return;
    WindowDef->SetWidth(Narrow<uint16_t>(width()));
    WindowDef->SetHeight(Narrow<uint16_t>(height()));
    WindowDef->SetLeft(x());
    WindowDef->SetTop(y());
}

void TMagnifyFrm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    WMMove();
}

void TMagnifyFrm::WMMove()
{
    if (Tag > 0 && WindowDef && InNormalState(*this)) {
        WindowDef->SetLeft(x());
        WindowDef->SetTop(y());
    }
}

void TMagnifyFrm::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    FormMouseMove();
}

void TMagnifyFrm::FormMouseMove()
{
    // Moves reach the window itself only while Panel1 is hidden; once it is shown, it covers the
    // window and eventFilter receives them.
    Panel1->show();
    TimesPanel->show();
    PixelsPanel->show();
}

void TMagnifyFrm::Panel1MouseMove()
{
    // A new size waits for a move over the panel because LayoutView recentres the sliders, which
    // would pull the handle away from the pointer during a drag.
    if (PixelsChanged == 1) {
        LayoutView();
        Panel1->show();
        PixelsChanged = 0;
    }
    TimesPanel->show();
    PixelsPanel->show();
}

void TMagnifyFrm::tbPixelsChange()
{
    PixelsChanged = 1;
}

void TMagnifyFrm::Panel1MouseDown(Qt::MouseButton Button, const QPoint& GlobalPos)
{
    if (Button == Qt::LeftButton) {
        // Dragged by its body as if by its caption.
        QWindow* window = windowHandle();
        if (window == nullptr || !window->startSystemMove()) {
            // Fallback for when the window system does not take over the move. The offset is the
            // grab point inside the window: pressed at (130, 140) with the window at (100, 100) it
            // is (30, 40), and eventFilter subtracts it from each later pointer position.
            dragging_ = true;
            dragOffset_ = GlobalPos - pos();
        }
    } else if (Button == Qt::RightButton) {
        // A right click runs the installed command; with none installed it closes the window
        // directly.
        if (MagnifyCommand)
            MagnifyCommand();
        else
            close();
    }
}

bool TMagnifyFrm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        Panel1MouseDown(e->button(), e->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (dragging_ && (e->buttons() & Qt::LeftButton)) {
            move(e->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        if (watched == Panel1)
            Panel1MouseMove();
        return false;
    }
    case QEvent::MouseButtonRelease:
        // Only a drag handled here sets dragging_, so after a system move the release is passed
        // on.
        if (dragging_) {
            dragging_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Centres a rectangle of the client size divided by Times on the point, then pushes it back inside
// the map. A 300 pixel client at 2 times covers 150: around X 20 that is -55 to 95, shifted to 0
// to 150; around X 780 on a map 800 wide it is 705 to 855, shifted to 650 to 800.
QRect MagnifiedSource(int X, int Y, QSize Client, int Times, QSize MapClient)
{
    // At least 1, so a zero never becomes a divisor.
    const double times = std::max(Times, 1);
    const double halfWidth = (Client.width() / 2) / times;
    const double halfHeight = (Client.height() / 2) / times;
    int32_t left = Round(X - halfWidth);
    int32_t right = Round(X + halfWidth);
    int32_t top = Round(Y - halfHeight);
    int32_t bottom = Round(Y + halfHeight);
    // Shifted whole, keeping its size, back inside the map.
    if (left < 0) {
        right -= left;
        left = 0;
    }
    // Tested after the left edge, so a source wider than the map ends flush right with a negative
    // left: 150 on a map of 100 gives -50 to 100, and the part outside comes out black.
    if (right > MapClient.width()) {
        left = MapClient.width() + (left - right);
        right = MapClient.width();
    }
    if (top < 0) {
        bottom -= top;
        top = 0;
    }
    if (bottom > MapClient.height()) {
        top = MapClient.height() + (top - bottom);
        bottom = MapClient.height();
    }
    return QRect(left, top, right - left, bottom - top);
}

void UpdateMagnifier(TMapFrm& Map, int X, int Y)
{
    if (MagnifyFrm == nullptr || Map.MapImage == nullptr)
        return;
    // The full window size is passed, including the extra height of the round view, so the source
    // keeps the proportions of view_ apart from rounding.
    const QRect source = MagnifiedSource(X, Y, MagnifyFrm->size(), MagnifyFrm->tbTimes->value(), Map.size());
    MagnifyFrm->ShowMagnified(Map.MapImage->Picture(), source);
}

void CloseMagnifier()
{
    // Goes through closeEvent to FormClose, which clears MagnifyFrm, so calling this again is
    // harmless.
    if (MagnifyFrm != nullptr)
        MagnifyFrm->close();
}

void InstallMagnifierLinks()
{
    // CloseMagnifier looks up MagnifyFrm when it is called, so the link can be installed before a
    // magnifier exists and still works after one has gone.
    TMapFrm::Links.CloseMagnifier = [] { CloseMagnifier(); };
}

} // namespace torva
