#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace tendrix::shell {

// Gives the export commands the window's save dialog and its printing. With
// `automation` and TENDRIX_EXPORT_DIR naming a folder, files go into that
// folder without a dialog, so that end-to-end tests can read them.
void attach_export_desk(GtkWindow* window, WebKitWebView* view, bool automation);

}  // namespace tendrix::shell
