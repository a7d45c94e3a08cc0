/*
 * Asks an X server about windows and plays the user to it, over a connection that lives as long as
 * the object. Window properties are read through Property, geometry, focus and pointer by direct
 * requests, and title-bar or pager requests go out through SendToRoot as messages to the root
 * window. Those messages return before the window manager has acted, so a caller has to poll the
 * state it expects or call SyncWithWindowManager. Pointer and key input goes through the XTEST
 * extension and is followed by a round trip. Coordinates are converted between device and Qt
 * pixels where they enter or leave.
 */
#include "XDesktop.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/XcbReply.h"

namespace torva::test {

namespace {

// Lets Title read its text whatever type the property has, without looking up the atom of a text
// type.
constexpr uint32_t AnyType = XCB_GET_PROPERTY_TYPE_ANY;

// The device pixels per pixel of the program's screen (QT_SCALE_FACTOR): the X server's
// pixels are the device's, the program's and the test's Qt's.
qreal Ratio()
{
    // Before the application object exists there is no screen to ask, and pixels count one to one.
    const QScreen* screen = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

// From the X server's pixels to Qt's, rounded as Qt rounds them; and back.
int FromDevice(int Pixels)
{
    // At a ratio of 1.5, 100 device pixels are 66.67, so 67.
    return qRound(Pixels / Ratio());
}

// Undoes FromDevice only to within rounding: at a ratio of 1.5, 100 becomes 67 there, and 67
// becomes 100.5, so 101, here.
int ToDevice(int Pixels)
{
    return qRound(Pixels * Ratio());
}

QPoint ToDevice(QPoint At)
{
    return {ToDevice(At.x()), ToDevice(At.y())};
}

} // namespace

// xcb_connect returns an object even when it fails, so the destructor has one to release either
// way. After a failure root_ stays 0, which Property takes as "no server" and answers with an
// empty list.
XDesktop::XDesktop() : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_))
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XDesktop::~XDesktop()
{
    xcb_disconnect(connection_);
}

// Waits for the server's answer on each call. A name the server doesn't know yet is created (the 0
// is only_if_exists), so XCB_ATOM_NONE means that the request failed, not that the name is new.
uint32_t XDesktop::Atom(const char* Name) const
{
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr));
    return reply ? uint32_t(reply->atom) : uint32_t(XCB_ATOM_NONE);
}

// An empty list stands for several cases: no connection, no such window or property, a property of
// another type, or values that aren't 32 bits wide. At most 4096 values are read; a longer list is
// cut there.
std::vector<uint32_t> XDesktop::Property(Window W, const char* Name, uint32_t Type) const
{
    if (root_ == 0)
        return {};
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, W, Atom(Name), Type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: three atoms take 12, and 12 / 4 gives 3 values.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool XDesktop::WindowManagerRuns() const
{
    return !Property(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

std::vector<XDesktop::Window> XDesktop::Clients() const
{
    return Property(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
}

std::vector<XDesktop::Window> XDesktop::Stacking() const
{
    return Property(root_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

bool XDesktop::StackedAbove(Window Upper, Window Lower) const
{
    const std::vector<Window> stack = Stacking();
    const auto upper = std::find(stack.begin(), stack.end(), Upper);
    const auto lower = std::find(stack.begin(), stack.end(), Lower);
    // The list runs from bottom to top, so the later position is the higher window. Both must be
    // found first: the end iterator of a missing Upper would otherwise compare as above
    // everything.
    return upper != stack.end() && lower != stack.end() && upper > lower;
}

XDesktop::Window XDesktop::Active() const
{
    const std::vector<Window> active = Property(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

XDesktop::Window XDesktop::InputFocus() const
{
    auto focus = Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // X also uses two values here that are no window ids: 0 for no focus and 1 for the focus
    // following the pointer's root.
    return focus ? Window(focus->focus) : 0;
}

std::optional<QRect> XDesktop::ClientArea(Window Client) const
{
    // Only the size is taken from the geometry: its position is relative to the parent, which may
    // be the window manager's frame. The place comes from translating the client's own corner (0,
    // 0) to the root window.
    auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, Client), nullptr));
    auto origin = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, Client, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return QRect(FromDevice(origin->dst_x), FromDevice(origin->dst_y), FromDevice(geometry->width),
                 FromDevice(geometry->height));
}

std::optional<QRect> XDesktop::Frame(Window Client) const
{
    auto geometry = Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, Client), nullptr));
    auto origin = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, Client, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    QMargins borders; // with no window manager, a window has no frame
    if (WindowManagerRuns()) {
        const std::vector<uint32_t> extents = Property(Client, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        // The extents are missing until the window manager has set them, so a caller that polls
        // gets no frame rather than one without borders.
        if (extents.size() != 4)
            return std::nullopt;
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom; hence the order 0, 2, 1, 3.
        borders = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }
    // Each edge in Qt's pixels: a frame that ends at the screen's edge ends there.
    const QRect frame =
        QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height).marginsAdded(borders);
    const QPoint topLeft(FromDevice(frame.left()), FromDevice(frame.top()));
    // QRect's right() and bottom() are the last pixels inside, so 1 is added to round the edge
    // itself and taken off again. At a ratio of 1.5, a frame from 100 with width 100 has its edges
    // at 67 and 133, so it is 66 wide; rounding the width alone would give 67.
    return QRect(topLeft, QPoint(FromDevice(frame.right() + 1) - 1, FromDevice(frame.bottom() + 1) - 1));
}

std::optional<uint32_t> XDesktop::Opacity(Window Client) const
{
    const std::vector<uint32_t> opacity = Property(Client, "_NET_WM_WINDOW_OPACITY", XCB_ATOM_CARDINAL);
    return opacity.empty() ? std::nullopt : std::optional<uint32_t>(opacity.front());
}

bool XDesktop::Shown(Window Client) const
{
    auto attributes = Own(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, Client), nullptr));
    const uint32_t wmState = Atom("WM_STATE");
    // The property's type is an atom of the same name, so the atom is passed as the type too.
    const std::vector<uint32_t> state = Property(Client, "WM_STATE", wmState);
    const uint32_t normal = 1;
    const bool managed = !WindowManagerRuns() || (!state.empty() && state.front() == normal);
    // Viewable means that the window's ancestors are mapped as well, so a client inside an
    // unmapped frame doesn't count as shown.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && managed;
}

std::string XDesktop::Title(Window Client) const
{
    // Read directly, because Property refuses text, whose values are 8 bits wide. The limit of
    // 1024 counts units of four bytes, so up to 4096 bytes come back.
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, Client, Atom("_NET_WM_NAME"), AnyType, 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

bool XDesktop::HasType(Window Client, const char* Type) const
{
    return ListHolds(Client, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_" + std::string(Type));
}

bool XDesktop::ListHolds(Window W, const char* List, const std::string& Name) const
{
    const std::vector<uint32_t> atoms = Property(W, List, XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), Atom(Name.c_str())) != atoms.end();
}

// Data is taken by value because it is padded here.
void XDesktop::SendToRoot(Window W, const char* Message, std::vector<uint32_t> Data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = W;
    event.type = Atom(Message);
    // A message of format 32 carries exactly five values: shorter lists are filled with zeros, and
    // the copy below can't run past the event's array.
    Data.resize(5);
    std::copy(Data.begin(), Data.end(), event.data.data32);
    // Window managers listen on the root window with these two masks; sent with them, the message
    // reaches the window manager and not the client it names.
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited, so without the flush the message could stay in xcb's buffer.
    xcb_flush(connection_);
}

// Source indication 2: a pager, that is the user.
void XDesktop::Activate(Window Client)
{
    SendToRoot(Client, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
}

void XDesktop::Close(Window Client)
{
    // Here the time comes first and the source second, the reverse of _NET_ACTIVE_WINDOW.
    SendToRoot(Client, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
}

// ICCCM's request for the iconic state: what a minimise asks of the window manager.
void XDesktop::Minimise(Window Client)
{
    const uint32_t iconic = 3;
    SendToRoot(Client, "WM_CHANGE_STATE", {iconic});
}

void XDesktop::MoveFrame(Window Client, QPoint TopLeft)
{
    const QPoint at = ToDevice(TopLeft);
    if (!WindowManagerRuns()) {
        // No frame and no one to ask: the window itself is moved (xdotool windowmove).
        const uint32_t place[] = {uint32_t(at.x()), uint32_t(at.y())};
        // The values must follow the order of the mask's bits, x before y. A negative coordinate
        // keeps its bits in the cast, and the server reads them as signed.
        xcb_configure_window(connection_, Client, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(connection_);
        return;
    }
    // North-west gravity (the frame's corner), x and y given, from a pager.
    const uint32_t flags = 1u | (1u << 8) | (1u << 9) | (2u << 12);
    // The last two values are width and height; their flag bits (10 and 11) aren't set, so the
    // zeros leave the size alone.
    SendToRoot(Client, "_NET_MOVERESIZE_WINDOW", {flags, uint32_t(at.x()), uint32_t(at.y()), 0, 0});
}

void XDesktop::MovePointer(QPoint At)
{
    const QPoint at = ToDevice(At);
    // The detail 0 makes the motion absolute, to a point of the root window.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at.x()), int16_t(at.y()),
                        0);
    // The answer itself is dropped. The server handles a connection's requests in order, so once
    // it arrives the motion has been processed.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

std::optional<QPoint> XDesktop::Pointer() const
{
    auto pointer = Own(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
    if (!pointer)
        return std::nullopt;
    return QPoint(FromDevice(pointer->root_x), FromDevice(pointer->root_y));
}

void XDesktop::Click(QPoint At, uint8_t Button)
{
    // Button events happen wherever the pointer is, so it has to be moved first; the coordinates
    // given with them play no part.
    MovePointer(At);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, Button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, Button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

// Finds the first key that carries the keysym in any column of the mapping. A keysym in a shifted
// column gives the bare key, so a caller that needs Shift has to press it as well.
uint8_t XDesktop::Keycode(uint32_t Keysym) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    auto mapping = Own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, uint8_t(count)), nullptr));
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // The table holds perCode keysyms for each keycode, starting at first. With first 8 and
    // perCode 7, keycode 10 is row 2 and begins at index 14.
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < perCode; ++column)
            if (syms[code * perCode + column] == Keysym)
                return uint8_t(first + code);
    return 0;
}

void XDesktop::Keys(std::initializer_list<uint32_t> Keysyms)
{
    std::vector<uint8_t> codes;
    for (const uint32_t sym : Keysyms)
        codes.push_back(Keycode(sym));
    // The keycodes are looked up beforehand, so no key is held down while the server is asked for
    // its mapping.
    for (const uint8_t code : codes)
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Alt and F4 go down in that order, then F4 comes up before Alt, so the modifier is held for
    // the whole stroke.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

uint32_t XDesktop::Mark(Window W)
{
    const uint32_t atom = Atom("_TORVA_TEST_MARK");
    const uint32_t value = ++marks_;
    // The server reports the change to clients that watch the window's properties; the returned
    // atom lets the receiver tell this one from others.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, W, atom, XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(connection_);
    return atom;
}

bool XDesktop::SyncWithWindowManager()
{
    return SyncWithWindowManager(30000);
}

bool XDesktop::SyncWithWindowManager(int TimeoutMs)
{
    // The window manager answers _NET_REQUEST_FRAME_EXTENTS by setting the extents on
    // the window: once they are there, it has handled everything it got before. With
    // none, there is nothing to wait for.
    if (!WindowManagerRuns())
        return true;
    // Created on the first call and kept for later ones; the server removes it when the connection
    // closes.
    if (probe_ == 0) {
        probe_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    // Extents left by an earlier call would end the wait at once, so they go before the new
    // request is sent.
    xcb_delete_property(connection_, probe_, Atom("_NET_FRAME_EXTENTS"));
    SendToRoot(probe_, "_NET_REQUEST_FRAME_EXTENTS", {});
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (Property(probe_, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty()) {
        // Checked only after a read that found nothing, so even a timeout of 0 looks once.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Source indication 2: the user, through the window manager's own controls or a pager.
void XDesktop::ChangeState(Window Client, StateChange Change, const char* State, const char* Other)
{
    const auto atom = [this](const char* Name) {
        // Without a second state the message carries XCB_ATOM_NONE in its place, and one state is
        // changed.
        return Name != nullptr ? Atom(("_NET_WM_STATE_" + std::string(Name)).c_str()) : uint32_t(XCB_ATOM_NONE);
    };
    // StateChange's numbers are the protocol's own and are sent as they are.
    SendToRoot(Client, "_NET_WM_STATE", {uint32_t(Change), atom(State), atom(Other), 2});
}

void XDesktop::ToggleMaximised(Window Client)
{
    // Both directions travel in one message, so the window manager can switch them as one change.
    ChangeState(Client, StateChange::Toggle, "MAXIMIZED_VERT", "MAXIMIZED_HORZ");
}

bool XDesktop::HasState(Window Client, const char* State) const
{
    return ListHolds(Client, "_NET_WM_STATE", "_NET_WM_STATE_" + std::string(State));
}

void XDesktop::SetDesktopCount(uint32_t Count)
{
    SendToRoot(root_, "_NET_NUMBER_OF_DESKTOPS", {Count});
}

void XDesktop::SwitchToDesktop(uint32_t Desktop)
{
    SendToRoot(root_, "_NET_CURRENT_DESKTOP", {Desktop, XCB_CURRENT_TIME});
}

// Source indication 2: a pager, that is the user.
void XDesktop::SendToDesktop(Window Client, uint32_t Desktop)
{
    SendToRoot(Client, "_NET_WM_DESKTOP", {Desktop, 2});
}

std::optional<uint32_t> XDesktop::CurrentDesktop() const
{
    const std::vector<uint32_t> current = Property(root_, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
    return current.empty() ? std::nullopt : std::optional<uint32_t>(current.front());
}

std::optional<uint32_t> XDesktop::DesktopOf(Window Client) const
{
    const std::vector<uint32_t> desktop = Property(Client, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
    return desktop.empty() ? std::nullopt : std::optional<uint32_t>(desktop.front());
}

XDesktop::Window XDesktop::TransientFor(Window Client) const
{
    const std::vector<uint32_t> parent = Property(Client, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return parent.empty() ? 0 : parent.front();
}

bool XDesktop::Allows(Window Client, const char* Action) const
{
    return ListHolds(Client, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_" + std::string(Action));
}

} // namespace torva::test
