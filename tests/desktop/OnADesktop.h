#pragma once
// The atlas's main window with a map on a desktop with a window manager: the menus are
// reached as MenuDriver does, the map is clicked and the windows are closed, moved and
// activated through the X server and the window manager, and what the window manager
// reports is read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <fstream>

#include <functional>
#include <memory>
#include <optional>

#include "tests/app/ChartRoad.h"
#include "tests/app/MenuDriver.h"
#include "ProgramSync.h"
#include "XDesktop.h"
#include "mapview/frmMap.h"

namespace torva::test {

class OnADesktop : public ChartRoad {
protected:
    // The first activation's chart dialog answered with a map of the Atlantic, framed by
    // the window manager (unless mapAtStart_ is cleared).
    void SetUp() override
    {
        ChartRoad::SetUp();
        if (!mapAtStart_) {
            window_->show();
            menu_ = std::make_unique<MenuDriver>(*window_);
            return;
        }
        OpenMap(60, -60, -90, 90);
        window_->show();
        menu_ = std::make_unique<MenuDriver>(*window_);
        ASSERT_TRUE(Settled([] { return MapFrm != nullptr && MapFrm->isVisible(); }));
        ASSERT_TRUE(Settled([this] { return desktop_.Frame(Id(MapFrm)).has_value(); }));
    }
    void TearDown() override
    {
        menu_.reset();
        ChartRoad::TearDown();
    }

    // The window's X id, without making it (or its siblings) native as winId() would.
    static XDesktop::Window Id(const QWidget* Window)
    {
        return Window != nullptr ? XDesktop::Window(Window->internalWinId()) : 0;
    }

    // The window's frame as the window manager shows it, once the window knows of its
    // client area there. (Qt learns of a frame's new borders only at the next
    // configure event, which may not come: its frame is not compared.)
    std::optional<QRect> Placed(const QWidget* Window) const
    {
        const std::optional<QRect> frame = desktop_.Frame(Id(Window));
        if (Window == nullptr || !frame || Window->geometry() != desktop_.ClientArea(Id(Window)))
            return std::nullopt;
        return frame;
    }

    // True once Condition holds and still holds when the program has handled all that
    // the test sent it and the window manager all that came before, the program's own
    // requests included; waits up to a minute a step, so that a slow machine passes.
    bool Settled(const std::function<bool()>& Condition)
    {
        return QTest::qWaitFor(Condition, 60000) && sync_.Sync(Id(window_.get())) &&
               QTest::qWaitFor(Condition, 60000);
    }

    // The first document of the Info menu (Info > Gridded Data Export Formats): Lines
    // short lines.
    void WriteExportFormats(int Lines) const
    {
        QDir().mkpath(QString::fromStdString(program_ + "ASCIIDOC"));
        std::ofstream doc(program_ + "ASCIIDOC/GEXPORT.TXT", std::ios::binary);
        for (int line = 1; line <= Lines; ++line)
            doc << "Gridded data export, line " << line << "\r\n";
    }

    // The first activation's chart dialog is answered for the Atlantic map; a fixture
    // that clears this before SetUp answers that dialog itself, on the desktop.
    bool mapAtStart_ = true;
    XDesktop desktop_;
    ProgramSync sync_{desktop_};
    std::unique_ptr<MenuDriver> menu_;
};

} // namespace torva::test
