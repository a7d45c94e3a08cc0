/*
 * Checks how tWindowDefObj loads a window placement, converts between outer and client sizes, and
 * writes changes back when it is destroyed. It reaches the store through the global RegObj, so
 * that must be set before a definition is loaded and stay valid until it has gone. The last test
 * covers SetWindowAlpha and needs no store.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "core/uRegistry.h"
#include "core/uWindow.h"
#include "platform/RunError.h"
#include "platform/Settings.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

struct StoreFixture : ::testing::Test {
    test::TempSettings settings;
    test::StandardScreen screen;
    std::unique_ptr<tRegObj> store;
    // The store is created here, after the temporary settings and the screen are in place as
    // members.
    void SetUp() override
    {
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
    }
    void TearDown() override
    {
        // Cleared before the store is freed, so the global never points at a destroyed object.
        RegObj = nullptr;
        store.reset();
    }
    void Store(const std::string& name, const std::string& value)
    {
        SettingsKey key;
        key->Write("Window", name, value);
    }
    std::string Stored(const std::string& name)
    {
        SettingsKey key;
        // An absent entry and an empty one both come back as empty text.
        return key->Read("Window", name).value_or("");
    }
};

} // namespace

TEST_F(StoreFixture, ClientSizeRoundTrips)
{
    tWindowDefObj def("Key");
    def.SetClientHeight(400);
    // The outer height adds 6 for the frame and 19 for the caption, giving 425; the width adds
    // only the 6.
    EXPECT_EQ(def.GetHeight(), 400 + 6 + 19);
    EXPECT_EQ(def.GetClientHeight(), 400);
    def.SetClientWidth(800);
    EXPECT_EQ(def.GetWidth(), 806);
    EXPECT_EQ(def.GetClientWidth(), 800);
    // 65535 + 6 no longer fits in 16 bits.
    EXPECT_THROW(def.SetClientWidth(65535), ERangeError);
    def.SetWidth(4);
    // An outer width of 4 less the frame's 6 would be negative, so the getter throws instead of
    // wrapping round.
    EXPECT_THROW(def.GetClientWidth(), ERangeError);
}

TEST_F(StoreFixture, DefaultPlacementAndWriteBack)
{
    {
        // The inner scope matters: the write-back happens when def is destroyed, before the store
        // is checked below.
        tWindowDefObj def("Map");
        def.Load();
        EXPECT_EQ(def.GetLeft(), 0);
        EXPECT_EQ(def.GetTop(), 60);
        EXPECT_EQ(def.GetWidth(), 640);
        EXPECT_EQ(def.GetHeight(), (994 - 60) / 2);
        EXPECT_FALSE(def.StoredPlace());
    }
    // Closing at the default placement writes nothing.
    EXPECT_EQ(Stored("MapXPos"), "");
    {
        tWindowDefObj def("Map");
        def.Load();
        def.SetLeft(100);
        // Stored as the outer height, 300 + 6 + 19 = 325.
        def.SetClientHeight(300);
    }
    EXPECT_EQ(Stored("MapXPos"), "100");
    EXPECT_EQ(Stored("MapHeight"), "325");
    tWindowDefObj def("Map");
    def.Load();
    EXPECT_TRUE(def.StoredPlace());
}

TEST_F(StoreFixture, UnusablePlacementsFallBack)
{
    // A size below the frame gives the default placement.
    Store("KeyXPos", "300");
    // 5 is less than the frame's 6, so the whole placement is dropped, including the usable left
    // edge of 300.
    Store("KeyWidth", "5");
    {
        tWindowDefObj def("Key");
        def.Load();
        EXPECT_EQ(def.GetLeft(), 0);
        EXPECT_EQ(def.GetWidth(), 640);
        EXPECT_FALSE(def.StoredPlace());
    }
    // A size beyond 16 bits or negative reads as the default size.
    Store("ProfileWidth", "70000");
    Store("ProfileHeight", "-20");
    {
        tWindowDefObj def("Profile");
        def.Load();
        // Here only the sizes fall back: 640, and (994 - 60) / 2 = 467.
        EXPECT_EQ(def.GetWidth(), 640);
        EXPECT_EQ(def.GetHeight(), 467);
    }
    // A place off the screen is read as stored: the window comes onto the screen once
    // it knows the size it opens at (OnWorkAreaTest).
    Store("MemoXPos", "5000");
    Store("MemoYPos", "-900");
    Store("MemoWidth", "300");
    Store("MemoHeight", "200");
    {
        tWindowDefObj def("Memo");
        def.Load();
        EXPECT_EQ(def.GetLeft(), 5000);
        EXPECT_EQ(def.GetTop(), -900);
        EXPECT_EQ(def.GetWidth(), 300);
        EXPECT_TRUE(def.StoredPlace());
    }
    // So is a place partly on it.
    Store("MagnifyXPos", "1200");
    Store("MagnifyYPos", "900");
    Store("MagnifyWidth", "300");
    Store("MagnifyHeight", "200");
    tWindowDefObj def("Magnify");
    def.Load();
    EXPECT_EQ(def.GetLeft(), 1200);
    EXPECT_EQ(def.GetTop(), 900);
}

TEST(WindowAlpha, WithoutTranslucencyTheWindowIsUnchanged)
{
    QWidget w;
    SetWindowAlpha(&w, 128);
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);
    // A null window must be accepted; the test passes if the call returns.
    SetWindowAlpha(nullptr, 10);
}
