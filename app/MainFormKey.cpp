// The main window's side of the key window: opening it after a redraw or a command.
#include <QCoreApplication>
#include <QPointer>

#include "app/MainForm.h"
#include "mapview/KeyDock.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMap.h"

namespace torva {

void TMainFrm::ShowKeyWindow()
{
    if (!MapFrm)
        return;
    CloseKeyWindow();
    QCoreApplication::processEvents();
    if (!MapFrm)
        return;
    KeyDockFrm = new TKeyDockFrm(MapFrm);
    TKeyDockFrm* key = KeyDockFrm;
    key->show();
    // Drawing may close the window again when the key has nothing to show.
    if (KeyDockFrm == key)
        key->DrawKey(false);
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

} // namespace torva
