#pragma once
// The map window's query of the user's own point files: a click answers with the
// label of the nearest point of the file inside the current area, shown in the map
// window's QueryPanel beside that point.
namespace torva {

class TMapFrm;

// Queries user data file `Slot` (1..10) at Map.MousePoint and shows the answer in
// Map.QueryPanel (created on first use, reused after). The nearest point inside the
// area answers however far it is; earlier lines win ties. With no point inside the
// area the file gives no answer and the panel is left as it was. A free slot does
// nothing; a file
// that cannot be read raises its error and the panel is not shown. A slot outside
// 1..10 raises ERangeError.
void QueryUserData(TMapFrm& Map, int Slot);

} // namespace torva
