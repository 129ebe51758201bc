#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace tendrix::shell {

// The name under which the page asks for window operations:
// window.webkit.messageHandlers.tendrixWindow.postMessage({operation}).
inline constexpr char window_handler_name[] = "tendrixWindow";

// The event the page receives whenever the window's size or maximised state
// changes.
inline constexpr char resized_event_name[] = "tendrix:resized";

// The event the page receives when the window is asked to close from outside
// the page; the page answers with the "close" operation when it is ready.
inline constexpr char close_requested_event_name[] = "tendrix:close-requested";

// Minimise, toggle maximise, close, is-maximised and start-drag for the
// page's own title bar, and the resize notification back to the page.
void attach_window_operations(WebKitUserContentManager* content, GtkWindow* window, WebKitWebView* view);

}  // namespace tendrix::shell
