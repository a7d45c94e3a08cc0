#pragma once
// The main menu and the toolbar panels as tables, one row per item or control.
#include <span>

namespace torva {

// Initial states of a row.
enum : unsigned {
    kChecked = 1u << 0,  // check mark (menu item) or down (speed button, check box)
    kDisabled = 1u << 1,
    kHidden = 1u << 2,
    kSubmenu = 1u << 3,  // a submenu even while it has no rows (filled at run time)
    kToggle = 1u << 4,   // a speed button that stays down
    kNewRow = 1u << 5,   // a toolbar control that begins a new row of its panel
};

struct MenuRow {
    const char* Name;
    const char* Caption;   // "-" is a separator; "&" marks the access key, "&&" is "&"
    const char* Parent;    // "" for the main menu bar
    const char* Shortcut;  // key sequence, "" for none
    unsigned Flags;
    // Handler name; nullptr means the item's name followed by "Click" when such a
    // handler exists, else none. A submenu's handler runs as it opens.
    const char* Handler;
    // 0: one item. n: the family Name1 .. Namen, captioned Caption1 .. Captionn.
    int Count;
};

enum class ControlKind { Panel, SpeedButton, Button, CheckBox };

struct ToolbarRow {
    const char* Name;
    ControlKind Kind;
    const char* Parent;   // "" for the window
    const char* Caption;  // the control's caption; speed buttons show a short glyph text
    const char* Hint;
    unsigned Flags;
    const char* Handler;  // nullptr: none
};

std::span<const MenuRow> MainMenuRows();
std::span<const ToolbarRow> ToolbarRows();

// Design-time captions of single members of a numbered family.
struct CaptionOverride {
    const char* Name;
    const char* Caption;
};
std::span<const CaptionOverride> MenuCaptionOverrides();

} // namespace torva
