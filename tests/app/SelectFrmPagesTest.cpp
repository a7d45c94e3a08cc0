// The chart-definition dialog's switch pages: each control writes the chart at
// once; the depth-list buttons; the trackline warning of the data-source page.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "app/DialogControls.h"
#include "app/TracklineWarning.h"
#include "app/frmSelect.h"
#include "app/frmSelectLayers.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "mapview/uMemoFrm.h"
#include "platform/Image.h"
#include "platform/StringConv.h"
#include "tests/app/SelectFrmSupport.h"

using namespace torva;

namespace {

// Base for the tests below, which derive from it or use it directly. Controls are looked up by
// object name in the open dialog, so a test calls Open() before Control().
struct SelectFrmPages : ::testing::Test, test::SelectFixture {
    template <class T>
    T* Control(const char* name)
    {
        T* control = dialog->findChild<T*>(name);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only be used in
        // functions that return void. A wrong name or type is reported with the name that was
        // asked for.
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

TEST_F(SelectFrmPages, ControlsWriteTheChart)
{
    // The reference, and the field pointers taken from it further down, stay good because this
    // test never replaces CurrentChart.
    tChartObj& c = *CurrentChart;
    // The series is set before the dialog opens because the coastline group has no items without
    // one, and item 6 of it is chosen later.
    c.SetTORVA();
    Open();

    // Palette page.
    Control<TRadioGroup>("rgColour")->SetItemIndex(5);
    EXPECT_EQ(c.ColourScheme, 5);
    // The start value is remembered instead of assumed, so the check holds whichever way the
    // palette was turned at opening.
    const uint8_t reverse = c.Reverse;
    Control<QPushButton>("btnReverse")->click();
    EXPECT_EQ(c.Reverse, reverse ? 0 : 1);
    // The items run against the flag: item 1 stores 0 and item 0 stores 1. Item 1 comes first so
    // that both values are seen being written.
    Control<TRadioGroup>("rgDepthRange")->SetItemIndex(1);
    EXPECT_EQ(c.UseGlobalDepths, 0);
    Control<TRadioGroup>("rgDepthRange")->SetItemIndex(0);
    EXPECT_EQ(c.UseGlobalDepths, 1);
    Control<QRadioButton>("rbDiscrete")->click();
    EXPECT_EQ(c.DiscreteGradation, 1);
    EXPECT_TRUE(dialog->seDiscrete->isEnabled());
    Control<QRadioButton>("rbContinuous")->click();
    EXPECT_EQ(c.DiscreteGradation, 0);
    EXPECT_FALSE(dialog->seDiscrete->isEnabled());

    // Contours and chart view.
    Control<TRadioGroup>("rgStyle")->SetItemIndex(2);
    EXPECT_EQ(c.DepthStyle, 2);
    // Each check box is paired with the address of the chart byte it must write. The loop reads
    // through the pointer after each click and so sees the current value, not a copy from before.
    const struct {
        const char* box;
        const uint8_t* value;
    } boxes[] = {{"cbDisplayBathy", &c.BathymetryDisplay}, {"cbUnselected", &c.Unselected.Visible},
                 {"cbOverlay", &c.BathymetryOverlay.Visible}, {"cbDisplayCoast", &c.CoastlineDisplay},
                 {"cbDisplayGridded", &c.GridDataDisplay}, {"cbLandCol", &c.Land.Visible},
                 {"cbDisplayKey", &c.KeyDisplay}, {"cbSeaLevel", &c.ProfileSeaLevel},
                 {"cbTrackLine", &c.Trackline2.Visible}, {"cbUFName", &c.FeatureName.Visible},
                 {"cbIslands", &c.Feature2.Visible}, {"cbGridDisplay", &c.Graticule.Visible}};
    // Two clicks cover both directions and leave the box as it was found. The byte is compared
    // with the box's own state, so the start state does not matter.
    for (const auto& b : boxes) {
        QCheckBox* box = Control<QCheckBox>(b.box);
        box->click();
        EXPECT_EQ(*b.value, box->isChecked() ? 1 : 0) << b.box;
        box->click();
        EXPECT_EQ(*b.value, box->isChecked() ? 1 : 0) << b.box;
    }

    // Graticule page.
    const struct {
        int item;
        uint8_t format;
    } formats[] = {{0, 2}, {1, 1}, {2, 0}};
    // The stored format counts the other way from the list: item 0 stores 2, item 1 stores 1 and
    // item 2 stores 0.
    for (const auto& f : formats) {
        Control<TRadioGroup>("rgGraticuleFormat")->SetItemIndex(f.item);
        EXPECT_EQ(c.GraticuleFormat, f.format);
    }
    Control<TRadioGroup>("rgGridSpacing")->SetItemIndex(4);
    EXPECT_EQ(c.GraticuleScale, 4);

    // Data source and projection.
    Control<TRadioGroup>("rgCoast")->SetItemIndex(6);
    EXPECT_EQ(c.CoastlineResolution, 6);
    Control<TRadioGroup>("rgSource")->SetItemIndex(0);
    EXPECT_EQ(c.UseTORVATracklines, 1);
    // The projection also decides whether the centre can be edited: Lambert stores 4 and locks the
    // field, polar stores 3 and opens it again.
    Control<QRadioButton>("rbLambert")->click();
    EXPECT_EQ(c.Projection, 4);
    EXPECT_FALSE(dialog->seCentre->isEnabled());
    Control<QRadioButton>("rbPolar")->click();
    EXPECT_EQ(c.Projection, 3);
    EXPECT_TRUE(dialog->seCentre->isEnabled());

    // Ice page: grouped rows switch the ice layers.
    Control<TRadioGroup>("rgIce")->SetItemIndex(1);
    EXPECT_EQ(c.SeparateIceCodes, 0);
    QCheckBox* group = Control<QCheckBox>("cbGroup1");
    group->click();
    EXPECT_EQ(c.Ice[14].Visible, group->isChecked() ? 1 : 0);
}

TEST_F(SelectFrmPages, TheDcdbSourceWarnsOncePerRunWhileTheDialogShows)
{
    std::vector<std::string> shown;
    std::string caption;
    // Replaces the function that runs the warning window, so the test reads its caption and lines
    // without a modal loop. The lambda holds references to locals, so the real function is put
    // back before they go out of scope.
    RunTracklineWarning = [&](TMemoFrm& window) {
        caption = FromQString(window.windowTitle());
        shown = window.Lines();
    };
    // The warning is made due again, and the chart starts on source item 0, so that choosing item
    // 1 is a real change.
    CurrentChart->TracklineWarningShown = 0;
    CurrentChart->UseTORVATracklines = 1;
    TSelectFrm& f = Open();
    TRadioGroup* source = Control<TRadioGroup>("rgSource");

    // Not while the dialog fills itself (not shown yet).
    source->SetItemIndex(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(CurrentChart->TracklineWarningShown, 0);
    // Back to item 0, otherwise choosing item 1 once the dialog is shown would change nothing.
    source->SetItemIndex(0);

    f.show();
    source->SetItemIndex(1);
    EXPECT_EQ(caption, "IHO DCDB Trackline Data : Warning");
    // ASSERT, because the lines below index into the list up to shown[5].
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[5], "You will not be shown this dialog again. Close this window to continue.");
    EXPECT_EQ(CurrentChart->TracklineWarningShown, 1);
    EXPECT_EQ(CurrentChart->UseTORVATracklines, 0);

    // The same change once more, with TracklineWarningShown now 1: the recorded lines must stay
    // empty.
    shown.clear();
    source->SetItemIndex(0);
    source->SetItemIndex(1);
    EXPECT_TRUE(shown.empty());
    f.hide();
    RunTracklineWarning = RunTracklineWarningModal;
}

TEST_F(SelectFrmPages, DepthListButtonsEnableAndDisableCodes)
{
    // Each line holds a code, a depth, a type and an enabled flag. Of the five entries the coast
    // and the ice are not listed, so three rows remain, and row i of the list is Items[i + 1] of
    // the chart.
    test::ChartDepthFile file("0001    0 coast 1\r\n"
                              "0002  500 c     0\r\n"
                              "0003  750 c     1\r\n"
                              "0004 1000 c     0\r\n"
                              "0005 22010 ice  1\r\n");
    // The path is set before the new chart is made, because the chart built without a path takes
    // its depths from this file.
    RegObj->DepthFile = file.path;
    delete CurrentChart;
    CurrentChart = new tChartObj;
    CurrentChart->Area = std::make_unique<tAreaDefObj>(-20.0, -40.0, 30.0, 10.0);
    Open();
    QListWidget* list = Control<QListWidget>("lbDepth");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "   500 ");
    EXPECT_EQ(list->item(2)->text(), "  1000 ");
    tVectorDepthObj& depths = *CurrentChart->Depths;
    // The chart's flags and the list's selection are read separately as strings, lowest depth
    // first, so a button that updates just one of the two is caught. "010" means that only 750 is
    // on.
    auto enabled = [&] {
        std::string flags;
        for (int i = 1; i <= 3; ++i)
            flags += depths.Items[size_t(i)].Enabled != 0 ? '1' : '0';
        return flags;
    };
    auto selected = [&] {
        std::string flags;
        for (int i = 0; i < list->count(); ++i)
            flags += list->item(i)->isSelected() ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(selected(), "010");

    // Selects the multiples of 500 and clears the rest: 500 and 1000 go on, and 750, enabled in
    // the file, goes off. That gives "101".
    Control<QPushButton>("btn500s")->click();
    EXPECT_EQ(enabled(), "101");
    EXPECT_EQ(selected(), "101");
    Control<QPushButton>("btnInvert")->click();
    EXPECT_EQ(enabled(), "010");
    EXPECT_EQ(selected(), "010");
    Control<QPushButton>("btnSelectAll")->click();
    EXPECT_EQ(enabled(), "111");

    // The row is deselected from code and the click handler is then called directly to carry the
    // selection to the chart: "111" becomes "101".
    list->item(1)->setSelected(false);
    dialog->lbDepthClick(list);
    EXPECT_EQ(enabled(), "101");
    // The ice entry is not a list item.
    EXPECT_EQ(depths.Items[4].Enabled, 1);
}

TEST_F(SelectFrmPages, ThePalettePageReloadsTheGridOnlyForAChangedArea)
{
    TSelectFrm& f = Open();
    // Anything said while opening is dropped, so that what follows counts only messages from
    // changing the page.
    messages.Texts.clear();
    f.PageControl1->setCurrentWidget(f.tsPalette);
    EXPECT_TRUE(messages.Texts.empty());

    // A new area: the grid is opened for it (here it is missing, which is said) when
    // the user clicks the page's tab.
    f.PageControl1->setCurrentWidget(f.tsArea);
    CurrentChart->Area = std::make_unique<tAreaDefObj>(-20.0, -40.0, 35.0, 10.0);
    QTabBar* tabs = f.PageControl1->tabBar();
    // The tab is found through its page's index, so the click does not depend on the order of the
    // tabs.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(f.PageControl1->indexOf(f.tsPalette)).center());
    ASSERT_EQ(f.PageControl1->currentWidget(), f.tsPalette);
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_NE(messages.Texts[0].find("does not exist"), std::string::npos) << messages.Texts[0];
}

} // namespace

namespace {

// The tick marks of a palette preview: black pixels in the tick column.
int Ticks(TImage* image)
{
    // Counts pixels, not marks, so it equals the number of ticks only while a tick is one pixel
    // high in this column. The mask drops the alpha byte before the comparison with black.
    const QImage& picture = image->Picture();
    const int x = picture.width() - 45;
    int ticks = 0;
    for (int y = 0; y < picture.height(); ++y)
        ticks += (picture.pixel(x, y) & 0x00FFFFFF) == 0 ? 1 : 0;
    return ticks;
}

// GridMaxDepth is global and the tests put their own lambdas in it, so it is emptied after each
// test.
struct PaletteTicks : SelectFrmPages {
    ~PaletteTicks() override { GridMaxDepth = nullptr; }
};

TEST_F(PaletteTicks, TheLocalScaleStepFollowsTheMaximum)
{
    TSelectFrm& f = Open();
    // The counts include the tick at 0 and fit a step that grows with the maximum: 250 in steps of
    // 50 gives 6, 4321 in steps of 500 gives 9 (0 to 4000), and 7000 in steps of 1000 gives 8.
    const struct {
        uint16_t max;
        int ticks;
    } cases[] = {{250, 6}, {4321, 9}, {60, 7}, {2000, 5}, {7000, 8}};
    for (const auto& c : cases) {
        // The lambda refers to the loop's case, so it is replaced in each round before the palette
        // is drawn.
        GridMaxDepth = [&c](bool) { return c.max; };
        f.DrawLocalPalette(1);
        EXPECT_EQ(Ticks(f.imgLocal), c.ticks) << c.max;
    }
}

TEST_F(PaletteTicks, TheGlobalScaleTicksOnlyOnDrawnBands)
{
    TSelectFrm& f = Open();
    GridMaxDepth = [](bool) -> uint16_t { return 7000; };
    // With bands of 300, a thousand gets a tick only where it is also a multiple of 300. Without
    // bands each thousand from 0 to 7000 has one, which makes 8.
    CurrentChart->DiscreteGradation = 1;
    CurrentChart->DiscreteBand = 300;
    f.DrawGlobalPalette(6);
    EXPECT_EQ(Ticks(f.imgGlobal), 3); // 0, 3000, 6000
    CurrentChart->DiscreteGradation = 0;
    f.DrawGlobalPalette(6);
    EXPECT_EQ(Ticks(f.imgGlobal), 8);
}

TEST_F(PaletteTicks, TheNoticeHidesTheCaptionUntilASingleHuePalette)
{
    TSelectFrm& f = Open();
    GridMaxDepth = [](bool) -> uint16_t { return 500; };
    CurrentChart->Area = std::make_unique<tAreaDefObj>(0.0, 0.0, 0.0, 0.0);
    f.DrawLocalPalette(1);
    // isHidden() works here although the dialog is never shown; isVisible() would be false for
    // every control.
    EXPECT_TRUE(f.lblLocalDepths->isHidden());
    CurrentChart->Area = std::make_unique<tAreaDefObj>(-20.0, -40.0, 30.0, 10.0);
    // A usable area alone does not bring the caption back: it stays hidden through the rainbow
    // drawing and returns with DrawLocalPalette.
    f.rgColour->SetItemIndex(3);
    f.DrawLocalRainbowPalette();
    EXPECT_TRUE(f.lblLocalDepths->isHidden());
    f.DrawLocalPalette(1);
    EXPECT_FALSE(f.lblLocalDepths->isHidden());
}

} // namespace

namespace {

struct SeriesSwitch : SelectFrmPages {
    SeriesSwitch()
    {
        // Supplies sheet names that depend on the chart's series at the moment of the call: three
        // "T." names for TORVA, otherwise two "I." names. It must be in place before Open(), which
        // fills the sheet box.
        SelectLayerHooks().Sheets = [] {
            std::vector<TSelectSheet> sheets;
            const int count = CurrentChart->IsTORVA() ? 3 : 2;
            for (int i = 1; i <= count; ++i)
                sheets.push_back({(CurrentChart->IsTORVA() ? "T." : "I.") + std::to_string(i), 10, 0, 0, 10});
            return sheets;
        };
    }
    ~SeriesSwitch() override { SelectLayerHooks().Sheets = nullptr; }
};

TEST_F(SeriesSwitch, TheSeriesRelabelsTheCoastlinesAndRefillsTheSheetNames)
{
    CurrentChart->SetTORVA();
    CurrentChart->CoastlineResolution = 2;
    TSelectFrm& f = Open();
    TRadioGroup* coast = f.rgCoast;
    EXPECT_EQ(coast->title(), " TORVA Coastline Resolution ");
    ASSERT_EQ(coast->Count(), 8);
    EXPECT_EQ(coast->ItemIndex(), 2);
    // The doubled ampersand is how Qt writes a literal one in a button text; a single one would
    // mark a shortcut key.
    EXPECT_EQ(coast->Item(2), "WVS Full Resolution && SCAR Full Resolution");
    // Three sheets and the blank entry at the top.
    EXPECT_EQ(f.cbChartNumber->count(), 4);

    // The second round shows that switching replaces the entries: lists that were appended to
    // would grow past 8, 4 and 3.
    for (int round = 0; round < 2; ++round) {
        f.rgSeries->SetItemIndex(1);
        EXPECT_TRUE(CurrentChart->IsIBCM());
        EXPECT_EQ(coast->title(), " IBCM Coastline Resolution ");
        ASSERT_EQ(coast->Count(), 8);
        EXPECT_EQ(coast->Item(0), "IBCM 1:1 000 000");
        ASSERT_EQ(f.cbChartNumber->count(), 3);
        EXPECT_EQ(f.cbChartNumber->itemText(0), "");
        EXPECT_EQ(f.cbChartNumber->itemText(2), "I.2");
        // A new series starts without an area.
        const tAreaDefObj& area = *CurrentChart->Area;
        EXPECT_EQ(area.GetNorth(), 0);
        EXPECT_EQ(area.GetSouth(), 0);
        EXPECT_EQ(area.GetWest(), 0);
        EXPECT_EQ(area.GetEast(), 0);

        f.rgSeries->SetItemIndex(0);
        EXPECT_EQ(coast->Count(), 8);
        EXPECT_EQ(coast->Item(0), "TORVA Coastline");
        EXPECT_EQ(f.cbChartNumber->count(), 4);
    }
}

TEST_F(SeriesSwitch, WithoutASeriesNoCoastlineIsOffered)
{
    // With both flags off the chart is not TORVA, so the sheet function gives its two "I." names,
    // and the blank entry makes three.
    CurrentChart->UseTORVACharts = 0;
    CurrentChart->UseIBCMCharts = 0;
    CurrentChart->CoastlineResolution = 3;
    TSelectFrm& f = Open();
    EXPECT_EQ(f.rgCoast->Count(), 0);
    EXPECT_EQ(f.rgCoast->ItemIndex(), -1);
    ASSERT_EQ(f.cbChartNumber->count(), 3);
    EXPECT_EQ(f.cbChartNumber->itemText(0), "");
    EXPECT_EQ(f.cbChartNumber->itemText(1), "I.1");
    // The empty group shows no choice, but opening the dialog must not write that -1 over the
    // stored resolution.
    EXPECT_EQ(CurrentChart->CoastlineResolution, 3);
}

TEST_F(SeriesSwitch, AStoredGraticuleFormatIsShownAgain)
{
    Open().rgGraticuleFormat->SetItemIndex(0);
    EXPECT_EQ(CurrentChart->GraticuleFormat, 2);
    // The first dialog is confirmed and deleted so that the next Open() builds a new one, which
    // has to find item 0 from the stored format 2.
    dialog->OKBtnClick(dialog);
    delete dialog.data();
    EXPECT_EQ(Open().rgGraticuleFormat->ItemIndex(), 0);
}

} // namespace

namespace {

// The ramp pixels of a preview's colour bar: how many are grey and how many not.
std::pair<int, int> GreyAndColoured(TImage* image)
{
    const QImage& picture = image->Picture();
    // The top right pixel serves as the background colour, and pixels of that colour in the bar's
    // column are skipped as lying outside the ramp.
    const QRgb form = picture.pixel(picture.width() - 1, 0);
    int grey = 0, coloured = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb p = picture.pixel(10, y);
        if (p == form)
            continue;
        // White is drawn as $FFFFFE.
        (std::abs(qRed(p) - qGreen(p)) <= 1 && std::abs(qGreen(p) - qBlue(p)) <= 1 ? grey : coloured)++;
    }
    return {grey, coloured};
}

TEST_F(PaletteTicks, BlackAndWhiteDrawsGreyRamps)
{
    TSelectFrm& f = Open();
    // Set before the colour scheme is chosen, because choosing it redraws both previews; the test
    // makes no drawing call of its own.
    GridMaxDepth = [](bool) -> uint16_t { return 3000; };
    f.rgColour->SetItemIndex(5);
    for (TImage* image : {f.imgGlobal, f.imgLocal}) {
        const auto [grey, coloured] = GreyAndColoured(image);
        // A minimum of grey pixels, since a preview with nothing drawn would also have no coloured
        // ones.
        EXPECT_GT(grey, 100);
        EXPECT_EQ(coloured, 0);
    }
    // The counter-check: another scheme must give coloured pixels, which shows that the zero above
    // comes from the scheme and not from the counting.
    f.rgColour->SetItemIndex(0);
    EXPECT_GT(GreyAndColoured(f.imgGlobal).second, 100);
}

} // namespace
