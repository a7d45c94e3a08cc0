/*
 * Shows the notice, waits until its window is gone and then marks the current chart as warned. The
 * waiting goes through a replaceable function, so another one can stand in for the modal loop.
 * Since the window may delete itself meanwhile, it is held by guarded pointers that turn null when
 * that happens.
 */
#include "app/TracklineWarning.h"

#include <QEventLoop>
#include <QPointer>

#include <string>
#include <vector>

#include "core/uChart.h"
#include "mapview/uMemoFrm.h"

namespace torva {

void RunTracklineWarningModal(TMemoFrm& Window)
{
    QPointer<TMemoFrm> window(&Window);
    QEventLoop loop;
    // The loop ends when the window is destroyed, not when it is merely hidden.
    QObject::connect(&Window, &QObject::destroyed, &loop, &QEventLoop::quit);
    Window.setWindowModality(Qt::ApplicationModal);
    Window.show();
    // If the window were destroyed during show, its signal would have come before the loop ran,
    // and exec would wait forever.
    if (window)
        loop.exec();
}

std::function<void(TMemoFrm&)> RunTracklineWarning = RunTracklineWarningModal;

void ShowTracklineWarning(QWidget* Owner)
{
    // The window frees itself when closed.
    QPointer<TMemoFrm> window = new TMemoFrm(Owner);
    window->setWindowFlags(Qt::Dialog);
    window->setWindowTitle("IHO DCDB Trackline Data : Warning");
    window->Clear();
    const std::vector<std::string> lines = {
        "",
        "The IHO DCDB trackline information is supplied solely for the purpose of indicating the coverage of "
        "digital bathymetric data available from that source. The IHO DCDB data were not used in the "
        "compilation of either of the bathymetric contour datasets supplied (TORVA or IBCM), and should not, "
        "therefore, be used as any indication of the confidence that may be placed in contours for a given area.",
        "",
        "The TORVA tracklines represent the data coverage available for the compilation of the bathymetric "
        "contours of the TORVA charts. No digital trackline control is available for the IBCM dataset.",
        "",
        "You will not be shown this dialog again. Close this window to continue."};
    window->SetLines(lines);
    window->AddCloseButton();
    try {
        RunTracklineWarning(*window);
    } catch (...) {
        // After a normal close the pointer is null and the delete does nothing; otherwise it frees
        // the window that is still open.
        delete window.data();
        throw;
    }
    delete window.data();
    // Reached only without an exception, so a failed run leaves the chart unmarked.
    if (CurrentChart)
        CurrentChart->TracklineWarningShown = 1;
}

} // namespace torva
