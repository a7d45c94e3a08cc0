#pragma once
// The desktop as the window manager reports it (stacking, frames, the active window,
// window opacity), and a user's pointer and title-bar requests, over an X connection of
// the test's own. Windows are X window ids of client windows (QWidget::internalWinId).
// Places and sizes are in Qt's pixels (the X server's divided by the screen's device
// pixel ratio, QT_SCALE_FACTOR): a client area's place and size rounded as Qt rounds
// them, a frame's edges each rounded (a frame that ends at the screen's edge ends there). With no window manager
// (TORVA_TEST_WM=none), a window has no frame and a shown window is one that is mapped.
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace torva::test {

class XDesktop {
public:
    using Window = uint32_t;

    // Connects to the display DISPLAY names.
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // A window manager has named itself on the root window.
    bool WindowManagerRuns() const;

    // The managed windows in the order they were mapped, and from the bottom to the top.
    std::vector<Window> Clients() const;
    std::vector<Window> Stacking() const;
    // Both are managed and Upper lies above Lower.
    bool StackedAbove(Window Upper, Window Lower) const;
    Window Active() const;
    // The window that has the X server's input focus (keys go to it), or 0.
    Window InputFocus() const;
    // The window's outer edge on the screen: the client area and the frame around it.
    std::optional<QRect> Frame(Window Client) const;
    // Its client area on the screen.
    std::optional<QRect> ClientArea(Window Client) const;
    // Its opacity (0 .. 0xFFFFFFFF), when it has one.
    std::optional<uint32_t> Opacity(Window Client) const;
    // On the screen: mapped and not minimised (iconic) by the window manager.
    bool Shown(Window Client) const;
    // Its title, and whether its type is _NET_WM_WINDOW_TYPE_<Type>.
    std::string Title(Window Client) const;
    bool HasType(Window Client, const char* Type) const;

    // What a pager or a title bar asks of the window manager.
    void Activate(Window Client);
    void Close(Window Client);
    void Minimise(Window Client);
    // Window states, named as _NET_WM_STATE_<State> names them ("MAXIMIZED_VERT",
    // "FULLSCREEN", "HIDDEN"): what a title bar, the window menu or a pager asks of
    // the window manager, and what the window manager reports.
    enum class StateChange : uint32_t { Remove = 0, Add = 1, Toggle = 2 };
    void ChangeState(Window Client, StateChange Change, const char* State, const char* Other = nullptr);
    // The title bar's double-click: maximised both ways, or back from it.
    void ToggleMaximised(Window Client);
    // Desktops as a pager sets and switches them, and the window menu's "send to
    // desktop"; the desktop a client is on (0xFFFFFFFF: all), as the window manager
    // reports it.
    void SetDesktopCount(uint32_t Count);
    void SwitchToDesktop(uint32_t Desktop);
    void SendToDesktop(Window Client, uint32_t Desktop);
    std::optional<uint32_t> CurrentDesktop() const;
    std::optional<uint32_t> DesktopOf(Window Client) const;
    // The window the client names as the one it is transient for (WM_TRANSIENT_FOR), or 0.
    Window TransientFor(Window Client) const;
    bool HasState(Window Client, const char* State) const;
    // The window manager offers the action _NET_WM_ACTION_<Action> ("FULLSCREEN") for it.
    bool Allows(Window Client, const char* Action) const;
    void MoveFrame(Window Client, QPoint TopLeft);
    // The pointer moved to a point of the screen, through the X server.
    void MovePointer(QPoint At);
    // Where the pointer is on the screen.
    std::optional<QPoint> Pointer() const;
    // A click at a point of the screen, through the X server: of the left button, or
    // of Button (2: the middle one).
    void Click(QPoint At, uint8_t Button = 1);
    // Keys pressed in turn and released in the opposite order, through the X server, as
    // X keysyms (XK_Alt_L, 's').
    void Keys(std::initializer_list<uint32_t> Keysyms);
    // Changes a property of the window's: its owner is told so after everything the X
    // server sent it before. Returns the property's atom.
    uint32_t Mark(Window W);

    // Returns once the window manager has handled what reached it before: false when
    // it has not answered within TimeoutMs (30 s unless given).
    bool SyncWithWindowManager();
    bool SyncWithWindowManager(int TimeoutMs);

private:
    uint32_t Atom(const char* Name) const;
    std::vector<uint32_t> Property(Window W, const char* Name, uint32_t Type) const;
    void SendToRoot(Window W, const char* Message, std::vector<uint32_t> Data);
    uint8_t Keycode(uint32_t Keysym) const;
    // The atom list property List of W holds the atom Name.
    bool ListHolds(Window W, const char* List, const std::string& Name) const;

    xcb_connection_t* connection_ = nullptr;
    Window root_ = 0;
    Window probe_ = 0; // an unmapped window of our own for SyncWithWindowManager
    uint32_t marks_ = 0;
};

} // namespace torva::test
