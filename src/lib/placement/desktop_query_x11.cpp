#include "lib/placement/desktop_query.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qorvid::host {

namespace {
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The window manager's active window, else the X server's input focus; nothing for the root window.
xcb_window_t focusedWindow(xcb_connection_t* connection, xcb_window_t root)
{
    constexpr char name[] = "_NET_ACTIVE_WINDOW";
    const auto atom = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (atom && atom->atom != XCB_ATOM_NONE) {
        const auto property = own(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (property && xcb_get_property_value_length(property.get()) == sizeof(xcb_window_t))
            return *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
    }
    const auto focus = own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus || focus->focus == root || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return XCB_WINDOW_NONE;
    return focus->focus;
}

std::optional<Rect> rectOf(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
{
    const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto origin = own(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!geometry || !origin) return std::nullopt;
    return Rect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}
} // namespace

FocusAndPointer queryFocusAndPointer(const QWindow& palette)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Another platform, or offscreen in tests (which answers to the X11 interface without a connection).
    if (!x11 || !x11->connection()) return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return {};
    FocusAndPointer answer;
    const xcb_window_t focused = focusedWindow(connection, screen->root);
    if (focused != XCB_WINDOW_NONE && focused != static_cast<xcb_window_t>(palette.winId()))
        answer.focusedWindow = rectOf(connection, screen->root, focused);
    if (const auto pointer = own(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr)))
        answer.pointer = Point{pointer->root_x, pointer->root_y};
    return answer;
}

} // namespace qorvid::host
