#pragma once
// Temporary files and folders whose names carry the id of the process that made
// them ("<prefix><id>[-<more>]<suffix>"), so that a later run can tell the leftovers
// of a copy of the program that was killed from those of a copy still at work.
#include <string>
#include <string_view>

namespace torva {

// This process's id in decimal: the owner part of the names it makes.
std::string OwnerTag();

// Whether the process of a decimal id has ended. False for this process, for one
// that runs, and for a text that is not a process id.
bool OwnerEnded(std::string_view Tag);

// The owner part of Name when it is Prefix + digits [+ "-" + more] + Suffix; empty
// otherwise.
std::string_view OwnerOf(std::string_view Name, std::string_view Prefix, std::string_view Suffix);

// Removes the entries of Folder named Prefix + <id> [+ "-" + more] + Suffix whose
// owner has ended: files, and folders with everything in them. Entries that cannot
// be removed stay; nothing is reported.
void RemoveLeftovers(const std::string& Folder, std::string_view Prefix, std::string_view Suffix);

} // namespace torva
