// The main window's side of the key window: opening it after a redraw or a command,
// and Display > Key, which switches it on and off.
#include <QCoreApplication>
#include <QPointer>

#include "app/MainForm.h"
#include "core/uChart.h"
#include "mapview/AboveMap.h"
#include "mapview/KeyDock.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "platform/WindowHold.h"

namespace torva {

void TMainFrm::ShowKeyWindow()
{
    if (!MapFrm || MapFrm->Closed())
        return;
    // The key lives in the map and goes with it: the map stays until the key is drawn.
    TMapFrm* const map = MapFrm;
    const TWindowWork work(*map);
    CloseKeyWindow();
    QCoreApplication::processEvents();
    if (MapFrm != map)
        return;
    KeyDockFrm = new TKeyDockFrm(MapFrm);
    TKeyDockFrm* key = KeyDockFrm;
    // Drawn and sized before it is shown: the window system maps it with its contents.
    // Drawing may close the window again when the key has nothing to show.
    key->DrawKey(false);
    if (KeyDockFrm != key)
        return;
    key->PlaceBesideMap(*MapFrm);
    ShowAboveMap(*key);
}

void TMainFrm::LinkKeyWindow()
{
    InstallKeyWindowLinks();
    // The link outlives no main window: a destroyed one opens nothing.
    MapLayers().ShowKeyWindow = [self = QPointer<TMainFrm>(this)] {
        if (self)
            self->ShowKeyWindow();
    };
}

void TMainFrm::Key1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("Key1", !items.Checked("Key1"));
    CurrentChart->KeyDisplay = items.Checked("Key1") ? 1 : 0;
    // Without a map window the key opens with the next redraw.
    if (CurrentChart->KeyDisplay)
        ShowKeyWindow();
    else
        CloseKeyWindow();
}

void TMainFrm::DisplayKeyClick(QObject* Sender)
{
    Key1Click(Sender);
}

void TMainFrm::VisibleKeyClick(QObject*)
{
    if (MenuItems().Checked("Key1"))
        ShowKeyWindow();
}

} // namespace torva
