#pragma once
// The main window of a test started and closed as the program does it.
#include <QCoreApplication>

#include <memory>

#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "core/uProjection.h"

namespace torva::test {

// Creates the main window, makes it MainFrm and runs its start-up (FormCreate).
inline std::unique_ptr<TMainFrm> StartMainWindow()
{
    auto window = std::make_unique<TMainFrm>();
    MainFrm = window.get();
    window->FormCreate(window.get(), {});
    return window;
}

// Closes the main window (the ordered shut-down), deletes the windows it left for
// deletion and frees the projection; the chart dialog runs as in the program again.
inline void CloseMainWindow(std::unique_ptr<TMainFrm>& Window)
{
    ExecuteChartDialog = RunChartDialogModal;
    Window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window.reset();
    MainFrm = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete CurrentProjection;
    CurrentProjection = nullptr;
}

} // namespace torva::test
