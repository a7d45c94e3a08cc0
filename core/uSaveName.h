#pragma once
// The name of a file to save, chosen in the main window's save dialog and cleaned up
// by MakeValidFileName. A name it rejects, or one no file can be written at, is not
// passed over in silence: the user is told why and chooses again.
#include <functional>
#include <string>

namespace torva {

struct TSaveDialog;

// Runs `Dialog` until the user cancels or chooses a name MakeValidFileName accepts
// with the extension `Extension` gives for the dialog as the user left it (its
// chosen filter may decide). A rejected name gets the message "<name> is an invalid
// filename: <reason>. Choose another name."; a valid name in a folder that does not
// exist (or is a file), or the name of a folder, a named pipe, a device or a socket,
// gets "<name> cannot be saved: <reason>. Choose another name."; the dialog then
// opens again with it.
// The valid name, or empty on Cancel.
// The dialog opens in its InitialDir, the folder of the last save that succeeded
// (SavedUnder) or the default one: a name left from an earlier run keeps only its file
// name, so a save that failed does not take the next dialog into its folder.
std::string ChooseSaveName(TSaveDialog& Dialog, const std::function<std::string(const TSaveDialog&)>& Extension);
std::string ChooseSaveName(TSaveDialog& Dialog, const std::string& Extension);

// Notes that a file chosen in Dialog was written whole under Name: the next save
// dialog opens in its folder.
void SavedUnder(TSaveDialog& Dialog, const std::string& Name);

} // namespace torva
