/*
 * Holds the adjustable point limit and builds its error text, whose 20000 is fixed wording, not
 * the current value.
 */
#include "export/uArraySpace.h"

namespace torva {

int32_t ExportArraySpace = 20000;

std::string InsufficientArraySpaceText(bool FullStop)
{
    std::string text = "Insufficient Array Space; try increasing this with the command line parameter "
                       "/Annnnn. By default nnnnn is 20000";
    if (FullStop) text += ".";
    return text;
}

} // namespace torva
