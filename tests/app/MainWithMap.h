#pragma once
// A started main window with a map window over a small grid, for the tests of the
// map commands. Closing the main window at the end frees both.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "ProgramTree.h"
#include "app/MainForm.h"
#include "core/uProjection.h"
#include "data/GridFixture.h"
#include "mapview/frmMap.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

namespace torva::test {

class MainWithMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", GridSpec{});
        window_ = std::make_unique<TMainFrm>();
        window_->FormCreate(window_.get(), {});
        // The map has no area yet: the tests that need a projection make their own.
        delete CurrentProjection;
        CurrentProjection = nullptr;
        MapFrm = new TMapFrm(window_.get());
    }
    void TearDown() override
    {
        window_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_.reset();
    }

    TempSettings settings_;
    MessageRecorder messages_;
    ProgramTree tree_;
    std::unique_ptr<TMainFrm> window_;
};

} // namespace torva::test
