#pragma once
// The chart road's shown main window with a map opened through Select > Chart
// Definition and brought to the front, so that the file menu offers its save and
// print commands.
#include <QTest>

#include "ShownChartRoad.h"

namespace torva {

class MapInFront : public ShownChartRoad {
protected:
    void OpenMapInFront(double North, double South, double West, double East)
    {
        AnswerOk(North, South, West, East);
        ASSERT_TRUE(menu_->Click({"Select1", "ChartDef"}));
        ASSERT_NE(MapFrm, nullptr);
        MapFrm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MapFrm, 5000)) << "the map did not come to the front";
        messages_.Texts.clear();
    }
};

} // namespace torva
