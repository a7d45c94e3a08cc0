// Map > "&Magnify" and Display > Magnified View > "&Round" / "&Square": opening and
// closing the magnifier and choosing its shape.
#include "app/MainFormMagnify.h"

#include <QPointer>

#include "app/MainForm.h"
#include "mapview/frmMagnify.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// A new magnifier owned by the map window, with Magnify1 checked; without a map
// window there is nothing to magnify and the item stays unchecked.
void OpenMagnifier()
{
    IMenuItems& items = MenuItems();
    // The magnifier lives in the map and runs the event loop as it is made and closed
    // (its settings): the map stays meanwhile, and a close of it is done after.
    const TMapWork mapStays;
    // A magnifier left open would be orphaned by the new one.
    CloseMagnifier();
    if (MapFrm == nullptr || MapFrm->Closed()) {
        items.SetChecked("Magnify1", false);
        return;
    }
    MagnifyFrm = new TMagnifyFrm(MapFrm);
    items.SetChecked("Magnify1", true);
}

// Checks `Item`, unchecks `Other`, and gives an open magnifier the new shape.
void ChooseShape(const char* Item, const char* Other)
{
    IMenuItems& items = MenuItems();
    if (items.Checked(Item))
        return;
    items.SetChecked(Item, true);
    items.SetChecked(Other, false);
    if (items.Checked("Magnify1")) {
        const TMapWork mapStays;
        CloseMagnifier();
        OpenMagnifier();
    }
}

} // namespace

void TMainFrm::Magnify1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("Magnify1", !items.Checked("Magnify1"));
    if (items.Checked("Magnify1")) {
        OpenMagnifier();
    } else {
        const TMapWork mapStays;
        CloseMagnifier();
    }
}

void TMainFrm::RoundView1Click(QObject*)
{
    ChooseShape("RoundView1", "SquareView1");
}

void TMainFrm::SquareView1Click(QObject*)
{
    ChooseShape("SquareView1", "RoundView1");
}

void LinkMagnifier(TMainFrm& Main)
{
    InstallMagnifierLinks();
    TMagnifyFrm::MagnifyCommand = [main = QPointer<TMainFrm>(&Main)] {
        if (main)
            main->Magnify1Click(main->Item("Magnify1"));
        else
            CloseMagnifier();
    };
}

} // namespace torva
