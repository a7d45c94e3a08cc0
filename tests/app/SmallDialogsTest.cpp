// The overlap, band-width, central-longitude and temporary-directory dialogs.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "DialogAnswer.h"
#include "app/SpinEdit.h"
#include "app/frmAdjacent.h"
#include "app/frmCentreLon.h"
#include "app/frmDiscrete.h"
#include "app/frmTempDir.h"
#include "app/frmValueDialog.h"
#include "core/uChart.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedDialogs.h"
#include "tests/core/ChartTestSupport.h"

namespace torva {
namespace {

using test::DialogAnswer;

// Types `text` into the dialog's spin edit and presses OK.
int TypeAndOk(QDialog& d, const QString& text)
{
    // The cast to a reference throws std::bad_cast when another kind of dialog is running, so the
    // test fails instead of typing into the wrong window.
    auto& dialog = dynamic_cast<TValueDialog&>(d);
    dialog.Edit->SetText(text);
    // The handler is called directly, with no click. A refused text leaves the result at something
    // other than Accepted, which is how callers tell refusal from success.
    dialog.OKBtnClick();
    return dialog.result();
}

TEST(SmallDialogs, OverlapRefusesABadNumberAndCaptionsTheNewValue)
{
    test::MessageRecorder messages;
    IMenuItems& items = MenuItems();
    items.SetCaption("Overlap1", "&Overlap [ 10%]");
    int loaded = -1;
    bool stayed = false;
    DialogAnswer answer([&](QDialog& d) {
        auto& frm = dynamic_cast<TAdjacentFrm&>(d);
        // The starting value comes out of the menu caption: "[ 10%]" is loaded as 10. The caption
        // set above is the only source the test gives it.
        loaded = frm.seOverlap->value();
        EXPECT_EQ(frm.windowTitle(), "Percentage Dialog");
        // An empty field is no number: a message, and the dialog stays.
        TypeAndOk(d, "");
        stayed = frm.result() != QDialog::Accepted;
        return TypeAndOk(d, "5");
    });
    AskOverlap(nullptr);
    EXPECT_EQ(loaded, 10);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"'' is not a valid integer value"});
    // The number is padded to three places, so 5 gives two spaces and the digit while 100 fills
    // the field.
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [  5%]");

    // Above the range: clamped to 100.
    DialogAnswer high([](QDialog& d) { return TypeAndOk(d, "250"); });
    AskOverlap(nullptr);
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [100%]");

    // Cancel leaves the caption alone.
    DialogAnswer cancel([](QDialog&) { return int(QDialog::Rejected); });
    AskOverlap(nullptr);
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [100%]");
}

// The band is held to 1..5000, both when a width is loaded into the dialog and when one is typed.
TEST(SmallDialogs, BandWidthIsNeverZero)
{
    int loaded = -1;
    DialogAnswer ok([&](QDialog& d) {
        loaded = dynamic_cast<TDiscreteFrm&>(d).seBand->value();
        d.accept();
        return d.result();
    });
    EXPECT_EQ(AskDiscreteBand(nullptr, 0), std::optional<uint16_t>(1));
    // This has to be checked before the next call, because the same answer runs again there and
    // overwrites `loaded`.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(AskDiscreteBand(nullptr, 65535), std::optional<uint16_t>(5000));

    DialogAnswer typed([](QDialog& d) { return TypeAndOk(d, "0"); });
    EXPECT_EQ(AskDiscreteBand(nullptr, 200), std::optional<uint16_t>(1));

    DialogAnswer cancel([](QDialog&) { return int(QDialog::Rejected); });
    // Cancel gives no value at all, so the caller can tell it from the 200 it passed in.
    EXPECT_EQ(AskDiscreteBand(nullptr, 200), std::nullopt);
}

TEST(SmallDialogs, WiderLabelWidensPanelAndForm)
{
    FixedMainFrm plain;
    // The dialogs take their font from the installed main form while they are constructed.
    // `normal` is therefore built before FontValue changes and `wide` after it; setting the font
    // later would not compare two layouts.
    InstallMainFrm(&plain);
    TDiscreteFrm normal(nullptr);
    QFont bold = plain.FontValue;
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() * 2);
    plain.FontValue = bold;
    TDiscreteFrm wide(nullptr);
    // `plain` is a local, so it is uninstalled once both dialogs exist and before it goes out of
    // scope.
    InstallMainFrm(nullptr);

    EXPECT_TRUE(wide.Label1->font().bold());
    const int grow = wide.Label1->width() - normal.Label1->width();
    // With no growth the differences below would all be 0 and prove nothing, so the test stops
    // here.
    ASSERT_GT(grow, 0);
    // The gap left of the label is repeated on its right: margin + label width + margin.
    EXPECT_EQ(normal.seBand->x(), 2 * normal.Label1->x() + normal.Label1->width());
    EXPECT_EQ(wide.seBand->x() - normal.seBand->x(), grow);
    EXPECT_EQ(wide.Panel1->width() - normal.Panel1->width(), grow);
    EXPECT_EQ(wide.width() - normal.width(), grow);
}

TEST(SmallDialogs, CentreLongitudeKeepsToTheChartsRange)
{
    test::ChartDepthFile depths;
    tChartObj chart(depths.path);
    // CurrentChart is global and `chart` dies with this test, so the earlier pointer is kept to be
    // put back at the end.
    tChartObj* previous = CurrentChart;
    CurrentChart = &chart;
    struct Case {
        uint8_t East;
        int Typed, Left, Min, Max;
    };
    // A typed longitude is moved by a full turn into the range: 200 becomes 200 - 360 = -160, and
    // with East set -90 becomes 270. The ends stay as typed, so 180, -180 and 360 are not swapped
    // for their equals.
    const Case cases[] = {
        {0, 200, -160, -180, 180}, {0, 180, 180, -180, 180}, {0, -180, -180, -180, 180},
        {1, -90, 270, 0, 360},     {1, -10, 350, 0, 360},    {1, 360, 360, 0, 360},
    };
    for (const Case& c : cases) {
        chart.GraticuleEast = c.East;
        // A new form for each case, since the limits depend on the GraticuleEast set just before.
        TCentreLonFrm frm(nullptr);
        EXPECT_EQ(frm.seCentreLon->MinValue(), c.Min);
        EXPECT_EQ(frm.seCentreLon->MaxValue(), c.Max);
        frm.seCentreLon->SetText(QString::number(c.Typed));
        ASSERT_TRUE(frm.seCentreLon->Exit());
        EXPECT_EQ(frm.seCentreLon->value(), c.Left) << c.Typed;
    }
    CurrentChart = previous;
}

TEST(SmallDialogs, TempDirectoryAsksForAnExistingDirectory)
{
    test::MessageRecorder messages;
    test::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    dialogs.FileName = dir.path().toStdString();
    DialogAnswer answer([&](QDialog& d) {
        auto& frm = dynamic_cast<TTempDirFrm&>(d);
        EXPECT_EQ(frm.windowTitle(), "Windows Temp Directory Dialog");
        // The first OK meets a folder that does not exist and is refused with a message. Browse
        // then puts the scripted folder into the field, and the second OK is accepted.
        frm.Edit1->setText(dir.path() + "/missing");
        frm.OKBtnClick();
        EXPECT_NE(frm.result(), QDialog::Accepted);
        frm.BrowseBtn->click();
        EXPECT_TRUE(dialogs.LastFileDialog.ChooseFolder); // a folder, not a file
        frm.OKBtnClick();
        return frm.result();
    });
    EXPECT_EQ(AskTempDirectory(), std::optional<std::string>(dir.path().toStdString()));
    EXPECT_EQ(messages.Texts.size(), 1u);

    DialogAnswer cancel([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(AskTempDirectory(), std::nullopt);
}

} // namespace
} // namespace torva
