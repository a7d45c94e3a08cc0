// The main window's side of the key window: opening it over a map window, the
// redraw's and the map window's links, and the File commands on a front-most key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

#include "app/MainForm.h"
#include "core/ChartTestSupport.h"
#include "core/FormList.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "mapview/KeyDock.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMap.h"
#include "support/ScriptedDialogs.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

class KeyWindowCommands : public ::testing::Test {
protected:
    test::TempSettings settings;
    test::ChartDepthFile depthFile;
    test::StandardScreen screen;
    tFormListClass* forms = nullptr;
    std::unique_ptr<TMainFrm> window;

    // The main window frees the store, the chart and the window list when it closes.
    void SetUp() override
    {
        RegObj = new tRegObj;
        RegObj->DepthFile = depthFile.path;
        CurrentChart = new tChartObj;
        CurrentChart->GridDataDisplay = 1;
        CurrentChart->DepthRange->SetMaxDepth(3000);
        forms = FormListObj = new tFormListClass;
        GridMaxDepth = [](bool) -> uint16_t { return 3000; };
        window = std::make_unique<TMainFrm>();
    }
    void TearDown() override
    {
        CloseKeyWindow();
        if (MapFrm)
            MapFrm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        ResetMapLayers();
        TMapFrm::Links = {};
        GridMaxDepth = nullptr;
    }

    void OpenMap() { MapFrm = new TMapFrm(window.get()); }
};

TEST_F(KeyWindowCommands, ShowKeyWindowNeedsAMapAndReplacesTheOpenKey)
{
    window->ShowKeyWindow();
    EXPECT_EQ(KeyDockFrm, nullptr);

    OpenMap();
    window->ShowKeyWindow();
    ASSERT_NE(KeyDockFrm, nullptr);
    EXPECT_EQ(KeyDockFrm->parentWidget(), MapFrm);
    EXPECT_GT(KeyDockFrm->KeyImage->Picture().height(), 400);
    QPointer<TKeyDockFrm> first(KeyDockFrm);
    window->ShowKeyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(KeyDockFrm, nullptr);
}

TEST_F(KeyWindowCommands, RedrawAndMapWindowLinks)
{
    OpenMap();
    window->LinkKeyWindow();
    ASSERT_TRUE(MapLayers().ShowKeyWindow);
    MapLayers().ShowKeyWindow();
    ASSERT_NE(KeyDockFrm, nullptr);
    TMapFrm::Links.CloseKeyWindow();
    EXPECT_EQ(KeyDockFrm, nullptr);
    // A link left behind by a destroyed main window opens nothing.
    window.reset();
    MapFrm = nullptr;
    MapLayers().ShowKeyWindow();
    EXPECT_EQ(KeyDockFrm, nullptr);
}

TEST_F(KeyWindowCommands, FileCommandsActOnTheFrontMostKey)
{
    OpenMap();
    window->ShowKeyWindow();
    ASSERT_NE(KeyDockFrm, nullptr);
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    dialogs.FileName = dir.filePath("key.bmp").toStdString();

    // The map in front: Save As is the map's, not the key's.
    forms->SetFormState(KeyFormSlot, 1);
    forms->SetFormState(MapFormSlot, 1);
    dialogs.Answer = false;
    window->SaveAs1Click(nullptr);
    EXPECT_EQ(dialogs.LastFileDialog.Title, "Save Map As");
    dialogs.Answer = true;

    forms->SetFormState(KeyFormSlot, 1);
    window->SaveAs1Click(nullptr);
    EXPECT_FALSE(QImage(dir.filePath("key.bmp")).isNull());

    QApplication::clipboard()->clear();
    window->CopyToClipboard1Click(nullptr);
    EXPECT_EQ(QApplication::clipboard()->image().size(), KeyDockFrm->KeyImage->Picture().size());

    // Cancel in the print dialog prints nothing.
    dialogs.Answer = false;
    dialogs.Shown.clear();
    window->Print1Click(nullptr);
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"Print"});
}

} // namespace
} // namespace torva
