#pragma once
// The chart dialog worked by a user while it runs modally: each step waits until the
// screen is ready for it, then acts on the dialog (mouse clicks, typed keys).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "mapview/frmMap.h"

namespace torva::test {

// One step of a user working the chart dialog: taken once the screen is Ready.
struct TUserStep {
    std::function<bool(TSelectFrm&)> Ready;
    std::function<void(TSelectFrm&)> Act;
};

// The common condition: the dialog on screen.
inline bool DialogShown(TSelectFrm& Dialog)
{
    return Dialog.isVisible();
}

// The next chart dialogs run modally as the program runs them, worked step by step;
// Taken counts the steps taken. A step that never comes ends the dialog after 10 s
// (the pick's map when the dialog is hidden for one): the test fails, the run goes on.
// The caller puts ExecuteChartDialog back (CloseMainWindow does).
inline void AnswerChartDialog(std::vector<TUserStep> Steps, int& Taken)
{
    Taken = 0;
    ExecuteChartDialog = [Steps, &Taken](TSelectFrm& Dialog) {
        auto* user = new QTimer(&Dialog);
        user->setInterval(20);
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        QObject::connect(user, &QTimer::timeout, &Dialog, [&Dialog, &Taken, Steps, user, waited] {
            if (waited->elapsed() > 10000) {
                user->stop();
                if (MapFrm != nullptr && !Dialog.isVisible())
                    MapFrm->close();
                else
                    Dialog.reject();
            } else if (Taken < int(Steps.size()) && Steps[size_t(Taken)].Ready(Dialog)) {
                ++Taken;
                Steps[size_t(Taken - 1)].Act(Dialog);
            }
        });
        user->start();
        return RunChartDialogModal(Dialog);
    };
}

} // namespace torva::test
