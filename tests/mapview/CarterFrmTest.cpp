/*
 * Tests the dialog that asks for a depth and whether it is corrected, and the two functions that
 * connect it with the map window. The values live in the global CarterObj: the dialog opens with
 * them, its OK button checks the text, and CarterMapClick stores the input back once the dialog is
 * accepted. ShowCarterCorrection then turns the stored depth into the caption of the map. Dialog
 * tests need only CarterObj, while the tool tests also need the chart, projection and form list
 * behind a map window. TCarterFrm::ShowModal is a replaceable function, so a test can fill in and
 * close the dialog without a user.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/ChartTestSupport.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "data/uCarter.h"
#include "mapview/CarterTool.h"
#include "mapview/frmCarter.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

class CarterFrmTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with a fresh object, made before any dialog because the dialog takes
        // its first contents from it.
        CarterObj = new tCarterObj;
        // The function is static and outlives the test. It has to be put back, since a test's own
        // version may refer to local variables that are gone by then.
        defaultShowModal_ = TCarterFrm::ShowModal;
    }
    void TearDown() override
    {
        TCarterFrm::ShowModal = defaultShowModal_;
        delete CarterObj;
    }
    std::function<int(TCarterFrm&)> defaultShowModal_;
};

// A map window over the whole world, for the tool functions.
class CarterToolTest : public CarterFrmTest {
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so CarterObj exists for as long as the
        // map window does.
        CarterFrmTest::SetUp();
        InstallMenuItems(&menu_);
        store_ = std::make_unique<tRegObj>();
        RegObj = store_.get();
        chart_ = std::make_unique<tChartObj>(depths_.path);
        CurrentChart = chart_.get();
        chart_->Projection = 1;
        chart_->Area = std::make_unique<tAreaDefObj>(-180, -90, 180, 90);
        forms_ = std::make_unique<tFormListClass>();
        FormListObj = forms_.get();
        projection_ = std::make_unique<tRectProjObj>();
        CurrentProjection = projection_.get();
        // The links are static and could carry over from another test, so they are emptied before
        // the window is made and again after it is gone.
        TMapFrm::Links = {};
        map_ = std::make_unique<TMapFrm>();
    }
    void TearDown() override
    {
        // Runs against the order of SetUp: the window goes first, while the objects behind it
        // still exist, and each global pointer is cleared before its object is freed.
        map_.reset();
        TMapFrm::Links = {};
        CurrentProjection = nullptr;
        projection_.reset();
        FormListObj = nullptr;
        forms_.reset();
        CurrentChart = nullptr;
        chart_.reset();
        RegObj = nullptr;
        store_.reset();
        InstallMenuItems(nullptr);
        CarterFrmTest::TearDown();
    }

    // These members are built before SetUp runs and destroyed after TearDown, so settings, screen
    // and depth file are there for everything created in between.
    test::TempSettings settings_;
    test::StandardScreen screen_;
    test::ChartDepthFile depths_;
    InMemoryMenuItems menu_;
    std::unique_ptr<tRegObj> store_;
    std::unique_ptr<tChartObj> chart_;
    std::unique_ptr<tFormListClass> forms_;
    std::unique_ptr<tProjectionObj> projection_;
    std::unique_ptr<TMapFrm> map_;
};

} // namespace

TEST_F(CarterFrmTest, FirstUseShowsBlanksAndUncorrected)
{
    TCarterFrm form;
    EXPECT_EQ(form.windowTitle(), "Carter's Tables Dialog");
    EXPECT_EQ(form.size(), QSize(207, 199));
    // A new object holds no entered depth, which shows as five blanks and not as 0.
    EXPECT_EQ(form.medDepth->text(), "     ");
    EXPECT_EQ(form.medDepth->maxLength(), 5);
    EXPECT_TRUE(form.rbUnCorrected->isChecked());
    EXPECT_FALSE(form.rbCorrected->isChecked());
    EXPECT_EQ(form.OKBtn->text(), "&Ok");
    EXPECT_EQ(form.CancelBtn->text(), "&Cancel");
    EXPECT_EQ(form.lblDepth->text(), "Depth (m)");
}

TEST_F(CarterFrmTest, TypedDigitsFillTheFiveBlankPlaces)
{
    struct Case {
        int32_t entered;
        int cursor; // -1: as the dialog opens
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {NoEnteredDepth, -1, "3200", "3200"}, // the first key replaces the whole text
        {3200, -1, "41", "41"},
        {NoEnteredDepth, 5, "45", "   45"}, // at the end: the value moves left over blanks
        {NoEnteredDepth, 0, "12", "12   "}, // inside: each digit overwrites its place
        {3200, 1, "4", " 4200"},
    };
    for (const Case& c : cases) {
        // Has to be set before the form is built, as its constructor fills the field.
        CarterObj->EnteredDepth = c.entered;
        TCarterFrm form;
        if (c.cursor >= 0)
            form.medDepth->setCursorPosition(c.cursor);
        QTest::keyClicks(form.medDepth, c.typed);
        EXPECT_EQ(form.medDepth->text().toStdString(), c.text) << c.typed;
    }
}

TEST_F(CarterFrmTest, ReopeningShowsTheEnteredCorrectedDepth)
{
    CarterObj->EnteredDepth = 3200;
    CarterObj->EnteredIsCorrected = 1;
    TCarterFrm form;
    // The number is set to the right in the five places, so four digits get one blank in front.
    EXPECT_EQ(form.medDepth->text(), " 3200");
    EXPECT_TRUE(form.rbCorrected->isChecked());
    EXPECT_FALSE(form.rbUnCorrected->isChecked());

    form.rbUnCorrected->click();
    EXPECT_TRUE(form.rbUnCorrected->isChecked());
    EXPECT_FALSE(form.rbCorrected->isChecked());
}

TEST_F(CarterFrmTest, CentredOverItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 50, 400, 300);
    TCarterFrm form(&owner);
    // The halves of the 207 by 199 dialog are cut to 103 and 99. The owner's centre is at (300,
    // 200), so the dialog starts at (197, 101).
    EXPECT_EQ(form.pos(), QPoint(100 + 200 - 103, 50 + 150 - 99));
}

TEST_F(CarterFrmTest, OkAcceptsOnlyDepthsOfSixteenBits)
{
    const struct {
        const char* text;
        // The limit is that of an unsigned 16-bit number, 65535. Blanks around the digits are
        // allowed, but a blank between them or no digit at all is refused.
        bool accepted;
    } cases[] = {{"     ", false}, {"", false}, {" 3200", true}, {"0", true},
                 {"65535", true}, {"65536", false}, {"3 2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::MessageRecorder rec;
        TCarterFrm form;
        form.medDepth->setText(c.text);
        form.OKBtn->click();
        // The result of a new QDialog is 0, the same as Rejected, so a refused OK leaves it as not
        // accepted.
        EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(rec.Texts, c.accepted ? std::vector<std::string>{}
                                        : std::vector<std::string>{"Invalid Depth input"});
        // The text stays as typed.
        EXPECT_EQ(form.medDepth->text(), c.text);
    }
    EXPECT_EQ(CarterDepthFromText("  250"), 250);
    EXPECT_EQ(CarterDepthFromText("250  "), 250);
    // No value is returned for bad text, which keeps it apart from a valid depth of 0.
    EXPECT_EQ(CarterDepthFromText("-1"), std::nullopt);
}

TEST_F(CarterToolTest, ClickStoresTheDialogsValuesAfterOk)
{
    TCarterFrm* seen = nullptr;
    // Takes the place of the modal run: it fills in the dialog, presses OK and returns the result,
    // on which CarterMapClick decides whether to store.
    TCarterFrm::ShowModal = [&](TCarterFrm& form) {
        // The global CarterFrm must point to the open dialog during the call; the copy also shows
        // afterwards that this function was run.
        seen = CarterFrm;
        EXPECT_EQ(form.parentWidget(), map_.get());
        form.medDepth->setText("  250");
        form.rbCorrected->click();
        form.OKBtn->click();
        return form.result();
    };
    CarterMapClick(*map_);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(CarterFrm, nullptr); // freed after it returns
    EXPECT_EQ(CarterObj->EnteredDepth, 250);
    EXPECT_EQ(CarterObj->EnteredIsCorrected, 1);

    // Cancel changes nothing.
    TCarterFrm::ShowModal = [](TCarterFrm& form) {
        // 999 would be a valid depth, so only the Cancel button keeps it from being stored.
        form.medDepth->setText("  999");
        form.rbUnCorrected->click();
        form.CancelBtn->click();
        return form.result();
    };
    CarterMapClick(*map_);
    EXPECT_EQ(CarterObj->EnteredDepth, 250);
    EXPECT_EQ(CarterObj->EnteredIsCorrected, 1);
}

TEST_F(CarterToolTest, ReadoutGoesIntoTheMapCaption)
{
    // Tables not loaded: every position is outside the areas.
    CarterObj->EnteredDepth = 1200;
    // The depth of 1200 appears as the uncorrected one; the corrected depth and the area number
    // both read -999, as no area is found for the position.
    ShowCarterCorrection(*map_, 10.5, 20.5);
    EXPECT_EQ(map_->windowTitle(),
              "Uncorrected depth =  1200m     Corrected depth =  -999m     Area number = -999");

    delete CarterObj;
    map_->setWindowTitle("kept");
    ShowCarterCorrection(*map_, 10.5, 20.5);
    EXPECT_EQ(map_->windowTitle(), "kept");
}
