#include "mapview/frmProfile.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "core/FormList.h"
#include "core/OnWorkArea.h"
#include "core/uChart.h"
#include "core/uFileUtils.h"
#include "core/uFullScreen.h"
#include "core/uLanguage.h"
#include "core/uPrinter.h"
#include "core/uProjection.h"
#include "core/uWindow.h"
#include "data/uSheet.h"
#include "mapview/MapLayers.h"
#include "mapview/ToolCursors.h"
#include "mapview/ToolWindowOutput.h"
#include "mapview/frmMap.h"
#include "mapview/prntsplh2005.h"
#include "mapview/uProfile.h"
#include "platform/Checked.h"
#include "platform/CommonDialogs.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/NormalPlacement.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/WindowHold.h"

namespace torva {

TProfileFrm* ProfileFrm = nullptr;

namespace {

constexpr int SaveProfileTitle = 65186; // "Save Profile As"

// A limit of the chart's depth range as an unsigned 16-bit value; a limit never
// set (negative) counts as 0.
uint16_t RangeLimit(int16_t Value)
{
    return static_cast<uint16_t>(std::max<int16_t>(Value, 0));
}

// Metres per pixel for R metres over Pixels; a range or a height of 0 or less
// keeps one metre per pixel instead of dividing by zero.
double Scale(int32_t R, double Pixels)
{
    if (R <= 0 || Pixels <= 0)
        return 1;
    return R / Pixels;
}

} // namespace

// A tool window that a window manager may maximise (to its place below the main window):
// without the maximise hint some window managers offer no way to it.
TProfileFrm::TProfileFrm(QWidget* Owner)
    : QWidget(Owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMaximizeButtonHint)
{
    setObjectName("ProfileFrm");
    setWindowTitle("Bathymetry Profile");
    // Height 11 pixels at 96 pixels per inch; on a printer the same size in points.
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    setFont(font);
    ProfileImage = new TImage(this);
    ProfileImage->setObjectName("ProfileImage");
    profileCanvas_ = std::make_unique<TCanvas>(&ProfileImage->Picture());
    profileCanvas_->SetFont(font);

    // FormCreate
    if (Owner)
        setWindowIcon(Owner->windowIcon());
    DrawTarget = std::make_unique<tCanvasClass>();
    WindowDef = std::make_unique<tWindowDefObj>("Profile");
    WindowDef->Load();
    ApplySizeLimits();
    resizeAttached_ = false;
    resize(std::max<int>(1, WindowDef->GetClientWidth()), std::max<int>(1, WindowDef->GetClientHeight()));
    SetImageSize(width(), height());
    CalcLayout(false);
    resizeAttached_ = false;
    resize(MaxMapClientWidth(), height());
    DrawTarget->SetWidth(width());
    WindowDef->SetClientWidth(width());
    move(WindowDef->GetLeft(), WindowDef->GetTop());
    resize(WindowDef->GetClientWidth(), WindowDef->GetClientHeight());
    SetImageSize(width(), height());
    KeepOnWorkArea(*this);
    resizeAttached_ = true;
    // Maximised, the window lies just below the main window: MinMaxInfo's rectangle
    // without what lies beyond the work area (the frame there, on Windows; a window
    // manager draws its own).
    MaximiseInPlace(*this, [] {
        const tMinMaxInfo info = MinMaxInfo();
        return QRect(info.MaxPosition, info.MaxTrackSize)
            .intersected(QRect(WorkArea.Left, WorkArea.Top, WorkAreaWidth(), WorkAreaHeight()));
    });
    Tag = 1;
    std::string caption;
    GetSheetCaption(caption);
    setWindowTitle(ToQString(caption) + " : Bathymetry Profile");
    FillBackground();
}

TProfileFrm::~TProfileFrm()
{
    // Destroyed with its owner without closing: the line goes with it and the list
    // still learns of it.
    if (!closed_) {
        delete ProfileLine;
        ProfileLine = nullptr;
        if (FormListObj)
            FormListObj->SetFormState(ProfileFormSlot, 0);
    }
    if (ProfileFrm == this)
        ProfileFrm = nullptr;
}

void TProfileFrm::SetImageSize(int Width, int Height)
{
    profileCanvas_->Release();
    ProfileImage->setGeometry(0, 0, Width, Height);
    ProfileImage->SetPictureSize(std::max(1, Width), std::max(1, Height));
    profileCanvas_->SetDevice(&ProfileImage->Picture());
}

void TProfileFrm::FillBackground()
{
    TCanvas& c = *profileCanvas_;
    c.SetBrushStyle(TBrushStyle::bsSolid);
    c.SetBrushColor(CurrentChart ? CurrentChart->Background : 0x00FFFFFF);
    c.FillRect(0, 0, ProfileImage->Picture().width(), ProfileImage->Picture().height());
    ProfileImage->update();
}

void TProfileFrm::PointTargetAtScreen()
{
    DrawTarget->SetCanvas(profileCanvas_.get());
    DrawTarget->SetXOffset(0);
    DrawTarget->SetYOffset(0);
    DrawTarget->SetPixelsPerInchX(ScreenPixelsPerInch());
    DrawTarget->SetPixelsPerInchY(ScreenPixelsPerInch());
    DrawTarget->SetWidth(ProfileImage->Picture().width());
    DrawTarget->SetHeight(ProfileImage->Picture().height());
}

void TProfileFrm::CalcLayout(bool APrinting)
{
    Printing = APrinting;
    if (CurrentChart && CurrentChart->DepthRange) {
        MaxDepth = RangeLimit(CurrentChart->DepthRange->GetMaxDepth());
        MaxHeight = RangeLimit(CurrentChart->DepthRange->GetMaxHeight());
    }
    const int32_t R = Range();
    const TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    if (!Printing) {
        PointTargetAtScreen();
    } else {
        if (!printJob_)
            throw ERunError("The printer is not ready");
        DrawTarget->SetCanvas(&printJob_->Canvas());
        DrawTarget->SetXOffset(PageOrigin(setup.MarginLeft, PrintOffsetLeft, PrinterDpiX));
        DrawTarget->SetYOffset(PageOrigin(setup.MarginTop, PrintOffsetTop, PrinterDpiY));
    }
    TCanvas& c = *DrawTarget->GetCanvas();
    c.SetFont(font());
    TickLength = Narrow<uint16_t>(8 * static_cast<int32_t>(Trunc(double(DrawTarget->GetPixelsPerInchX()) /
                                                                   ScreenPixelsPerInch())));
    const int32_t widest = std::max({c.TextWidth(std::to_string(-int32_t{MaxDepth})),
                                     c.TextWidth(std::to_string(MaxHeight)), c.TextWidth("Metres")});
    LeftMargin = Narrow<uint16_t>(widest + TickLength);
    TopMargin = Narrow<uint16_t>(Round(1.5 * c.TextHeight("X")));
    BottomMargin = Narrow<uint16_t>(Round(2.5 * c.TextHeight("X")));

    if (Printing) {
        PrintHeight = Narrow<uint16_t>(PrintableHeight());
        PrintWidth = Narrow<uint16_t>(PrintableWidth());
        const double maxWidth = std::max<int>(1, MaxMapClientWidth());
        const double maxHeight = std::max<int>(1, MaxMapClientHeight());
        DrawTarget->SetWidth(static_cast<int>(Trunc(width() * double(PrintWidth) / maxWidth)));
        profileCanvas_->SetFont(font());
        const double A = Round(1.5 * profileCanvas_->TextHeight("X"));
        const double B = Round(2.5 * profileCanvas_->TextHeight("X"));
        MetresPerPixel = Scale(R, (A + R / MetresPerPixel + B) * PrintHeight / maxHeight - TopMargin - BottomMargin);
        DrawTarget->SetHeight(static_cast<int>(Trunc(height() * double(PrintHeight) / maxHeight)));
        return;
    }
    if (Tag == 0) {
        MetresPerPixel = Scale(R, (MaxMapClientHeight() - TopMargin - BottomMargin) / 4);
        const bool attached = resizeAttached_;
        resizeAttached_ = false;
        const int32_t clientHeight =
            static_cast<int32_t>(Trunc(R / MetresPerPixel)) + TopMargin + BottomMargin;
        resize(width(), Narrow<uint16_t>(clientHeight));
        DrawTarget->SetHeight(clientHeight);
        WindowDef->SetClientHeight(clientHeight);
        MoveFrameTo(*this, {WindowDef->GetLeft(), WindowDef->GetTop()});
        resizeAttached_ = attached;
        SetImageSize(width(), clientHeight);
        FillBackground();
        return;
    }
    MetresPerPixel = Scale(R, height() - TopMargin - BottomMargin);
    QCoreApplication::processEvents();
}

void TProfileFrm::StartNewLine()
{
    PointTargetAtScreen();
    SetImageSize(width(), height());
    DrawTarget->SetWidth(width());
    DrawTarget->SetHeight(height());
    WindowDef->SetClientSize(Narrow<uint16_t>(width()), Narrow<uint16_t>(height()));
    MetresPerPixel = Scale(Range(), height() - TopMargin - BottomMargin);
    FillBackground();
    DrawDepthAxis();
    if (MapFrm) {
        std::string caption;
        GetSheetCaption(caption);
        MapFrm->setWindowTitle(ToQString(caption));
    }
}

void TProfileFrm::resizeEvent(QResizeEvent*)
{
    if (resizeAttached_)
        FormResize();
}

void TProfileFrm::FormResize()
{
    SetImageSize(width(), height());
    PointTargetAtScreen();
    if (InNormalState(*this))
        WindowDef->SetClientSize(Narrow<uint16_t>(width()), Narrow<uint16_t>(height()));
    FillBackground();
    QCoreApplication::processEvents();
    // Closed meanwhile: nothing is left to draw on.
    if (closed_)
        return;
    MetresPerPixel = Scale(Range(), height() - TopMargin - BottomMargin);
    DrawDepthAxis();
    if (ProfileLine && ProfileLine->Count >= 1)
        UpdateProfile(ProfileLine->LonAt(ProfileLine->Count), ProfileLine->LatAt(ProfileLine->Count));
}

TProfileFrm::tMinMaxInfo TProfileFrm::MinMaxInfo()
{
    RefreshWorkArea();
    const tScreenMetrics metrics = ScreenMetrics();
    const int32_t frame = metrics.DialogFrameX + 1;
    const int32_t mainBottom = MainFrmGeometry().Top() + MainFrmGeometry().Height();
    tMinMaxInfo info;
    info.MaxPosition = QPoint(WorkArea.Left - frame, mainBottom);
    info.MaxTrackSize = QSize(WorkAreaWidth() + 2 * frame,
                              WorkAreaHeight() - mainBottom + metrics.DialogFrameY + 1);
    info.MinTrackSize = QSize(WorkAreaWidth() / 2, WorkAreaHeight() / 4);
    return info;
}

void TProfileFrm::ApplySizeLimits()
{
    const tScreenMetrics metrics = ScreenMetrics();
    const int frameWidth = 2 * metrics.DialogFrameX;
    const int frameHeight = 2 * metrics.DialogFrameY + metrics.CaptionHeight;
    const tMinMaxInfo info = MinMaxInfo();
    const QSize smallest(std::max(1, info.MinTrackSize.width() - frameWidth),
                         std::max(1, info.MinTrackSize.height() - frameHeight));
    setMinimumSize(smallest);
    // A window manager maximises a window only within its largest size (xfwm4 not at
    // all when the work area exceeds it), and the maximised window then goes to its
    // place below the main window (MaximiseInPlace): the largest size takes in the
    // work area.
    setMaximumSize(QSize(std::max<int>({smallest.width(), info.MaxTrackSize.width() - frameWidth, WorkAreaWidth()}),
                         std::max<int>({smallest.height(), info.MaxTrackSize.height() - frameHeight, WorkAreaHeight()})));
}

void TProfileFrm::WMEnterSizeMove()
{
    // Qt draws the window while it is dragged: nothing to switch.
    DragFullWindows = false;
}

void TProfileFrm::WMExitSizeMove() {}

void TProfileFrm::moveEvent(QMoveEvent*)
{
    WMMove();
}

void TProfileFrm::WMMove()
{
    if (Tag > 0 && WindowDef && InNormalState(*this)) {
        WindowDef->SetLeft(frameGeometry().left());
        WindowDef->SetTop(frameGeometry().top());
    }
}

bool TProfileFrm::event(QEvent* event)
{
    // A close while a handler runs the event loop frees the window after the handler.
    const TWindowHold hold(*this);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TProfileFrm::FormActivate()
{
    if (FormListObj)
        FormListObj->SetFormState(ProfileFormSlot, 1);
    if (TMapFrm::Links.UpdateCommandButtons)
        TMapFrm::Links.UpdateCommandButtons();
}

void TProfileFrm::closeEvent(QCloseEvent* event)
{
    if (CloseHeldForWork(*this)) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TProfileFrm::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    if (ProfileLine) {
        if (!ProfileLine->Finished && ProfileLine->Count > 0 && MapFrm && CurrentProjection) {
            double lon = 0, lat = 0;
            CurrentProjection->ScreenToLatLon(MapFrm->MousePoint.x(), MapFrm->MousePoint.y(), lon, lat);
            ProfileLine->DrawSegment(lon, lat);
        }
        delete ProfileLine;
        ProfileLine = nullptr;
        QCoreApplication::processEvents();
    }
    if (WindowDef) {
        WindowDef->StoreNormalPlacement(*this);
        WindowDef.reset(); // writes the placement
    }
    profileCanvas_->Release();
    DrawTarget->SetCanvas(nullptr);
    QCoreApplication::processEvents();
    if (MapFrm) {
        // The map cursor follows the tool still chosen in the menu.
        IMenuItems& menu = MenuItems();
        int slot = 0;
        if (menu.Checked("Distance1"))
            slot = crDistance;
        else if (menu.Checked("SearchContours") || menu.Checked("SearchFeatures") ||
                 menu.Checked("SearchIslands") || menu.Checked("SearchPlaces") || menu.Checked("SearchSurvey"))
            slot = crQuery;
        else if (menu.Checked("Carter1"))
            slot = crCarter;
        if (slot == 0)
            MapFrm->MapImage->unsetCursor();
        else
            MapFrm->MapImage->setCursor(ScreenCursor(slot));
    }
    MenuItems().SetChecked("Profile1", false);
    if (FormListObj)
        FormListObj->SetFormState(ProfileFormSlot, 0);
    if (ProfileFrm == this)
        ProfileFrm = nullptr;
    hide();
    FreeWindowLater(*this);
}

void TProfileFrm::PrintProfile()
{
    // The print runs the event loop: a close meanwhile is done once it has ended.
    const TWindowWork work(*this);
    TPrintDialog* dialog = MainDialogs().PrintDialog();
    if (!dialog || !dialog->Execute() || closed_)
        return;
    const HourGlass busy;
    const TMainWindowDisabled mainDisabled;
    repaint();
    PrintSplashForm = new TPrintSplashForm(this);
    PrintSplashForm->show();
    GetPrintingOffset();
    printJob_ = std::make_unique<TPrintJob>(windowTitle());
    const auto finish = [&] {
        printJob_.reset();
        if (!closed_)
            CalcLayout(false);
        delete PrintSplashForm; // clears PrintSplashForm
        QCoreApplication::processEvents();
    };
    try {
        if (PrintCopiesByDriver) {
            DrawPage();
        } else {
            for (int32_t copy = 1; copy <= dialog->Copies && !closed_; ++copy) {
                if (copy > 1)
                    printJob_->NewPage();
                DrawPage();
            }
        }
        printJob_->Finish();
    } catch (...) {
        Printing = false;
        finish();
        throw;
    }
    finish();
}

void TProfileFrm::DrawPage()
{
    try {
        CalcLayout(true);
        DrawDepthAxis();
        if (ProfileLine && ProfileLine->Count >= 1) {
            // The samples stay the screen's: the rubber segment is not resampled.
            const uint16_t kept = ProfileLine->SegSamples;
            UpdateProfile(ProfileLine->LonAt(ProfileLine->Count), ProfileLine->LatAt(ProfileLine->Count));
            ProfileLine->SegSamples = kept;
        }
    } catch (...) {
        Printing = false;
        PointTargetAtScreen();
        throw;
    }
    CalcLayout(false);
}

void TProfileFrm::SaveAsBitmap()
{
    // The save dialog runs the event loop: a close meanwhile is done after the save.
    const TWindowWork work(*this);
    profileCanvas_->Release();
    SaveBitmapAs(LoadStr(SaveProfileTitle), ProfileImage->Picture());
}

void TProfileFrm::CopyToClipboard()
{
    profileCanvas_->Release();
    QApplication::clipboard()->setImage(ProfileImage->Picture());
}

void CloseProfileWindow()
{
    if (ProfileFrm) {
        TProfileFrm* profile = ProfileFrm;
        profile->close();
    }
}

void InstallProfileWindowLinks()
{
    TMapFrm::Links.CloseProfileWindow = [] { CloseProfileWindow(); };
    MapLayers().RedrawProfile = [](TMapFrm&) {
        if (!ProfileLine)
            return;
        ProfileLine->Redraw();
        if (!ProfileFrm)
            return;
        ProfileFrm->CalcLayout(false);
        // The layout runs the event loop: the window may have closed meanwhile.
        if (!ProfileFrm)
            return;
        ProfileFrm->DrawDepthAxis();
        // The new map may show the line at another scale: its samples follow the
        // pixels it now covers.
        ProfileFrm->SampleFixedSegments();
        if (ProfileLine->Count >= 1)
            ProfileFrm->UpdateProfile(ProfileLine->LonAt(ProfileLine->Count), ProfileLine->LatAt(ProfileLine->Count));
    };
    MapLayers().ProfileLinePoints = [] {
        std::vector<QPointF> points;
        if (ProfileLine)
            for (int32_t i = 1; i <= ProfileLine->Count; ++i)
                points.emplace_back(ProfileLine->LonAt(i), ProfileLine->LatAt(i));
        return points;
    };
}

} // namespace torva
