/*
 * Holds the slot array and traces each record's creation and destruction.
 */
#include "core/uUserData.h"

#include "core/uDebug.h"

namespace torva {

std::array<std::unique_ptr<tUserData>, UserDataSlotCount + 1> UserDataFiles;

tUserData::tUserData()
{
    Trace("tUserData.Create");
}

tUserData::~tUserData()
{
    // The QPointer is null once the panel is gone, which makes this delete harmless.
    delete LabelPanel;
    Trace("tUserData.Destroy");
}

} // namespace torva
