#pragma once

#include <gtk/gtk.h>

namespace tendrix::shell {

struct MainWindow {
  GtkWindow* window;
  // The splash lies over whatever is added to this overlay.
  GtkOverlay* overlay;
};

// The program's one window, shown at once with the native splash over an
// empty overlay; `after_first_frame` runs once its first frame is drawn.
MainWindow show_main_window(GSourceFunc after_first_frame, gpointer data);

}  // namespace tendrix::shell
