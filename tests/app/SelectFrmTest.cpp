/*
 * Opens the chart-definition dialog on a freshly built chart, drives its controls and handlers,
 * and checks what lands in the chart, the menu state, the registry object and the recorded
 * messages. Chart fields and captions must be set before Open(), because the dialog fills itself
 * from them as it is built. Choices such as colour scheme, projection or grid spacing reach
 * CurrentChart at once; typed bounds are stored when the area group is left or OK accepts them,
 * and Cancel puts back the earlier state. A closed dialog is freed by a deferred delete, so it can
 * still be asked for its result until the tests flush that event.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QKeyEvent>
#include <QTest>
#include <QSpinBox>

#include "app/DialogControls.h"
#include "app/MainForm.h"
#include "app/MainFormItems.h"
#include "app/frmSelect.h"
#include "app/frmSelectLayers.h"
#include "core/uUserData.h"
#include "platform/RunError.h"
#include "tests/app/SelectFrmSupport.h"

using namespace torva;

namespace {

// SelectFixture is a base and not a member, so tests use items, messages, dialog and Open() by
// plain name. Its constructor runs anew for every test, which gives each one its own chart and
// registry object.
struct SelectFrmTest : ::testing::Test, test::SelectFixture {};

// Delivers the press straight to the widget's event handler, before returning, so the target needs
// neither focus nor an active window. No release follows.
void Key(QWidget* target, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// Finds a child by object name and type. The check is not fatal: a wrong name or type is reported
// with the name, but null is still returned and a caller that dereferences it will crash.
template <class T>
T* Control(TSelectFrm& f, const char* name)
{
    T* control = f.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

} // namespace

TEST(DecimalToDMS, SplitsAndCarries)
{
    // The second and fifth rows test the carry: 0.99999 of a degree is 3599.96 seconds, which
    // rounds to 3600 and must become 11 0 0, not 10 59 60. In 45.2575 the fraction is 15.45
    // minutes, and 0.45 of a minute is 27 seconds.
    const struct {
        long double value;
        uint16_t deg, min, sec;
    } cases[] = {{10.5L, 10, 30, 0}, {10.99999L, 11, 0, 0}, {0, 0, 0, 0}, {45.2575L, 45, 15, 27},
                 {179.999999L, 180, 0, 0}, {59.0L / 60, 0, 59, 0}};
    for (const auto& c : cases) {
        // Starting from 9, which is no expected result, shows up an output that was never written.
        uint16_t d = 9, m = 9, s = 9;
        DecimalToDMS(c.value, d, m, s);
        EXPECT_EQ(d, c.deg) << double(c.value);
        EXPECT_EQ(m, c.min) << double(c.value);
        EXPECT_EQ(s, c.sec) << double(c.value);
    }
    uint16_t d, m, s;
    // 70000 degrees does not fit the 16-bit output, whose largest value is 65535, so the call must
    // throw and not wrap around.
    EXPECT_THROW(DecimalToDMS(70000.0L, d, m, s), ERangeError);
}

TEST_F(SelectFrmTest, FillsTheControlsFromTheChart)
{
    tChartObj& c = *CurrentChart;
    c.Projection = 2;
    c.ColourScheme = 3;
    c.GraticuleFormat = 2;
    c.GraticuleScale = 4;
    c.SeparateIceCodes = 1;
    c.FeatureType[3] = 1;
    c.Trackline2.Visible = 1;
    c.Coastline = 0x00123456;
    c.UseTORVATracklines = 0;
    c.SetTORVA();
    c.CoastlineResolution = 2;

    TSelectFrm& f = Open();
    EXPECT_TRUE(Control<QRadioButton>(f, "rbMercator")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(f, "rbPolar")->isChecked());
    EXPECT_EQ(Control<TRadioGroup>(f, "rgColour")->ItemIndex(), 3);
    // The item index is not the stored value here: format 2 is shown as item 0.
    EXPECT_EQ(Control<TRadioGroup>(f, "rgGraticuleFormat")->ItemIndex(), 0);
    EXPECT_EQ(Control<TRadioGroup>(f, "rgGridSpacing")->ItemIndex(), 4);
    EXPECT_EQ(Control<TRadioGroup>(f, "rgSource")->ItemIndex(), 1);
    EXPECT_EQ(Control<TRadioGroup>(f, "rgSeries")->ItemIndex(), 0);
    auto* coast = Control<TRadioGroup>(f, "rgCoast");
    EXPECT_EQ(coast->title(), " TORVA Coastline Resolution ");
    // The doubled ampersand is Qt's escape for a literal one in a button text; a single one would
    // mark a shortcut key.
    EXPECT_EQ(coast->Item(coast->ItemIndex()), "WVS Full Resolution && SCAR Full Resolution");
    EXPECT_TRUE(Control<QCheckBox>(f, "cbBAsin")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(f, "cbAbyssalPlain")->isChecked());
    EXPECT_EQ(Control<QCheckBox>(f, "cbZone")->text(), "Zone");
    EXPECT_TRUE(Control<QCheckBox>(f, "cbTrackLine")->isChecked());
    EXPECT_EQ(Control<TColourPanel>(f, "pCoastCol")->Colour(), 0x00123456u);

    // Depth list: the depth codes below 22000, selected as enabled; ice rows named.
    auto* list = Control<QListWidget>(f, "lbDepth");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "   200 ");
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_TRUE(Control<QLabel>(f, "lbl22010")->text().startsWith("ice coastline (definite)"));
    EXPECT_TRUE(Control<QCheckBox>(f, "cb22010")->isChecked());

    // The area: North 10, South 40 S, West 20 W, East 30 E.
    EXPECT_EQ(Control<QSpinBox>(f, "NDeg1")->value(), 10);
    EXPECT_EQ(Control<QLineEdit>(f, "SHemi1")->text(), "S");
    EXPECT_EQ(Control<QSpinBox>(f, "SDeg1")->value(), 40);
    EXPECT_EQ(Control<QLineEdit>(f, "WHemi1")->text(), "W");
    EXPECT_EQ(Control<QSpinBox>(f, "EDeg1")->value(), 30);
    // The decimal edit is filled along with the degree boxes, with five decimals, although the
    // dialog opens in degree mode.
    EXPECT_EQ(Control<QLineEdit>(f, "NEdit1")->text(), "10.00000");

    // Filling changed nothing in the chart.
    EXPECT_EQ(c.Projection, 2);
    // The sharpest of these checks: the format is shown as item 0, so a change handler that ran
    // during filling could write a different value over the 2.
    EXPECT_EQ(c.GraticuleFormat, 2);
    EXPECT_EQ(c.Area->GetWest(), -20);
}

// Projection 6 has no radio button of its own. The dialog must leave the whole group unchecked and
// keep the 6, or merely opening it would change the chart.
TEST_F(SelectFrmTest, BehrmannChecksNoProjectionButton)
{
    CurrentChart->Projection = 6;
    TSelectFrm& f = Open();
    for (QRadioButton* button : f.ProjectionButtons)
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(CurrentChart->Projection, 6);
}

TEST_F(SelectFrmTest, CentralMeridianFromTheMenuCaption)
{
    items.SetCaption("CentralMeridian1", "&Central Meridian [ 30 W ]");
    CurrentChart->GraticuleEast = 0;
    {
        TSelectFrm& f = Open();
        // The letter gives the sign: 30 W is -30 in the -180 to 180 range used while GraticuleEast
        // is 0.
        EXPECT_EQ(f.seCentre->value(), -30);
        EXPECT_EQ(f.seCentre->MinValue(), -180);
        EXPECT_EQ(f.seCentre->MaxValue(), 180);
        // Open() overwrites the fixture's pointer, so the first dialog has to be deleted here; the
        // fixture's destructor frees just the last one.
        delete dialog.data();
    }
    CurrentChart->GraticuleEast = 1;
    TSelectFrm& f = Open();
    EXPECT_EQ(f.seCentre->value(), 30);
    EXPECT_EQ(f.seCentre->MinValue(), 0);
    EXPECT_EQ(f.seCentre->MaxValue(), 360);
}

TEST_F(SelectFrmTest, OkWritesTheCentralMeridianCaption)
{
    // E is written for positive values alone. Zero gets W, which also proves that the caption was
    // rewritten, as the fixture starts it with 0 E.
    const struct {
        int value;
        const char* caption;
    } cases[] = {{0, "&Central Meridian [ 0 W ]"}, {30, "&Central Meridian [ 30 E ]"},
                 {-45, "&Central Meridian [ 45 W ]"}};
    for (const auto& c : cases) {
        TSelectFrm& f = Open();
        f.seCentre->setValue(c.value);
        f.OKBtnClick(f.OKBtn);
        // The result can still be read because closing has only scheduled the deletion.
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(items.Caption("CentralMeridian1"), c.caption) << c.value;
        // No event loop runs in the test, so the deferred delete is carried out by hand. The
        // guarded pointer turning null then proves that the dialog was freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()); // freed by its close
    }
}

TEST_F(SelectFrmTest, OkAppliesThePolarRules)
{
    // A span of exactly 90 degrees that touches a pole passes. 90 to -10 and 10 to -90 both span
    // 100 and are refused for their range; 80 to 10 spans only 70 but reaches no pole, so it gets
    // the other message.
    const struct {
        double north, south;
        const char* message; // nullptr: accepted
    } cases[] = {{90, 0, nullptr},
                 {0, -90, nullptr},
                 {90, -10, "The Polar projection has a maximum latitude range of 90 degrees"},
                 {10, -90, "The Polar projection has a maximum latitude range of 90 degrees"},
                 {80, 10, "The Polar projection requires a latitude of 90 North or South"}};
    for (const auto& c : cases) {
        // The chart is shared by all the cases, so the projection is set again for each.
        CurrentChart->Projection = 3;
        TSelectFrm& f = Open();
        f.SetArea(c.north, c.south, -20, 30);
        messages.Texts.clear();
        f.OKBtnClick(f.OKBtn);
        if (c.message == nullptr) {
            EXPECT_EQ(f.result(), QDialog::Accepted) << c.north << " " << c.south;
            // Other messages may appear on acceptance; the last one just must not be about the
            // polar rules.
            EXPECT_TRUE(messages.Texts.empty() ||
                        messages.Texts.back().find("Polar") == std::string::npos);
        } else {
            EXPECT_NE(f.result(), QDialog::Accepted) << c.north << " " << c.south;
            ASSERT_FALSE(messages.Texts.empty());
            EXPECT_EQ(messages.Texts.back(), c.message);
        }
        // The longitudes of a polar chart are the whole circle either way.
        EXPECT_EQ(CurrentChart->Area->GetWest(), -180);
        // The typed -20 and 30 are replaced by -180 and 180 even when OK is refused, so the check
        // stands outside the branch.
        EXPECT_EQ(CurrentChart->Area->GetEast(), 180);
        // A refused dialog is still open and has no deletion pending, so it is deleted directly.
        // This is also fine for an accepted one, since Qt drops an object's pending events when it
        // is destroyed.
        delete dialog.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SelectFrmTest, CancelRestoresTheChart)
{
    TSelectFrm& f = Open();
    f.rgColour->SetItemIndex(5);
    // Button index 2 stands for projection 3: the stored number is the index plus one.
    f.ProjectionButtons[2]->click();
    f.SetArea(50, 20, 5, 15);
    Control<QCheckBox>(f, "cbTrackLine")->setChecked(true);
    // These checks make sure that the edits had reached the chart; without them the restored
    // values below would prove nothing.
    ASSERT_EQ(CurrentChart->ColourScheme, 5);
    ASSERT_EQ(CurrentChart->Projection, 3);
    ASSERT_EQ(CurrentChart->Trackline2.Visible, 1);

    f.CancelBtnClick(f.CancelBtn);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(CurrentChart->ColourScheme, 0);
    EXPECT_EQ(CurrentChart->Projection, 0);
    EXPECT_EQ(CurrentChart->Trackline2.Visible, 0);
    // The fixture's area, built in the order west, south, east, north.
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 10);
    EXPECT_EQ(CurrentChart->Area->GetSouth(), -40);
    EXPECT_EQ(CurrentChart->Area->GetWest(), -20);
    EXPECT_EQ(CurrentChart->Area->GetEast(), 30);
}

TEST_F(SelectFrmTest, TheCloseBoxActsAsCancel)
{
    TSelectFrm& f = Open();
    // Shown first because QDialog turns a close into a rejection only while it is visible.
    f.show();
    f.rgGridSpacing->SetItemIndex(6);
    f.SetArea(60, 50, 1, 2);
    ASSERT_EQ(CurrentChart->GraticuleScale, 6);

    f.close();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(CurrentChart->GraticuleScale, 0);
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 10);
    EXPECT_EQ(CurrentChart->Area->GetWest(), -20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    // The global pointer must not outlive the dialog it points to.
    EXPECT_EQ(SelectFrm, nullptr);
}

TEST_F(SelectFrmTest, ARefusedAreaKeepsTheDialogOpen)
{
    TSelectFrm& f = Open();
    f.show();
    // North 10 S typed under South 5 N.
    Control<QLineEdit>(f, "NHemi1")->setText("S");
    // Only the letters change for north, whose degrees stay at 10; the bounds read as -10 and 5,
    // as the message quotes them.
    Control<QLineEdit>(f, "SHemi1")->setText("N");
    Control<QSpinBox>(f, "SDeg1")->setValue(5);
    messages.Texts.clear();
    f.OKBtnClick(f.OKBtn);
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], "Northern latitude < Southern latitude  (-10 < 5)");
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 10); // nothing stored
}

TEST_F(SelectFrmTest, OkDropsTheZoomHistory)
{
    // Push takes west, south, east, north and makes this the current area, with the fixture's one
    // behind it. OK keeps the zoomed bounds and drops what lies behind them.
    CurrentChart->Area->Push(-10.0, -20.0, 10.0, 0.0, tAreaClip::Cylindrical);
    ASSERT_TRUE(CurrentChart->Area->HasPrevious());
    TSelectFrm& f = Open();
    f.OKBtnClick(f.OKBtn);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(CurrentChart->Area->HasPrevious());
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 0);
    EXPECT_EQ(CurrentChart->Area->GetSouth(), -20);
    EXPECT_EQ(CurrentChart->Area->GetWest(), -10);
    EXPECT_EQ(CurrentChart->Area->GetEast(), 10);
}

TEST_F(SelectFrmTest, OkKeepsTheAreaStackWithoutHistory)
{
    // The address is compared, not the bounds: with no history to drop, OK must keep the same area
    // object and not build an equal one.
    const tAreaDefObj* before = CurrentChart->Area.get();
    TSelectFrm& f = Open();
    f.OKBtnClick(f.OKBtn);
    EXPECT_EQ(CurrentChart->Area.get(), before);
}

TEST_F(SelectFrmTest, OkCopiesFeatureTypesAndSwitchesLayerObjects)
{
    std::vector<std::string> calls;
    // The hooks are shared state and their lambdas hold a reference to calls, so they have to be
    // reset before this test returns.
    SelectLayerHooks().SwitchFeatures = [&](bool on) { calls.push_back(on ? "features on" : "features off"); };
    SelectLayerHooks().SwitchIslands = [&](bool on, const tLineObj&) { calls.push_back(on ? "islands on" : "islands off"); };
    TSelectFrm& f = Open();
    Control<QCheckBox>(f, "cbZone")->setChecked(true);
    Control<QCheckBox>(f, "cbUFName")->setChecked(true);
    // Switched on and off again: no change for the island object.
    Control<QCheckBox>(f, "cbIslands")->setChecked(true);
    Control<QCheckBox>(f, "cbIslands")->setChecked(false);
    f.OKBtnClick(f.OKBtn);
    SelectLayerHooks() = {};
    EXPECT_EQ(CurrentChart->FeatureType[47], 1);
    EXPECT_EQ(CurrentChart->FeatureType[0], 0);
    // Two boxes were ticked and stayed on, yet one switch call is expected, and none for the
    // islands.
    EXPECT_EQ(calls, std::vector<std::string>{"features on"});
}

TEST_F(SelectFrmTest, UserDataRowsFollowTheLoadedSlots)
{
    {
        TSelectFrm& f = Open();
        EXPECT_EQ(f.lblUserColour->text(), "Currently there are no datasets specified");
        EXPECT_TRUE(f.lblUserStyle->isHidden());
        EXPECT_TRUE(Control<QLabel>(f, "lblUser3")->isHidden());
        delete dialog.data();
    }
    for (int n = 1; n <= 10; ++n)
        items.SetVisible("DisplayUser" + std::to_string(n), n == 3);
    // The row's label is the bare file name, without folder or extension.
    UserDataFiles[3]->FileName = "/some/where/wrecks.txt";
    CurrentChart->UserData[3].Colour = 0x000000FF;
    CurrentChart->UserData[3].Visible = 1;
    TSelectFrm& f = Open();
    EXPECT_EQ(f.lblUserColour->text(), "Colour");
    EXPECT_FALSE(f.lblUserStyle->isHidden());
    EXPECT_EQ(Control<QLabel>(f, "lblUser3")->text(), "wrecks");
    EXPECT_FALSE(Control<QLabel>(f, "lblUser3")->isHidden());
    EXPECT_TRUE(Control<QCheckBox>(f, "cbUser3")->isChecked());
    EXPECT_EQ(Control<TColourPanel>(f, "pUser3")->Colour(), 0x000000FFu);
    EXPECT_TRUE(Control<QLabel>(f, "lblUser2")->isHidden());

    // Changed in the chart after the dialog was filled, so the 7 found below shows that OK copies
    // the chart's current style into the file's symbol.
    CurrentChart->UserData[3].Style = 7;
    f.OKBtnClick(f.OKBtn);
    EXPECT_EQ(UserDataFiles[3]->Symbol, 7);
    EXPECT_EQ(UserDataFiles[3]->Colour, 0x000000FFu);
    // The fixture's own code does not touch UserDataFiles, so the name is cleared here to keep it
    // out of later tests.
    UserDataFiles[3]->FileName.clear();
}

namespace {

// The main window's grid menu with the grid files Names, the Chosen one checked, and
// the captions the dialog reads.
QMenu* GridMenu(TMainFrm& Main, const QStringList& Names, int Chosen)
{
    // The Display entry and the separator come first, so grid file i is action i + 2. Names must
    // be distinct, as the checked one is found by its first match; a Chosen of -1 checks none.
    QMenu* grids = Main.Submenu("DisplayGriddedData");
    grids->clear();
    grids->addAction("&Display");
    grids->addSeparator();
    for (const QString& name : Names) {
        QAction* item = grids->addAction(name);
        item->setObjectName(name);
        SetActionChecked(item, Names.indexOf(name) == Chosen);
    }
    Main.Item("CentralMeridian1")->setText("&Central Meridian [ 0 E ]");
    Main.Item("DiscreteGradation")->setText("&Discrete Gradation [10m]");
    return grids;
}

} // namespace

TEST_F(SelectFrmTest, GridFilesFromTheMainMenuAndBackOnOk)
{
    TMainFrm main;
    // Set before Open(), since the dialog takes its grid list from the main window's menu.
    MainFrm = &main;
    QMenu* grids = GridMenu(main, {"a.nc", "b.nc", "c.nc"}, 1);

    TSelectFrm& f = Open();
    EXPECT_EQ(f.rgGrids->Count(), 3);
    EXPECT_EQ(f.rgGrids->ItemIndex(), 1);
    // 20 pixels for each item and 36 around them, 96 here.
    EXPECT_EQ(f.rgGrids->height(), 36 + 3 * 20);

    f.rgGrids->SetItemIndex(2);
    f.OKBtnClick(f.OKBtn);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Actions 3 and 4 are b.nc and c.nc: the check mark moves, and does not stay on both.
    EXPECT_FALSE(grids->actions()[3]->isChecked());
    EXPECT_TRUE(grids->actions()[4]->isChecked());
    EXPECT_EQ(RegObj->GriddedFile, "c.nc");
    EXPECT_TRUE(main.windowTitle().endsWith(" - c.nc"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isEnabled()); // enabled by the dialog's close
    // main is destroyed at the end of this test, so the global pointer is cleared and the
    // fixture's menu state is installed again before that.
    MainFrm = nullptr;
    InstallMenuItems(&items);
}

// Sixty-five grid files: the list shows as many as the page's other column is tall and
// scrolls, the chosen one in view; the dialog fits the screen's work area.
TEST_F(SelectFrmTest, ALongGridListScrollsAndTheDialogFitsTheScreen)
{
    TMainFrm main;
    MainFrm = &main;
    QStringList names;
    for (int i = 0; i < 65; ++i)
        names << QString("grid%1.nc").arg(i);
    GridMenu(main, names, 60);

    TSelectFrm& f = Open();
    f.PageControl1->setCurrentWidget(f.tsDataSource);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.rgGrids->Count(), 65);
    // Unlimited, the group would be 1336 pixels high.
    EXPECT_LT(f.rgGrids->height(), 36 + 65 * 20);
    const auto* list = f.rgGrids->findChild<QScrollArea*>("Items");
    ASSERT_NE(list, nullptr);
    QRadioButton* chosen = f.rgGrids->Button(60);
    // The button's rectangle is mapped into the viewport's coordinates and must lie wholly inside
    // it. The wait allows for scrolling that happens only after the window is laid out.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return list->viewport()->rect().contains(QRect(chosen->mapTo(list->viewport(), QPoint()), chosen->size()));
    })) << "the chosen grid in view";
    EXPECT_LE(f.height(), QGuiApplication::primaryScreen()->availableGeometry().height());
    f.reject();
    // Frees the dialog while main still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainFrm = nullptr;
    InstallMenuItems(&items);
}

TEST_F(SelectFrmTest, AreaPageStoresTypedBounds)
{
    TSelectFrm& f = Open();
    // Whole globe: West 180 W... typed as West 180 and East 180.
    f.SetArea(10, -10, 180, 180);
    EXPECT_TRUE(f.gbAreaExit(&f));
    EXPECT_EQ(CurrentChart->Area->GetWest(), -180);
    EXPECT_EQ(CurrentChart->Area->GetEast(), 180);

    // North of exactly 0 shows "S" and 0 degrees; Clear shows S, S, E, E.
    f.ClearBtnClick(f.ClearBtn);
    for (const char* hemi : {"NHemi1", "SHemi1"})
        EXPECT_EQ(Control<QLineEdit>(f, hemi)->text(), "S") << hemi;
    for (const char* hemi : {"WHemi1", "EHemi1"})
        EXPECT_EQ(Control<QLineEdit>(f, hemi)->text(), "E") << hemi;
    for (const char* spin : {"NDeg1", "SDeg1", "WDeg1", "EDeg1"})
        EXPECT_EQ(Control<QSpinBox>(f, spin)->value(), 0) << spin;
    // Clear also empties the chart's area at once, without OK.
    EXPECT_TRUE(CurrentChart->Area->IsEmpty());
}

TEST_F(SelectFrmTest, DecimalModeReadsTheEdits)
{
    TSelectFrm& f = Open();
    f.DPanel1Click(&f);
    EXPECT_EQ(f.DPanel1->Caption(), "Decimal Degrees");
    EXPECT_TRUE(Control<QSpinBox>(f, "NDeg1")->isHidden());
    EXPECT_FALSE(Control<QLineEdit>(f, "NEdit1")->isHidden());
    auto* north = Control<QLineEdit>(f, "NEdit1");
    north->setText("-12.5"); // a negative latitude turns the letter to S
    // Setting the text from code does not emit editingFinished, so the test emits it as leaving
    // the field would.
    emit north->editingFinished();
    EXPECT_EQ(Control<QLineEdit>(f, "NHemi1")->text(), "S");
    // Here no signal is sent: gbAreaExit reads the edit itself. The letter is still S from the
    // fixture's -40, so 45.25 is stored as -45.25.
    Control<QLineEdit>(f, "SEdit1")->setText("45.25");
    EXPECT_TRUE(f.gbAreaExit(&f));
    EXPECT_EQ(CurrentChart->Area->GetNorth(), -12.5);
    EXPECT_EQ(CurrentChart->Area->GetSouth(), -45.25);
    // The hidden degree boxes follow the edits: 12.5 is 12 degrees 30 minutes, ready for the
    // switch back.
    EXPECT_EQ(Control<QSpinBox>(f, "NMin1")->value(), 30);

    f.DPanel1Click(&f);
    EXPECT_EQ(f.DPanel1->Caption(), "Degrees");
    EXPECT_EQ(Control<QSpinBox>(f, "NDeg1")->value(), 12);
    EXPECT_FALSE(Control<QSpinBox>(f, "NDeg1")->isHidden());
}

TEST_F(SelectFrmTest, DisplayRangeReexpressesLongitudesAndMeridian)
{
    TSelectFrm& f = Open(); // area West 20 W, East 30 E; range -180..180
    f.seCentre->setValue(-30);
    // Item 0 is the 0 to 360 range. Negative values gain 360, so 20 W becomes 340 and -30 becomes
    // 330, and the hemisphere letter is no longer needed.
    f.rgDisplayRange->SetItemIndex(0);
    EXPECT_EQ(CurrentChart->GraticuleEast, 1);
    EXPECT_EQ(Control<QSpinBox>(f, "WDeg1")->value(), 340);
    EXPECT_EQ(f.seCentre->value(), 330);
    EXPECT_TRUE(f.findChild<QLineEdit*>("WHemi1")->isHidden());

    Control<QSpinBox>(f, "EDeg1")->setValue(270);
    f.seCentre->setValue(200);
    // Back to -180 to 180, values above 180 lose 360: 270 becomes -90, shown as 90 W, and 200
    // becomes -160.
    f.rgDisplayRange->SetItemIndex(1);
    EXPECT_EQ(CurrentChart->GraticuleEast, 0);
    EXPECT_EQ(Control<QSpinBox>(f, "EDeg1")->value(), 90);
    EXPECT_EQ(Control<QLineEdit>(f, "EHemi1")->text(), "W");
    EXPECT_EQ(f.seCentre->value(), -160);
}

TEST_F(SelectFrmTest, PolarHidesTheLongitudeRowsAndGroupedIceHasTwoRows)
{
    TSelectFrm& f = Open();
    f.ProjectionButtons[2]->click();
    EXPECT_EQ(CurrentChart->Projection, 3);
    EXPECT_TRUE(f.seCentre->isEnabled());
    EXPECT_TRUE(Control<QSpinBox>(f, "WDeg1")->isHidden());
    EXPECT_TRUE(Control<QSpinBox>(f, "EDeg1")->isHidden());
    f.ProjectionButtons[1]->click();
    EXPECT_EQ(CurrentChart->Projection, 2);
    EXPECT_FALSE(Control<QSpinBox>(f, "WDeg1")->isHidden());

    f.rgIce->SetItemIndex(1);
    EXPECT_EQ(CurrentChart->SeparateIceCodes, 0);
    const QWidget* first = Control<QWidget>(f, "p22010Col");
    // The first panel's top plus 4, two rows each one pixel higher than a panel, and half a panel
    // below. A panel 20 high at y 30 would give 30 + 4 + 42 + 10 = 86.
    EXPECT_EQ(f.gbIce->height(), first->y() + 4 + (first->height() + 1) * 2 + first->height() / 2);
    EXPECT_TRUE(Control<QLabel>(f, "lbl22010")->isHidden());
    EXPECT_FALSE(Control<QLabel>(f, "lblGroup1")->isHidden());
    EXPECT_TRUE(Control<QLabel>(f, "lblGroup1")->text().startsWith("coast/ice grounding"));
}

TEST_F(SelectFrmTest, WithoutAnAreaTheLocalPaletteShowsTheNotice)
{
    CurrentChart->Area = std::make_unique<tAreaDefObj>(0.0, 0.0, 0.0, 0.0);
    TSelectFrm& f = Open();
    EXPECT_TRUE(f.lblLocalDepths->isHidden());
    f.DrawLocalPalette(1);
    EXPECT_TRUE(f.lblLocalDepths->isHidden());
}

TEST_F(SelectFrmTest, LeavingTheAreaGroupStoresItButNotOnceCancelled)
{
    TSelectFrm& f = Open();
    f.show();
    Control<QSpinBox>(f, "NDeg1")->setValue(20);
    // Emits the application's focus signal by hand, from an area field to a button outside the
    // group, so the result does not depend on the window manager.
    emit qApp->focusChanged(f.AreaRows[0].Deg, f.OKBtn);
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 20);

    Control<QSpinBox>(f, "NDeg1")->setValue(30);
    f.reject(); // Escape
    // The rejected dialog still exists here and can receive the signal. The pending 30 must not be
    // stored over the restored bound, which is the fixture's 10 and not the 20 stored earlier.
    emit qApp->focusChanged(f.AreaRows[0].Deg, nullptr);
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 10);
}

TEST_F(SelectFrmTest, KeyFilters)
{
    TSelectFrm& f = Open();
    f.show();
    QLineEdit* north = Control<QLineEdit>(f, "NHemi1");
    ASSERT_EQ(north->text(), "N");
    Key(north, Qt::Key_X, "x");
    EXPECT_EQ(north->text(), "N");
    // An accepted letter replaces the old one and is put in capitals.
    Key(north, Qt::Key_S, "s");
    EXPECT_EQ(north->text(), "S");
    Key(north, Qt::Key_S, "S");
    EXPECT_EQ(north->text(), "S");
    Key(north, Qt::Key_Up);
    EXPECT_EQ(north->text(), "N");

    f.seCentre->setValue(12);
    Key(f.seCentre, Qt::Key_Minus, "-");
    Key(f.seCentre, Qt::Key_Backspace, "\b");
    EXPECT_EQ(f.seCentre->value(), 12);
}

TEST_F(SelectFrmTest, ATypedBadNumberIsRefusedWithItsMessageAndKeepsTheFocus)
{
    TSelectFrm& f = Open();
    // The fields have to be on the current page and the window active, because this test relies on
    // real focus changes.
    f.PageControl1->setCurrentWidget(f.tsArea);
    f.DPanel1Click(&f); // decimal degrees
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* north = Control<QLineEdit>(f, "NEdit1");
    auto* south = Control<QLineEdit>(f, "SEdit1");
    messages.Texts.clear();
    QTest::mouseClick(north, Qt::LeftButton);
    ASSERT_TRUE(north->hasFocus());
    north->selectAll();
    QTest::keyClicks(north, "12x");
    QTest::mouseClick(south, Qt::LeftButton); // the next field

    // Message and returning focus may come after the click has been handled, so both are waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Texts.empty() && north->hasFocus(); }, 5000));
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"'12x' is not a valid floating point value"});
    EXPECT_EQ(north->text(), "12x");
    EXPECT_EQ(CurrentChart->Area->GetNorth(), 10) << "the area keeps its bound";

    // OK clicked from the refused edit: the one message, and the dialog stays open.
    messages.Texts.clear();
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Texts.empty() && north->hasFocus(); }, 5000));
    // Lets any queued second message arrive before exactly one is required.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"'12x' is not a valid floating point value"});
    EXPECT_TRUE(f.isVisible());

    // A good number then goes through.
    north->selectAll();
    QTest::keyClicks(north, "12.5");
    QTest::mouseClick(south, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return south->hasFocus(); }, 5000));
    EXPECT_EQ(Control<QSpinBox>(f, "NDeg1")->value(), 12);
    EXPECT_EQ(Control<QSpinBox>(f, "NMin1")->value(), 30);
    // Still the one message from the OK click: the good number added none.
    EXPECT_EQ(messages.Texts.size(), 1u);
}
