#pragma once
// The ten user-data slots as the main window and the chart dialog change them: a
// slot's file record, its layer in the chart and its four menu items ("UserColour",
// "UserStyle", "DisplayUser", "QueryUser" + n). A slot holds a file exactly while its
// "DisplayUser" item is visible; the occupied slots stay packed from slot 1.
#include <initializer_list>
#include <string>

namespace torva {

class tChartObj;

// The slot number in a control's name: the characters from the first digit 1..9 on
// ("UserColour10" gives 10); 0 when there is none or it is not a slot.
int UserDataSlotOf(const std::string& Name);

// Slot n holds a file.
bool UserDataSlotUsed(int n);
// Any slot holds a file.
bool AnyUserDataSlotUsed();

// Puts `FileName` into slot n of the chart: the layer is shown, the record takes the
// layer's symbol and colour, the four items are captioned, shown and the display
// item checked.
void OccupyUserDataSlot(tChartObj& Chart, int n, const std::string& FileName);

// Removes the file of slot n: slots n + 1 to 10 move up one place with their records,
// menu items and, in each of `Charts`, their layers (colour, symbol, display switch);
// slot 10 is left empty with its layer hidden.
void RemoveUserDataSlot(int n, std::initializer_list<tChartObj*> Charts);

} // namespace torva
