/*
 * Reads a selection over a connection of its own. A hidden input-only window asks the owner to
 * convert the selection to UTF8_STRING into a property of that window. The read then waits for the
 * SelectionNotify and takes the property. When the property's type is INCR, it takes each new
 * value until an empty one arrives. Every request is flushed before a wait so the owner sees it,
 * and the Connection disconnects whichever way the read returns.
 */
#include "platform/qt/x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace vantile::platform {

namespace {

// The replies and events of xcb are allocated with malloc and given to the caller.
struct FreeWithFree {
    void operator()(void* block) const { std::free(block); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeWithFree>;
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeWithFree>;

class Connection {
  public:
    Connection() : connection_(xcb_connect(nullptr, &screen_)) {}
    ~Connection() { xcb_disconnect(connection_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    bool usable() const { return xcb_connection_has_error(connection_) == 0; }

    xcb_window_t root() const {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        // Steps to the connection's screen. When there are fewer screens, the root is
        // XCB_WINDOW_NONE.
        for (int i = 0; i < screen_ && screens.rem > 0; ++i) xcb_screen_next(&screens);
        return screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
    }

    xcb_atom_t atom(std::string_view name) const {
        const auto cookie =
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data());
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeWithFree> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr));
        // Without a reply, for example on a broken connection, the atom is XCB_ATOM_NONE.
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The next event that `wanted` accepts; other events are dropped. Nothing once no event has
    // come for `seconds` seconds, or the connection broke.
    template <class Wanted>
    Event wait_for(Wanted wanted, int seconds) const {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (true) {
            while (Event event{xcb_poll_for_event(connection_)}) {
                if (wanted(*event)) return event;
                // Each event, wanted or not, restarts the wait, so `seconds` limits a silence, not
                // the whole read. Unrelated events every 2 s with seconds 10 never end it.
                deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !usable()) return nullptr;
            // Sleeps until the socket is readable or the time left has passed; the loop then polls
            // again.
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

  private:
    // Declared before connection_, so its initializer runs first and the screen number that
    // xcb_connect writes is not overwritten with 0.
    int screen_ = 0;
    xcb_connection_t* connection_;
};

int response_type(const xcb_generic_event_t& event) {
    // The high bit marks an event sent by another client, as a SelectionNotify from the owner is;
    // masking it leaves the type.
    return event.response_type & 0x7f;
}

// Takes the property `property` of `window` whole and deletes it, which tells an owner sending
// in pieces to send the next one.
PropertyReply take_property(const Connection& x, xcb_window_t window, xcb_atom_t property) {
    // Deletes (1) while reading from offset 0, with a length in 4-byte units large enough for any
    // value.
    const auto cookie = xcb_get_property(x.get(), 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                         UINT32_MAX / 4);
    return PropertyReply(xcb_get_property_reply(x.get(), cookie, nullptr));
}

void append_value(std::string& text, const xcb_get_property_reply_t& reply) {
    text.append(static_cast<const char*>(xcb_get_property_value(&reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(&reply)));
}

}  // namespace

std::optional<std::string> read_x11_selection(std::string_view selection,
                                              int seconds_without_data) {
    const Connection x;
    if (!x.usable()) return std::nullopt;
    const xcb_window_t window = xcb_generate_id(x.get());
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window only receives events; its PropertyNotify events carry the pieces of an INCR
    // transfer.
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t property = x.atom("VANTILE_SELECTION");
    const xcb_atom_t incremental = x.atom("INCR");
    xcb_convert_selection(x.get(), window, x.atom(selection), x.atom("UTF8_STRING"), property,
                          XCB_CURRENT_TIME);
    xcb_flush(x.get());

    const Event notified = x.wait_for(
        [](const xcb_generic_event_t& event) {
            return response_type(event) == XCB_SELECTION_NOTIFY;
        },
        seconds_without_data);
    // No SelectionNotify came in time, or the connection broke.
    if (!notified) return std::nullopt;
    if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notified).property == XCB_NONE) {
        return std::nullopt;  // no owner, or no text as UTF-8
    }
    PropertyReply reply = take_property(x, window, property);
    // Sends the delete now; an INCR owner sends nothing until it arrives.
    xcb_flush(x.get());
    if (!reply) return std::nullopt;
    std::string text;
    // Any other type holds the whole text in this one value.
    if (reply->type != incremental) {
        append_value(text, *reply);
        return text;
    }
    // In pieces: each new value of the property is the next piece; an empty one ends the text.
    const auto new_piece = [window, property](const xcb_generic_event_t& event) {
        if (response_type(event) != XCB_PROPERTY_NOTIFY) return false;
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return change.window == window && change.atom == property &&
               change.state == XCB_PROPERTY_NEW_VALUE;
    };
    while (true) {
        // Each piece gets the full `seconds_without_data` anew.
        if (!x.wait_for(new_piece, seconds_without_data)) return std::nullopt;
        reply = take_property(x, window, property);
        xcb_flush(x.get());
        if (!reply) return std::nullopt;
        if (xcb_get_property_value_length(reply.get()) == 0) return text;
        append_value(text, *reply);
    }
}

}  // namespace vantile::platform
