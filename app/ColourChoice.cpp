/*
 * Runs the main window's shared colour dialog for a single colour and hands back the choice.
 * ChangeColour builds on AskColour and reports a change only when the value differs.
 */
#include "app/ColourChoice.h"

#include "platform/CommonDialogs.h"

namespace torva {

std::optional<uint32_t> AskColour(uint32_t Colour, TColourOptions Options)
{
    TColorDialog& dialog = MainDialogs().ColorDialog1;
    dialog.Color = Colour;
    // SolidColor outlives a run, so Kept simply leaves the last setting in place.
    if (Options != TColourOptions::Kept)
        dialog.SolidColor = Options == TColourOptions::Solid;
    if (!dialog.Execute())
        return std::nullopt;
    return dialog.Color;
}

bool ChangeColour(uint32_t& Colour, TColourOptions Options)
{
    const std::optional<uint32_t> chosen = AskColour(Colour, Options);
    if (!chosen || *chosen == Colour)
        return false;
    Colour = *chosen;
    return true;
}

} // namespace torva
