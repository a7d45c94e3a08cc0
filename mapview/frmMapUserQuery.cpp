/*
 * Answers a click with the nearest point of a user's file: tUserDataLayer finds the position and
 * label, and ShowQueryPanel displays them.
 */
#include "mapview/frmMapUserQuery.h"

#include <QFont>
#include <QPoint>
#include <string>

#include "core/uUserData.h"
#include "data/uUserDataLayer.h"
#include "mapview/frmMap.h"
#include "platform/Canvas.h"
#include "platform/RunError.h"

namespace torva {

void QueryUserData(TMapFrm& Map, int Slot)
{
    if (Slot < 1 || Slot > 10)
        throw ERangeError();
    tUserData* data = UserDataFiles[size_t(Slot)].get();
    if (data == nullptr || data->FileName.empty())
        return;
    QPoint at;
    std::string label;
    if (!tUserDataLayer(*data).NearestOnMap(Map.MousePoint, at, label))
        return;
    const TCanvas* canvas = Map.MapImageCanvas();
    // The label takes the map canvas's font, or the window's own while there is no canvas.
    const QFont font = canvas != nullptr ? canvas->Font() : Map.font();
    Map.QueryPanel = ShowQueryPanel(Map.QueryPanel, Map, font, label, at, {Map.MapImageWidth(), Map.MapImageHeight()});
}

} // namespace torva
