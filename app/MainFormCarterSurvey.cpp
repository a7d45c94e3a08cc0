// Map > Query > "Car&ter's Tables" and "&Survey Boxes": switching the two tools on
// and off, with the objects they query.
#include "app/MainFormCarterSurvey.h"

#include <QCoreApplication>

#include "app/MainForm.h"
#include "core/uChart.h"
#include "data/uCarter.h"
#include "data/uSurvey.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"

namespace torva {

void FreeCarterObj()
{
    delete CarterObj;
    CarterObj = nullptr;
}

void EndCarterTool()
{
    FreeCarterObj();
    QCoreApplication::processEvents();
    if (MapFrm != nullptr)
        RestoreSheetCaption(*MapFrm);
}

void FreeSurveyObj()
{
    delete SurveyObj;
    SurveyObj = nullptr;
}

void TMainFrm::Carter1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    if (items.Checked("Carter1")) {
        EndCarterTool();
        SetMapCursor(0);
        items.SetChecked("Carter1", false);
        return;
    }
    CancelTools();
    // The readout takes the caption: the cursor position leaves it.
    if (items.Checked("CurPosCaption")) {
        items.SetChecked("CurPosCaption", false);
        items.SetDown("CurPosSpdBtn", false);
        if (CurrentChart != nullptr)
            CurrentChart->CursorInCaption = 0;
    }
    SetMapCursor(crCarter);
    delete CarterObj;
    CarterObj = new tCarterObj;
    // Failures are reported by the loader; the tool stays on.
    CarterObj->LoadTables();
    items.SetChecked("Carter1", true);
}

void TMainFrm::SearchSurveyClick(QObject*)
{
    IMenuItems& items = MenuItems();
    if (items.Checked("SearchSurvey")) {
        FreeSurveyObj();
        SetMapCursor(0);
        items.SetChecked("SearchSurvey", false);
        return;
    }
    CancelTools();
    SetMapCursor(crQuery);
    delete SurveyObj;
    SurveyObj = new tSurveyClass;
    items.SetChecked("SearchSurvey", true);
}

} // namespace torva
