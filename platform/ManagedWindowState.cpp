#include "platform/ManagedWindowState.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QtMath>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/SystemSettings.h"

#ifdef TORVA_HAVE_XCB
#include <xcb/xcb.h>

#include "platform/XcbReply.h"
#endif

namespace torva {

#ifdef TORVA_HAVE_XCB
namespace {

xcb_connection_t* XConnection()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The atom of Name where it exists; an atom once found is kept (the server keeps it
// while it runs), so the placement of a window moved about asks for it once.
xcb_atom_t Atom(xcb_connection_t* C, const char* Name)
{
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::make_pair(C, std::string(Name));
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    auto reply = Own(xcb_intern_atom_reply(
        C, xcb_intern_atom(C, 1, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE)
        known.emplace(key, atom);
    return atom;
}

// A 32-bit property of W as a list; empty when it is not there.
std::vector<uint32_t> Property(xcb_connection_t* C, xcb_window_t W, xcb_atom_t Name, xcb_atom_t Type)
{
    if (Name == XCB_ATOM_NONE)
        return {};
    auto reply = Own(xcb_get_property_reply(C, xcb_get_property(C, 0, W, Name, Type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool Holds(const std::vector<uint32_t>& Atoms, xcb_atom_t Atom_)
{
    return Atom_ != XCB_ATOM_NONE && std::find(Atoms.begin(), Atoms.end(), Atom_) != Atoms.end();
}

xcb_window_t RootOf(xcb_connection_t* C, xcb_window_t W)
{
    auto geometry = Own(xcb_get_geometry_reply(C, xcb_get_geometry(C, W), nullptr));
    return geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The window's X id where Qt runs on X and has made the window, else 0.
xcb_window_t XWindow(const QWidget& Window)
{
    return Window.isWindow() ? xcb_window_t(Window.internalWinId()) : xcb_window_t(XCB_WINDOW_NONE);
}

// The window manager's word on W (EWMH): _NET_WM_STATE, and its desktop against the
// root window's current one (0xFFFFFFFF: on every desktop).
void ReadWindowManagerState(xcb_connection_t* C, xcb_window_t W, tManagedWindowState& State)
{
    const xcb_window_t root = RootOf(C, W);
    if (root == XCB_WINDOW_NONE)
        return;
    const std::vector<uint32_t> states = Property(C, W, Atom(C, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    State.Minimised = State.Minimised || Holds(states, Atom(C, "_NET_WM_STATE_HIDDEN"));
    State.Shaded = Holds(states, Atom(C, "_NET_WM_STATE_SHADED"));
    State.FullScreen = Holds(states, Atom(C, "_NET_WM_STATE_FULLSCREEN"));
    State.Maximised = Holds(states, Atom(C, "_NET_WM_STATE_MAXIMIZED_VERT")) ||
                      Holds(states, Atom(C, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    const std::vector<uint32_t> desktop = Property(C, W, Atom(C, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> current =
        Property(C, root, Atom(C, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    constexpr uint32_t AllDesktops = 0xFFFFFFFF;
    State.OnOtherDesktop = !desktop.empty() && !current.empty() && desktop.front() != AllDesktops &&
                           desktop.front() != current.front();
}

// Mapped by the window manager: a window the program maps is on the screen only once
// the window manager has handled the request (and so every request before it).
bool Viewable(xcb_connection_t* C, xcb_window_t W)
{
    auto attributes = Own(xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, W), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A window manager that follows the EWMH runs: it names its check window on the root.
bool WindowManagerRuns(xcb_connection_t* C, xcb_window_t Root)
{
    return !Property(C, Root, Atom(C, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

// W's borders as the X server has them now; nullopt while no window manager has set them.
std::optional<QMargins> FrameExtents(xcb_connection_t* C, xcb_window_t W)
{
    const std::vector<uint32_t> extents = Property(C, W, Atom(C, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() == 4)
        return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    auto geometry = Own(xcb_get_geometry_reply(C, xcb_get_geometry(C, W), nullptr));
    if (geometry && !WindowManagerRuns(C, geometry->root))
        return QMargins();
    return std::nullopt;
}

// W's client area on the screen as the X server has it now, in the device's pixels.
std::optional<QRect> ServerClientArea(xcb_connection_t* C, xcb_window_t W)
{
    auto geometry = Own(xcb_get_geometry_reply(C, xcb_get_geometry(C, W), nullptr));
    if (!geometry)
        return std::nullopt;
    auto corner = Own(
        xcb_translate_coordinates_reply(C, xcb_translate_coordinates(C, W, geometry->root, 0, 0), nullptr));
    if (!corner)
        return std::nullopt;
    return QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
}

// Qt's client area of Window agrees with the X server's Area: Qt has learned the last
// move and resize the server made. A screen keeps its origin in Qt's pixels; distances
// from it are scaled by the window's pixel ratio, to within a pixel's rounding.
bool QtHasClientArea(const QWidget& Window, const QRect& Area)
{
    const qreal ratio = Window.devicePixelRatioF();
    const QRect client = Window.geometry();
    const QPoint origin = Window.screen() != nullptr ? Window.screen()->geometry().topLeft() : QPoint();
    const int slack = ratio == 1.0 ? 0 : qCeil(ratio);
    const auto near = [slack](qreal Qt, int Server) { return std::abs(qRound(Qt) - Server) <= slack; };
    return near(origin.x() + (client.x() - origin.x()) * ratio, Area.x()) &&
           near(origin.y() + (client.y() - origin.y()) * ratio, Area.y()) &&
           near(client.width() * ratio, Area.width()) && near(client.height() * ratio, Area.height());
}

} // namespace
#endif

tManagedWindowState ManagedWindowState(const QWidget& Window)
{
    tManagedWindowState state;
    if (!Window.isWindow() || !Window.isVisible())
        return state;
    state.Minimised = (Window.windowState() & Qt::WindowMinimized) != 0;
#ifdef TORVA_HAVE_XCB
    if (xcb_connection_t* connection = XConnection(); connection != nullptr && XWindow(Window) != XCB_WINDOW_NONE)
        ReadWindowManagerState(connection, XWindow(Window), state);
#endif
    return state;
}

std::optional<bool> StackedAbove(const QWidget& Upper, const QWidget& Lower)
{
#ifdef TORVA_HAVE_XCB
    xcb_connection_t* connection = XConnection();
    const xcb_window_t upper = XWindow(Upper);
    const xcb_window_t lower = XWindow(Lower);
    if (connection == nullptr || upper == XCB_WINDOW_NONE || lower == XCB_WINDOW_NONE ||
        !Viewable(connection, upper) || !Viewable(connection, lower))
        return std::nullopt;
    // The managed windows from the bottom up (EWMH).
    const std::vector<uint32_t> stacking = Property(connection, RootOf(connection, lower),
                                                    Atom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const auto upperAt = std::find(stacking.begin(), stacking.end(), upper);
    const auto lowerAt = std::find(stacking.begin(), stacking.end(), lower);
    if (upperAt == stacking.end() || lowerAt == stacking.end())
        return std::nullopt;
    return upperAt > lowerAt;
#else
    (void)Upper;
    (void)Lower;
    return std::nullopt;
#endif
}

std::optional<QRect> ShownFrame(const QWidget& Window)
{
    if (VirtualWindowSystem())
        return Window.frameGeometry();
#ifdef TORVA_HAVE_XCB
    if (xcb_connection_t* connection = XConnection(); connection != nullptr && Window.internalWinId() != 0) {
        // The client area before the borders: a window manager sets the borders of a new
        // state (full screen, or back from it) before it moves the window into that
        // state's place, so borders read after a client area that Qt has too are that
        // area's. While Qt has another client area than the server, a move or a change
        // of state is under way, and Qt's area with today's borders is no frame.
        const xcb_window_t window = xcb_window_t(Window.internalWinId());
        const std::optional<QRect> client = ServerClientArea(connection, window);
        const std::optional<QMargins> borders = FrameExtents(connection, window);
        if (!client || !borders || !QtHasClientArea(Window, *client))
            return std::nullopt;
        // In the window's pixels (the X server's are the device's).
        const qreal ratio = Window.devicePixelRatioF();
        const auto scaled = [ratio](int Pixels) { return qRound(Pixels / ratio); };
        return Window.geometry().marginsAdded(
            QMargins(scaled(borders->left()), scaled(borders->top()), scaled(borders->right()), scaled(borders->bottom())));
    }
#endif
    if (Window.frameGeometry() != Window.geometry())
        return Window.frameGeometry();
    return std::nullopt;
}

} // namespace torva
