/*
 * Stores sizes, resolutions and offsets through Narrow<uint16_t>, so a negative value or one above
 * 65535 raises the range error before the assignment and the field keeps its old value.
 */
#include "core/uCanvas.h"

#include "platform/Checked.h"

namespace torva {

void tCanvasClass::SetWidth(int Value) { Width = Narrow<uint16_t>(Value); }
void tCanvasClass::SetHeight(int Value) { Height = Narrow<uint16_t>(Value); }
void tCanvasClass::SetPixelsPerInchX(int Value) { PixelsPerInchX = Narrow<uint16_t>(Value); }
void tCanvasClass::SetPixelsPerInchY(int Value) { PixelsPerInchY = Narrow<uint16_t>(Value); }
void tCanvasClass::SetXOffset(int Value) { XOffset = Narrow<uint16_t>(Value); }
void tCanvasClass::SetYOffset(int Value) { YOffset = Narrow<uint16_t>(Value); }

} // namespace torva
