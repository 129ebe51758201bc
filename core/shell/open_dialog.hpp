#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace tendrix::shell {

// The name under which the page asks for the desktop's own file chooser:
// window.webkit.messageHandlers.tendrixOpenDialog.postMessage({title, filterName}).
// The answer is the chosen file's absolute path, or null when the user
// cancelled. Only model files (".gguf") are offered.
inline constexpr char open_dialog_handler_name[] = "tendrixOpenDialog";

void attach_open_dialog(WebKitUserContentManager* content, GtkWindow* window);

}  // namespace tendrix::shell
