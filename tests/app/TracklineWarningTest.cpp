// The IHO DCDB warning as the user meets it: Select > Supplementary Data > Trackline
// Source > IHO DCDB shows it, and the user closes it by its button or by Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include "ShownChartRoad.h"
#include "app/TracklineWarning.h"
#include "core/uChart.h"
#include "mapview/uMemoFrm.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

constexpr const char* WarningCaption = "IHO DCDB Trackline Data : Warning";

class TracklineWarningWindow : public ShownChartRoad {
protected:
    void SetUp() override
    {
        ShownChartRoad::SetUp();
        RunTracklineWarning = RunTracklineWarningModal;
    }
    // Runs `Act` on the warning window as soon as it shows (the menu command waits
    // in the window's own loop meanwhile).
    void WhenWarningShows(std::function<void(TMemoFrm&)> Act)
    {
        auto* timer = new QTimer(window_.get());
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, Act] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* memo = qobject_cast<TMemoFrm*>(w);
                if (memo && memo->isVisible() && memo->windowTitle() == WarningCaption) {
                    timer->stop();
                    timer->deleteLater();
                    Act(*memo);
                    return;
                }
            }
        });
        timer->start();
    }
};

TEST_F(TracklineWarningWindow, ClosesByItsButtonAndByEscape)
{
    const struct {
        const char* Way;
        std::function<void(TMemoFrm&)> Close;
    } ways[] = {
        {"button", [](TMemoFrm& w) { QTest::mouseClick(w.CloseButton, Qt::LeftButton); }},
        {"Escape", [](TMemoFrm& w) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        CurrentChart->TracklineWarningShown = 0;
        ASSERT_TRUE(menu_->Click({"Select1", "SelectSupplementaryData", "Source1", "TorvaTracklines1"}));
        QPointer<TMemoFrm> shown;
        bool buttonOnScreen = false;
        bool closedByUser = false;
        WhenWarningShows([&](TMemoFrm& w) {
            shown = &w;
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w, 2000);
            // The button is drawn below the text, not hidden by it.
            const QImage screen = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage button =
                w.CloseButton ? w.CloseButton->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
            buttonOnScreen = w.CloseButton && w.CloseButton->isVisible() &&
                             !w.Memo1->geometry().intersects(w.CloseButton->geometry()) &&
                             screen.copy(w.CloseButton->geometry()) == button;
            way.Close(w);
            closedByUser = !w.isVisible();
            if (!closedByUser)
                w.close(); // the test goes on
        });
        ASSERT_TRUE(menu_->Click({"Select1", "SelectSupplementaryData", "Source1", "GeodasTracklines1"}));
        EXPECT_TRUE(buttonOnScreen);
        EXPECT_TRUE(closedByUser);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull()) << "the window is closed and gone";
        EXPECT_EQ(CurrentChart->TracklineWarningShown, 1);
        EXPECT_TRUE(MenuItems().Checked("GeodasTracklines1"));
    }
}

} // namespace
} // namespace torva
