#include "shell/window_operations.hpp"

#include <string>
#include <string_view>

#include "base/error_keys.hpp"

namespace tendrix::shell {

namespace {

struct WindowState {
  GtkWindow* window;
  WebKitWebView* view;
  int width = 0;
  int height = 0;
  bool maximised = false;
  guint pending_notification = 0;
  // Set once the page has asked to close: the window may go.
  bool close_confirmed = false;
  // When the page was last asked to close on the user's behalf.
  gint64 close_requested_at = 0;
};

// How long the page has to answer a close request before a second request
// closes the window without it.
constexpr gint64 close_request_patience_us = 5 * G_USEC_PER_SEC;

void answer_value(WebKitScriptMessageReply* reply, JSCContext* context, JSCValue* value) {
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
  (void)context;
}

// Starts a move only while the primary button is still held, from the
// pointer's position on the screen.
bool start_drag(GtkWindow* window) {
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
  if (!surface) return false;
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(surface));
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!pointer) return false;
  GdkModifierType buttons{};
  gdk_window_get_device_position(surface, pointer, nullptr, nullptr, &buttons);
  if (!(buttons & GDK_BUTTON1_MASK)) return false;
  int root_x = 0;
  int root_y = 0;
  gdk_device_get_position(pointer, nullptr, &root_x, &root_y);
  gtk_window_begin_move_drag(window, GDK_BUTTON_PRIMARY, root_x, root_y, GDK_CURRENT_TIME);
  return true;
}

gboolean close_later(gpointer data) {
  gtk_window_close(GTK_WINDOW(data));
  g_object_unref(data);
  return G_SOURCE_REMOVE;
}

gboolean on_operation(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto& state = *static_cast<WindowState*>(data);
  JSCContext* context = jsc_value_get_context(message);
  std::string operation;
  if (jsc_value_is_object(message)) {
    JSCValue* name = jsc_value_object_get_property(message, "operation");
    if (jsc_value_is_string(name)) {
      char* text = jsc_value_to_string(name);
      operation = text;
      g_free(text);
    }
    g_object_unref(name);
  }

  if (operation == "minimise") {
    gtk_window_iconify(state.window);
  } else if (operation == "toggleMaximise") {
    if (gtk_window_is_maximized(state.window)) {
      gtk_window_unmaximize(state.window);
    } else {
      gtk_window_maximize(state.window);
    }
  } else if (operation == "isMaximised") {
    answer_value(reply, context, jsc_value_new_boolean(context, gtk_window_is_maximized(state.window)));
    return TRUE;
  } else if (operation == "close") {
    // The page hears its answer first; the window closes from the main loop.
    state.close_confirmed = true;
    g_idle_add(close_later, g_object_ref(state.window));
  } else if (operation == "startDrag") {
    answer_value(reply, context, jsc_value_new_boolean(context, start_drag(state.window)));
    return TRUE;
  } else {
    webkit_script_message_reply_return_error_message(reply, error_keys::unknown_command);
    return TRUE;
  }
  answer_value(reply, context, jsc_value_new_null(context));
  return TRUE;
}

gboolean notify_page(gpointer data) {
  auto& state = *static_cast<WindowState*>(data);
  state.pending_notification = 0;
  std::string script = std::string("window.dispatchEvent(new CustomEvent('") + resized_event_name + "'));";
  webkit_web_view_evaluate_javascript(state.view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  return G_SOURCE_REMOVE;
}

// Many configure events arrive during one resize; the page hears about them
// once per main-loop turn.
void schedule_notification(WindowState& state) {
  if (!state.pending_notification) state.pending_notification = g_idle_add(notify_page, &state);
}

gboolean on_configure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  auto& state = *static_cast<WindowState*>(data);
  if (event->width != state.width || event->height != state.height) {
    state.width = event->width;
    state.height = event->height;
    schedule_notification(state);
  }
  return FALSE;
}

gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  auto& state = *static_cast<WindowState*>(data);
  bool maximised = event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
  if (maximised != state.maximised) {
    state.maximised = maximised;
    schedule_notification(state);
  }
  return FALSE;
}

// A close from outside the page (the window manager, a stop signal) first
// asks the page, which saves pending work and then closes through the
// "close" operation. A page that has not answered a request within the
// patience lets the next request close the window.
gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto& state = *static_cast<WindowState*>(data);
  if (state.close_confirmed) return FALSE;
  gint64 now = g_get_monotonic_time();
  if (state.close_requested_at && now - state.close_requested_at > close_request_patience_us) return FALSE;
  if (!state.close_requested_at) state.close_requested_at = now;
  std::string script = std::string("window.dispatchEvent(new CustomEvent('") + close_requested_event_name + "'));";
  webkit_web_view_evaluate_javascript(state.view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  return TRUE;
}

void forget_state(gpointer data, GClosure*) {
  auto* state = static_cast<WindowState*>(data);
  if (state->pending_notification) g_source_remove(state->pending_notification);
  delete state;
}

}  // namespace

void attach_window_operations(WebKitUserContentManager* content, GtkWindow* window, WebKitWebView* view) {
  auto* state = new WindowState{window, view};
  g_signal_connect(content, (std::string("script-message-with-reply-received::") + window_handler_name).c_str(),
                   G_CALLBACK(on_operation), state);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, window_handler_name, nullptr);
  g_signal_connect(window, "configure-event", G_CALLBACK(on_configure), state);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), state);
  // The window owns the state: it goes when the window goes.
  g_signal_connect_data(window, "window-state-event", G_CALLBACK(on_window_state), state, forget_state,
                        GConnectFlags{});
}

}  // namespace tendrix::shell
