// The chart-definition dialog: creation, filling from the chart, OK, Cancel, close.
#include "app/frmSelect.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/DialogControls.h"
#include "app/FitToFont.h"
#include "app/MainForm.h"
#include "app/MainFormItems.h"
#include "app/PolarArea.h"
#include "app/frmSelectLayers.h"
#include "app/frmSelectTables.h"
#include "core/OnWorkArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "data/uVirtualGrid.h"
#include "platform/Checked.h"
#include "platform/Image.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/ScreenPlace.h"
#include "platform/StringConv.h"
#include "platform/SystemSettings.h"
#include "platform/TorvaApplication.h"

namespace torva {

TSelectFrm* SelectFrm = nullptr;

namespace {

// The window state of a dialog at creation (normal), kept as the backup area's kind.
constexpr uint8_t kWindowStateNormal = 0;

// The grid items of the main window's Display > Gridded Data submenu: items 0 and 1
// are "&Display" and a separator, every later item is one grid file.
QList<QAction*> GridItems()
{
    QMenu* menu = MainFrm != nullptr ? MainFrm->Submenu("DisplayGriddedData") : nullptr;
    if (menu == nullptr)
        return {};
    const QList<QAction*> all = menu->actions();
    return all.size() > 2 ? all.mid(2) : QList<QAction*>{};
}

// What the dialog edits beyond the settings tChartObj::Assign copies: the discrete
// band width, the single-colour land, the user-data layers and the ice switches.
// The trackline warning, once seen, stays seen.
void CopyDialogOnlyFields(tChartObj& To, const tChartObj& From)
{
    To.DiscreteBand = From.DiscreteBand;
    To.Land = From.Land;
    To.UserData = From.UserData;
    for (size_t i = 1; i < To.Ice.size(); ++i)
        To.Ice[i].Visible = From.Ice[i].Visible;
}

} // namespace

void DecimalToDMS(long double Value, uint16_t& Deg, uint16_t& Min, uint16_t& Sec)
{
    const long double deg = std::trunc(Value);
    Deg = Narrow<uint16_t>(deg);
    const long double min = std::trunc((Value - deg) * 60);
    Min = Narrow<uint16_t>(min);
    Sec = Narrow<uint16_t>(std::nearbyint(static_cast<double>((Value - deg - min / 60) * 3600)));
    if (Sec == 60) {
        Sec = 0;
        Min = Narrow<uint16_t>(Min + 1);
        if (Min == 60) {
            Min = 0;
            Deg = Narrow<uint16_t>(Deg + 1);
        }
    }
}

TSelectFrm::TSelectFrm(QWidget* owner)
    : QDialog(owner)
{
    setObjectName("SelectFrm");
    setWindowTitle(" : Chart Definition Dialog");
    BuildPages();
    ConnectHandlers();
    ConnectPickers();
    ConnectUserDataRows();
    connect(this, &QDialog::finished, this, Reported([this] { FormClose(this); }));
    FormCreate(this);
}

TSelectFrm::~TSelectFrm()
{
    // No handler may run while the controls are torn down.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    FormDestroy(this);
}

void TSelectFrm::FormCreate(QObject*)
{
    tChartObj& chart = *CurrentChart;
    if (!chart.Area) // the main window makes it at start-up; never edit a missing one
        chart.Area = std::make_unique<tAreaDefObj>(kWindowStateNormal, 0.0, 0.0, 0.0, 0.0);

    // 1. Caption and font.
    setWindowTitle(QCoreApplication::applicationName() + " : Chart Definition Dialog");
    setFont(MainFrmGeometry().Font());
    LayOutAreaRows();
    FitToFont(*this);

    // 2. The backup that Cancel restores.
    FBackupChart = std::make_unique<tChartObj>();
    FBackupChart->Area = std::make_unique<tAreaDefObj>(kWindowStateNormal, 0.0, 0.0, 0.0, 0.0);
    FBackupChart->Assign(chart);
    CopyDialogOnlyFields(*FBackupChart, chart);

    // 3. Data source page.
    FillCoastlineOptions();
    {
        auto handler = std::move(rgSource->OnClick);
        rgSource->OnClick = nullptr;
        rgSource->SetItemIndex(chart.UseTORVATracklines != 0 ? 0 : 1);
        rgSource->OnClick = std::move(handler);
    }
    {
        auto handler = std::move(rgSeries->OnClick);
        rgSeries->OnClick = nullptr;
        rgSeries->SetItemIndex(chart.IsTORVA() ? 0 : chart.IsIBCM() ? 1 : -1);
        rgSeries->OnClick = std::move(handler);
    }

    // 4. Grid files.
    FillGridFiles();

    // 5. Depth range, contour style, ice mode.
    rgDepthRange->SetItemIndex(1 - (chart.UseGlobalDepths != 0 ? 1 : 0));
    rgStyle->SetItemIndex(chart.DepthStyle);
    rgIce->SetItemIndex(1 - (chart.SeparateIceCodes != 0 ? 1 : 0));

    // 6. The group rows share the left edges of the first two code rows (built so).
    // 7. Depth list and ice rows.
    FillDepthList();
    rgIceClick(this);
    rgIceClick(this);

    // 8. Ice colours.
    for (int k = 1; k <= 15; ++k)
        IceRows[size_t(k)].Colour->SetColour(chart.Ice[size_t(k)].Colour);

    // 9. Palette captions centred over their images.
    for (auto [label, image] : {std::pair{lblGlobal, imgGlobal}, std::pair{lblGlobalDepths, imgGlobal},
                                std::pair{lblLocal, imgLocal}, std::pair{lblLocalDepths, imgLocal}})
        label->move(image->x() + (image->width() - label->width()) / 2, label->y());

    // 10. Contours page: buttons below the list, three equal widths.
    pDepth->setFixedWidth(PageControl1->width() - 40);
    const int top = pDepth->y() + pDepth->height() + 16;
    const int w = (pDepth->width() - 32) / 3;
    btnSelectAll->setGeometry(pDepth->x(), top, w, btnSelectAll->height());
    btnInvert->setGeometry(btnSelectAll->x() + w + 16, top, w, btnInvert->height());
    btn500s->setGeometry(pDepth->x() + pDepth->width() - w, top, w, btn500s->height());
    lbDepth->setGeometry(pDepth->contentsRect());

    // 11. Style panels and samples. The samples stand on the background panel's
    // colour, so that panel shows the chart's background first.
    pBKColour->SetColour(chart.Background);
    SetStylePanelColours();
    RefreshDisplayOptions();

    // 12. Projection button of the chart's code (no handler runs).
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker blocker(ProjectionButtons[size_t(i)]);
        ProjectionButtons[size_t(i)]->setChecked(chart.Projection == i + 1);
    }
    if (chart.Projection < 1 || chart.Projection > 5) {
        // No button stands for the code: none is checked.
        for (QRadioButton* button : ProjectionButtons) {
            const QSignalBlocker blocker(button);
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }

    // 13. Central meridian from the main window's caption.
    FillCentralMeridian();

    // 14.-16. Projection rows, longitude limits, the area.
    rbProjClick(this);
    AreaRows[2].Deg->setMaximum(chart.GraticuleEast != 0 ? 360 : 180);
    AreaRows[3].Deg->setMaximum(chart.GraticuleEast != 0 ? 360 : 180);
    SetArea(chart.Area->GetNorth(), chart.Area->GetSouth(), chart.Area->GetWest(), chart.Area->GetEast());

    // 17. The grid, so that the palettes can read depth ranges.
    OpenGlobalGrid(GlobalGrid);

    // 18. Palette page.
    rgColour->SetItemIndex(chart.ColourScheme);
    const bool discrete = MenuItems().Checked("DiscreteGradation");
    FillDiscreteGradation();
    rbDiscrete->setChecked(discrete);
    rbContinuous->setChecked(!discrete);

    // 19.-20. Chart View and the general supplementary page, from their tables.
    for (const auto* rows : {&ChartViewRows(), &SupplementaryRows()}) {
        for (const TLayerRowDef& def : *rows) {
            if (def.ColourName != nullptr) {
                auto* panel = findChild<TColourPanel*>(def.ColourName);
                panel->SetColour(def.Layer != nullptr ? (chart.*def.Layer).Colour : chart.*def.ColourField);
            }
        }
        for (const TLayerRowDef& def : *rows) {
            if (def.DisplayName != nullptr) {
                auto* box = findChild<QCheckBox*>(def.DisplayName);
                box->setChecked(def.Layer != nullptr ? (chart.*def.Layer).Visible != 0
                                                     : chart.*def.DisplayField != 0);
            }
        }
    }
    findChild<QCheckBox*>("cbSeaLevel")->setChecked(chart.ProfileSeaLevel != 0);
    findChild<QCheckBox*>("cbWayPoints")->setChecked(chart.ProfileWaypoint != 0);
    findChild<QCheckBox*>("cbDistance")->setChecked(chart.ProfileDistance != 0);

    // 21. Undersea-feature types.
    for (int k = 0; k < FeatureTypeCount; ++k)
        FeatureTypeBoxes[size_t(k)]->setChecked(chart.FeatureType[size_t(k)] != 0);

    // 22. Graticule page; these groups start without a choice, so their handlers run.
    findChild<QCheckBox*>("cbGridDisplay")->setChecked(chart.Graticule.Visible != 0);
    findChild<TColourPanel*>("pGridLineCol")->SetColour(chart.Graticule.Colour);
    rgGraticuleFormat->SetItemIndex(2 - std::min<int>(chart.GraticuleFormat, 2));
    rgDisplayRange->SetItemIndex(1 - (chart.GraticuleEast != 0 ? 1 : 0));
    rgGridSpacing->SetItemIndex(chart.GraticuleScale);
    findChild<QCheckBox*>("cbDisplayKey")->setChecked(chart.KeyDisplay != 0);

    // 23. User data page.
    FillUserData();

    // 24. Button row and form size, once the filled captions have their room.
    FitToFont(*this);
    LayOutButtonRow();
}

void TSelectFrm::FillGridFiles()
{
    rgGrids->ClearItems();
    const QList<QAction*> grids = GridItems();
    int height = 36 + 20 * int(grids.size());
    // A list longer than the page's other column scrolls in the room beside it.
    const int room = std::max(36 + 20 * 3, rgSource->geometry().bottom() + 1 - rgGrids->y());
    if (height > room) {
        rgGrids->ScrollItems();
        height = room;
    }
    int index = 0;
    // A grid chosen for the pending Redraw is the choice shown, which OK keeps.
    QAction* const pending = MainFrm != nullptr ? MainFrm->PendingGridItem() : nullptr;
    for (QAction* item : grids) {
        rgGrids->AddItem(item->text());
        if (pending != nullptr ? item == pending : item->isChecked())
            rgGrids->SetItemIndex(index);
        ++index;
    }
    rgGrids->setFixedHeight(height);
}

void TSelectFrm::FillCentralMeridian()
{
    // "&Central Meridian [ " is 20 characters: the number starts at the 21st.
    const std::string caption = MenuItems().Caption("CentralMeridian1");
    const std::string field = caption.size() > 20 ? caption.substr(20, 8) : std::string();
    const auto blank = field.find(' ');
    const int16_t m = Narrow<int16_t>(StrToInt(field.substr(0, blank)));
    if (CurrentChart->GraticuleEast == 0) {
        seCentre->SetRange(-180, 180);
        const std::string letter = blank != std::string::npos && blank + 1 < field.size()
                                       ? field.substr(blank + 1, 1)
                                       : std::string();
        seCentre->setValue(letter == LoadStr(65242) ? -m : m);
    } else {
        seCentre->setValue(m);
    }
}

void TSelectFrm::FillDiscreteGradation()
{
    // "&Discrete Gradation [%dm]": the number between "[" and the final "m]".
    const std::string caption = MenuItems().Caption("DiscreteGradation");
    const auto open = caption.find('[');
    std::string number;
    if (open != std::string::npos && caption.size() >= open + 3)
        number = caption.substr(open + 1, caption.size() - open - 3);
    seDiscrete->setValue(StrToInt(number));
}

void TSelectFrm::LayOutButtonRow()
{
    // The dialog fits the room it has on the main window's monitor, clear of the main
    // window (else that monitor's whole work area): where it would be taller, its pages
    // scroll above the button row, which stays on the screen.
    // The frame the window system will add (a virtual one adds none).
    const QSize frame = VirtualWindowSystem() ? QSize() : OuterGeometry(*this).size() - size();
    const QRect area = MainWindowsWorkArea(*this);
    QWidget* pages = PageScroll != nullptr ? static_cast<QWidget*>(PageScroll) : PageControl1;
    const int others = pages->y() + 16 + OKBtn->height() + 16 + frame.height();
    QRect room = ClearOfMainWindow(area, MainFrmGeometry().Frame());
    if (room.height() - others < PageControl1->height() / 4)
        room = area;
    const int tallest = std::max(PageControl1->height() / 4, room.height() - others);
    if (!area.isEmpty() && PageControl1->height() > tallest) {
        if (PageScroll == nullptr) {
            PageScroll = new QScrollArea(this);
            PageScroll->setObjectName("PageScroll");
            PageScroll->setFrameShape(QFrame::NoFrame);
            PageScroll->setFocusPolicy(Qt::NoFocus);
            PageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            PageScroll->move(PageControl1->pos());
            PageScroll->setWidget(PageControl1);
            pages = PageScroll;
        }
        PageScroll->resize(PageControl1->width() + PageScroll->verticalScrollBar()->sizeHint().width(), tallest);
    }
    OKBtn->move(OKBtn->x(), pages->y() + pages->height() + 16);
    CancelBtn->move(CancelBtn->x(), OKBtn->y());
    cbUseColours->move(CancelBtn->x() + CancelBtn->width() + 32,
                       OKBtn->y() + OKBtn->height() / 2 - cbUseColours->height() / 2);
    setFixedSize(pages->width() + 32, OKBtn->y() + OKBtn->height() + 16);
    CentreInRoom(*this, QMargins(0, 0, frame.width(), frame.height()));
}

// ---- OK, Cancel, close ----

void TSelectFrm::OKBtnClick(QObject*)
{
    tChartObj& chart = *CurrentChart;

    // 1. The area typed last; a refused area keeps the dialog open.
    if (!gbAreaExit(this))
        return;

    // 2. The dialog stays on screen while OK works: hiding a modal dialog would end
    // its run before the polar rules could send the user back to it.

    // 3. Central meridian caption, parsed back by the projection's creation.
    const int centre = seCentre->value();
    MenuItems().SetCaption("CentralMeridian1", "&Central Meridian [ " + std::to_string(std::abs(centre)) +
                                                   " " + LoadStr(centre < 1 ? 65242 : 65243) + " ]");

    // 4. Polar rules.
    if (chart.Projection == 3) {
        chart.Area->SetWest(-180);
        chart.Area->SetEast(180);
        const std::string refusal = PolarAreaRefusal(chart.Area->GetSouth(), chart.Area->GetNorth());
        if (!refusal.empty()) {
            ShowMessage(refusal);
            setResult(0);
            return;
        }
    }

    // 5. Menu marks.
    chart.UpdateMenus();

    // 6. Grid file: the chosen grid is opened again. Another grid than the open one
    // becomes the grid when the new map has loaded it (ChosenGrid, taken by the main
    // window); one that fails to open leaves the open grid, its mark and the caption
    // as they were. The open grid opened again, or any grid while none is open, is
    // the grid at once, marked and stored.
    const QList<QAction*> grids = GridItems();
    QAction* chosen = nullptr;
    const std::string previous = RegObj != nullptr ? RegObj->GriddedFile : std::string();
    if (rgGrids->ItemIndex() >= 0 && rgGrids->ItemIndex() < grids.size())
        chosen = grids[rgGrids->ItemIndex()];
    const std::string file = chosen != nullptr ? FromQString(chosen->text()) : previous;
    std::unique_ptr<tVGridObj> grid = OpenGridFile(file);
    ChosenGrid = {};
    if (GlobalGrid != nullptr && RegObj != nullptr && file != previous) {
        if (grid != nullptr)
            ChosenGrid = {std::move(grid), chosen};
    } else {
        delete GlobalGrid;
        GlobalGrid = grid.release();
        if (chosen != nullptr && MainFrm != nullptr)
            MainFrm->MarkGrid(chosen);
    }

    // 7. The zoom history is dropped; the bounds stay.
    if (chart.Area->HasPrevious()) {
        const tAreaListObj& current = *chart.Area->Current;
        const double west = current.West, south = current.South, east = current.East, north = current.North;
        // The new area replaces the old before the event loop runs: nothing it runs
        // meets a chart without one.
        chart.Area = std::make_unique<tAreaDefObj>(kWindowStateNormal, west, south, east, north);
        QCoreApplication::processEvents();
    }

    // 8. The sheet the chart name gives (the stored area's, step 1) becomes current;
    // an area that is no sheet leaves none, so that neither the map's title nor the
    // sheet menu names a sheet the map does not show.
    const std::vector<TSelectSheet> sheets = SelectSheets();
    int sheet = 0;
    for (size_t i = 0; i < sheets.size(); ++i)
        if (FromQString(cbChartNumber->currentText()) == sheets[i].Name)
            sheet = int(i + 1);
    if (SelectLayerHooks().SetCurrentSheet)
        SelectLayerHooks().SetCurrentSheet(sheet);

    // 9. Layer objects follow the layers switched on or off; the feature types.
    const tChartObj& backup = *FBackupChart;
    auto featuresShown = [](const tChartObj& c) { return c.Feature1.Visible != 0 || c.FeatureName.Visible != 0; };
    if (featuresShown(backup) != featuresShown(chart) && SelectLayerHooks().SwitchFeatures)
        SelectLayerHooks().SwitchFeatures(featuresShown(chart));
    for (int k = 0; k < FeatureTypeCount; ++k)
        chart.FeatureType[size_t(k)] = FeatureTypeBoxes[size_t(k)]->isChecked() ? 1 : 0;
    // A list is made again when its layer is switched, and when a shown layer got
    // another colour or symbol, so that the map draws it in the new style.
    const auto listChanged = [](const tLineObj& before, const tLineObj& now) {
        return (before.Visible != 0) != (now.Visible != 0) ||
               (now.Visible != 0 && (before.Colour != now.Colour || before.Style != now.Style));
    };
    if (listChanged(backup.Feature2, chart.Feature2) && SelectLayerHooks().SwitchIslands)
        SelectLayerHooks().SwitchIslands(chart.Feature2.Visible != 0, chart.Feature2);
    if (listChanged(backup.Feature3, chart.Feature3) && SelectLayerHooks().SwitchPlaceNames)
        SelectLayerHooks().SwitchPlaceNames(chart.Feature3.Visible != 0, chart.Feature3);

    // 10. User-data symbols and colours into the loaded files.
    for (int n = 1; n <= UserDataLayerCount; ++n) {
        if (!MenuItems().Visible("DisplayUser" + std::to_string(n)) || !UserDataFiles[size_t(n)])
            continue;
        UserDataFiles[size_t(n)]->Symbol = chart.UserData[size_t(n)].Style;
        UserDataFiles[size_t(n)]->Colour = chart.UserData[size_t(n)].Colour;
    }

    // 11.
    ending_ = true;
    accept();
}

void TSelectFrm::CancelBtnClick(QObject*)
{
    ending_ = true;
    CurrentChart->Assign(*FBackupChart);
    CopyDialogOnlyFields(*CurrentChart, *FBackupChart);
    QDialog::reject();
}

void TSelectFrm::reject()
{
    // Escape and the close box act exactly as Cancel.
    CancelBtnClick(this);
}

void TSelectFrm::FormClose(QObject*)
{
    if (MainFrm != nullptr)
        MainFrm->setEnabled(true);
    deleteLater();
}

void TSelectFrm::FormDestroy(QObject*)
{
    if (SelectFrm == this)
        SelectFrm = nullptr;
}

} // namespace torva
