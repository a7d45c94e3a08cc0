#pragma once
// The island and place-name lists: point files that exist while their layers are
// shown. The main window and the chart-definition dialog create and free them.
#include <QPoint>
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

// Plots a point layer (IslandsData, PlaceNamesData, UserDataFiles[i].get()) onto the
// map window's drawing target; nothing for nullptr or a record without a file.
void PlotPointLayer(tUserData* Layer);
// Answers a press at `MousePoint` with the nearest point of the layer; nothing for
// nullptr or a record without a file.
void QueryPointLayer(tUserData* Layer, QPoint MousePoint);
// Frees the layer's answer panel; nothing for nullptr.
void HidePointLayerPanel(tUserData* Layer);

} // namespace torva
