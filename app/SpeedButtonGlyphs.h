#pragma once
// The toolbar's speed-button glyphs, drawn for this program as vector paths (sharp
// at every screen scale). Print, save, copy and the zoom buttons take the desktop
// theme's icon of the same meaning when there is one.
#include <QIcon>
#include <string>

class QWidget;

namespace torva {

// The glyph of the speed button `Name`; a null icon for a name without one.
QIcon SpeedButtonGlyph(const std::string& Name);

// Gives every speed button under `Window` its glyph, shown without its caption;
// the button's hint stays its tooltip.
void ApplySpeedButtonGlyphs(QWidget& Window);

} // namespace torva
