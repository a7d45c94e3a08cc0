/*
 * Holds the two global point lists and hands drawing, queries and panel removal to a
 * tUserDataLayer made for the single call, so no layer object is kept here between calls.
 */
#include "data/uPointLists.h"

#include "data/uUserDataLayer.h"

namespace torva {

tUserData* IslandsData = nullptr;
tUserData* PlaceNamesData = nullptr;

void SwitchPointList(tUserData*& List, bool Shown, const std::string& FileName, uint8_t Symbol,
                     uint32_t Colour)
{
    delete List;
    // Set before the allocation below, so that a throw from new leaves a null pointer and not a
    // freed one.
    List = nullptr;
    if (!Shown)
        return;
    List = new tPointListData;
    List->FileName = FileName;
    List->Symbol = Symbol;
    List->Colour = Colour;
}

void FreePointLists()
{
    delete IslandsData;
    IslandsData = nullptr;
    delete PlaceNamesData;
    PlaceNamesData = nullptr;
}

void PlotPointLayer(tUserData* Layer)
{
    if (Layer != nullptr && !Layer->FileName.empty())
        tUserDataLayer(*Layer).Plot();
}

void QueryPointLayer(tUserData* Layer, QPoint MousePoint)
{
    if (Layer != nullptr && !Layer->FileName.empty())
        tUserDataLayer(*Layer).QueryAtCursor(MousePoint);
}

void HidePointLayerPanel(tUserData* Layer)
{
    if (Layer != nullptr)
        tUserDataLayer(*Layer).HideQueryPanel();
}

} // namespace torva
