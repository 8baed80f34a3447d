#include <platform/desktop_windows.h>

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : 0;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// The 32-bit values of a window property, or nothing.
QList<uint32_t> Values(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    QList<uint32_t> values;
    if (!reply || reply->format != 32)
        return values;
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    values.reserve(count);
    for (int at = 0; at < count; ++at)
        values.append(data[at]);
    return values;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type)
{
    return xcb_get_property(connection, 0, window, property, type, 0, 1024);
}

/// The managed windows with the process that each belongs to. The requests go out together, so that a desktop
/// with many windows costs a few round trips, not one per window.
QList<std::pair<xcb_window_t, int64_t>> ManagedWindows(xcb_connection_t* connection)
{
    const xcb_window_t root = RootWindow(connection);
    const xcb_atom_t clients = Atom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t pid = Atom(connection, "_NET_WM_PID");
    QList<std::pair<xcb_window_t, int64_t>> windows;
    if (!root || clients == XCB_ATOM_NONE || pid == XCB_ATOM_NONE)
        return windows;
    const QList<uint32_t> list = Values(connection, AskProperty(connection, root, clients, XCB_ATOM_WINDOW));
    QList<xcb_get_property_cookie_t> cookies;
    for (const uint32_t window : list)
        cookies.append(AskProperty(connection, window, pid, XCB_ATOM_CARDINAL));
    for (qsizetype at = 0; at < list.size(); ++at) {
        const QList<uint32_t> owner = Values(connection, cookies[at]);
        windows.append({list[at], owner.isEmpty() ? -1 : int64_t(owner.front())});
    }
    return windows;
}

} // namespace

QList<DesktopWindow> WindowsOfProcess(int64_t processId)
{
    QList<DesktopWindow> found;
    xcb_connection_t* connection = Connection();
    if (!connection || processId <= 0)
        return found;
    for (const auto& [window, owner] : ManagedWindows(connection))
        if (owner == processId)
            found.append(window);
    return found;
}

std::optional<QRect> FrameOfWindow(DesktopWindow window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window)
        return std::nullopt;
    const xcb_window_t root = RootWindow(connection);
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection, window);
    const xcb_translate_coordinates_cookie_t place = xcb_translate_coordinates(connection, window, root, 0, 0);
    const xcb_get_property_cookie_t extents =
        AskProperty(connection, window, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, size, nullptr));
    const ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, place, nullptr));
    // Left, right, top and bottom; a window manager that draws no frame leaves them out.
    const QList<uint32_t> frame = Values(connection, extents);
    if (!geometry || !origin)
        return std::nullopt;
    QRect rect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    if (frame.size() == 4)
        rect.adjust(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
    return rect;
}

bool HasModalWindow(const QList<int64_t>& processIds)
{
    xcb_connection_t* connection = Connection();
    if (!connection || processIds.isEmpty())
        return false;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t modal = Atom(connection, "_NET_WM_STATE_MODAL");
    if (state == XCB_ATOM_NONE || modal == XCB_ATOM_NONE)
        return false;
    QList<xcb_get_property_cookie_t> cookies;
    for (const auto& [window, owner] : ManagedWindows(connection))
        if (processIds.contains(owner))
            cookies.append(AskProperty(connection, window, state, XCB_ATOM_ATOM));
    bool found = false;
    for (const xcb_get_property_cookie_t cookie : cookies)
        found = Values(connection, cookie).contains(modal) || found; // every reply is read, to free it
    return found;
}

void KeepAbove(DesktopWindow window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window)
        return;
    constexpr uint32_t kAdd = 1;
    constexpr uint32_t kFromApplication = 1;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "_NET_WM_STATE");
    event.data.data32[0] = kAdd;
    event.data.data32[1] = Atom(connection, "_NET_WM_STATE_ABOVE");
    event.data.data32[3] = kFromApplication;
    xcb_send_event(connection, 0, RootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

bool PrimaryButtonHeld()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;
    // The server applies the user's button mapping, so the first button is the primary one also when they are swapped.
    const ReplyPtr<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, RootWindow(connection)), nullptr));
    return pointer && (pointer->mask & XCB_KEY_BUT_MASK_BUTTON_1);
}

bool MenuKeyHeld()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return false;
    constexpr uint32_t kMenuKeySymbol = 0xFF67;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const ReplyPtr<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr));
    const ReplyPtr<xcb_query_keymap_reply_t> keys(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    if (!mapping || !keys)
        return false;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        const int keycode = setup->min_keycode + code;
        if (!(keys->keys[keycode / 8] & (1 << (keycode % 8))))
            continue;
        for (int level = 0; level < perCode; ++level)
            if (symbols[code * perCode + level] == kMenuKeySymbol)
                return true;
    }
    return false;
}

} // namespace platform
