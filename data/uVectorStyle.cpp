// Pen selection of the vector plotting: which code groups are drawn and with which pen.
#include "data/uVector.h"

namespace torva {

uint8_t TrackLineClass(uint16_t Code)
{
    switch (Code) {
    case 22010: case 22011: case 22012: case 22013:
    case 22020: case 22021: case 22022: case 22023:
    case 22090: case 22100:
        return 1;
    case 22030: case 22040: case 22050:
        return 2;
    default:
        return 0;
    }
}

}  // namespace torva
