#include "platform/desktop/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

namespace {

// A window manager answers at once; one that has not within this time is
// not waited for any longer (the window is then placed by an assumed frame).
constexpr auto AnswerTime = std::chrono::milliseconds(200);

struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of a type: none when the window
// has no such property, or is gone (an error asked for here, so that it does
// not reach Qt's own event handling as a complaint).
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), &error));
    std::free(error);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    const TReply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), &error));
    std::free(error);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager runs and says it answers the request. The check
// window it names must name itself: a manager that has ended leaves the
// root's properties behind, naming a window that is gone.
bool ManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto named = Values(connection, root, check, XCB_ATOM_WINDOW);
    if (named.empty() || Values(connection, named[0], check, XCB_ATOM_WINDOW) != named)
        return false;
    const auto supported = Values(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

// Whether any client manages the screen's windows: a window manager, and
// only one, redirects the root window's structure requests to itself. Read
// from the root's event masks, so nothing about the screen changes.
bool ManagerRuns(xcb_connection_t* connection, xcb_window_t root)
{
    xcb_generic_error_t* error = nullptr;
    const TReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), &error));
    std::free(error);
    return !reply || (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

// The window manager's pixels in the window's own: a part of a pixel counts
// whole, so that the frame is never thought smaller than it is.
int Logical(std::uint32_t pixels, qreal ratio)
{
    return int(std::ceil(double(pixels) / ratio - 1e-9));
}

} // namespace

std::optional<QMargins> AnnouncedFrameExtents(QWidget* window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window)
        return std::nullopt;
    // The offscreen platform answers as X11 too, with no connection.
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // With no window manager the window is its own frame, known at once.
    if (!ManagerRuns(connection, root))
        return QMargins();
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !ManagerAnswers(connection, root, request))
        return std::nullopt;

    // The request goes to the root window, as every message to the window
    // manager does; the answer is the window's _NET_FRAME_EXTENTS property:
    // left, right, top and bottom.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
    for (;;) {
        const auto sides = Values(connection, id, extents, XCB_ATOM_CARDINAL);
        if (sides.size() == 4)
            return QMargins(Logical(sides[0], ratio), Logical(sides[2], ratio), Logical(sides[1], ratio),
                            Logical(sides[3], ratio));
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
