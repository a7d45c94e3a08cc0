#pragma once
// The island and place-name lists: point files that exist while their layers are
// shown. The main window and the chart-definition dialog create and free them.
#include <cstdint>
#include <string>

namespace torva {

class tUserData;

// The island list and the place-name list, or nullptr while their layer is hidden.
extern tUserData* IslandsData;
extern tUserData* PlaceNamesData;

// Creates the list in `List` (freeing one that is there) for `FileName`, drawn with
// `Symbol` in `Colour`, when `Shown`; frees it and sets it to nullptr otherwise.
void SwitchPointList(tUserData*& List, bool Shown, const std::string& FileName, uint8_t Symbol,
                     uint32_t Colour);

// Frees both lists (shut-down).
void FreePointLists();

} // namespace torva
