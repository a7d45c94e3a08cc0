/*
 * Keeps one shared tally of damaged tiles, with a depth count for nested drawing scopes.
 * NoteDamagedTile adds to it while a scope is open, and the end of the outermost DamagedTileReport
 * turns it into a single message.
 */
#include "data/uDamagedTiles.h"

#include "platform/Messages.h"

namespace torva {

namespace {

struct Tally {
    int Depth = 0; // open drawings
    int Count = 0;
    std::string First;
};

Tally& TheTally()
{
    static Tally tally;
    return tally;
}

std::string Text(int Count, const std::string& First)
{
    return std::to_string(Count) + " damaged tiles left out, first " + First;
}

} // namespace

void NoteDamagedTile(const std::string& Name, const std::string& Reason)
{
    Tally& tally = TheTally();
    if (tally.Depth == 0) {
        MessageDlg("Vector Data file damaged : " + Name + " (" + Reason + ")", TMsgDlgType::mtWarning, mbOK);
        return;
    }
    if (tally.Count++ == 0)
        tally.First = Name + ": " + Reason;
}

DamagedTileReport::DamagedTileReport()
{
    ++TheTally().Depth;
}

DamagedTileReport::~DamagedTileReport()
{
    Tally& tally = TheTally();
    if (--tally.Depth > 0 || tally.Count == 0)
        return;
    const std::string text = Text(tally.Count, tally.First);
    // Reset before the dialog opens, so a drawing that runs while it is shown starts from zero;
    // the text is already built.
    tally.Count = 0;
    tally.First.clear();
    try {
        MessageDlg(text, TMsgDlgType::mtWarning, mbOK);
    } catch (...) {
        // A drawing that ends with an error of its own reports that one.
    }
}

} // namespace torva
