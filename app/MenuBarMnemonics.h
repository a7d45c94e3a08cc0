#pragma once
// The menu bar's Alt+letter keys go to the menus the user sees. Qt's menu bar takes a
// mnemonic for every one of its menus, hidden ones too, and hands a key that two menus
// share (the hidden "&Show" and "&Select") to each in turn: every other Alt+S opened
// the hidden menu, that is nothing.
class QMenuBar;

namespace torva {

// From now on a shared mnemonic of `Bar` opens its one shown, enabled menu on its
// first item.
void OpenShownMenusByMnemonic(QMenuBar& Bar);

} // namespace torva
