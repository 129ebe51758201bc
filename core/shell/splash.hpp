#pragma once

#include <gtk/gtk.h>

namespace tendrix::shell {

// The native start-up splash: the product mark on the splash background,
// drawn by the window itself in its first frame, before the core library and
// the web view have been loaded. It lies over the web view and goes once the
// page reports its first paint, whose own splash shows the mark in the same
// place. `after_first_frame` runs once, when the first frame has been drawn.
GtkWidget* create_splash(GSourceFunc after_first_frame, gpointer data);

// When the splash drew its first frame, in milliseconds since the epoch
// (0 before it has).
double splash_frame_epoch_ms();

// Removes the splash once the window has drawn this many more frames (the
// page's own splash is in the first of them). Does nothing once it has gone.
void remove_splash_after_frames(int frames);

// Where the mark's box sits in a window of this size, in logical pixels: the
// page's splash centres the 60 px mark above a 16 px gap and a 26 px line.
struct MarkBox {
  double x;
  double y;
  double size;
};
MarkBox splash_mark_box(int width, int height);

}  // namespace tendrix::shell
