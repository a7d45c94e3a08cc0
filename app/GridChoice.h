#pragma once
// A grid chosen in place of the open one (Display > Gridded Data, the chart dialog's
// OK): opened before anything changes, it becomes the grid once the view it is chosen
// for has loaded (TMainFrm::SwitchGrid).
#include <QAction>
#include <QPointer>

#include <memory>
#include <string>

#include "data/uVirtualGrid.h"

namespace torva {

struct TGridChoice {
    std::unique_ptr<tVGridObj> Grid;
    // Its item in Display > Gridded Data.
    QPointer<QAction> Item;
};

// Grid file File of the Grid folder, opened as the stored grid is (OpenGlobalGrid),
// the stored choice left as it is: null, after the message that says why, when it
// cannot be opened.
std::unique_ptr<tVGridObj> OpenGridFile(const std::string& File);

} // namespace torva
