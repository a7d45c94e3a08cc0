// Switching the grid: Display > Gridded Data and the chart dialog's OK.
#include <QMenu>

#include "app/GridChoice.h"
#include "app/MainForm.h"
#include "app/MainFormItems.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"
#include "platform/TorvaApplication.h"

namespace torva {

void TMainFrm::MarkGrid(QAction* Item)
{
    const QList<QAction*> items = Submenu("DisplayGriddedData")->actions();
    // Items 0 and 1 are "&Display" and a separator.
    for (qsizetype i = 2; i < items.size(); ++i)
        if (items[i] != Item)
            SetActionChecked(items[i], false);
    SetActionChecked(Item, true);
    // The item's text is the grid's file name; ShowGridCaption also stores it as the selected grid
    // when RegObj exists.
    ShowGridCaption(FromQString(Item->text()));
}

void TMainFrm::SwitchGrid(TGridChoice&& Choice, const std::function<void()>& Load, const std::function<void()>& Restore)
{
    TGridChoice chosen = std::move(Choice);
    if (!chosen.Grid) {
        if (Load)
            Load();
        return;
    }
    // The old grid is kept until Load succeeds, while Load already runs with the new one in
    // GlobalGrid.
    tVGridObj* const old = GlobalGrid;
    GlobalGrid = chosen.Grid.release();
    try {
        if (Load)
            Load();
    } catch (...) {
        // Saved first, because Restore may throw an exception of its own; Restore then runs with
        // the old grid back in place.
        const std::exception_ptr failed = std::current_exception();
        delete GlobalGrid;
        GlobalGrid = old;
        try {
            if (Restore)
                Restore();
        } catch (const EProgramEnd&) {
            // A program end replaces the load's failure; another error from Restore is only
            // reported.
            throw;
        } catch (...) {
            ReportException(std::current_exception());
        }
        std::rethrow_exception(failed);
    }
    delete old;
    // Reached only after success, so a failed switch leaves the menu mark unmoved.
    if (chosen.Item)
        MarkGrid(chosen.Item);
}

} // namespace torva
