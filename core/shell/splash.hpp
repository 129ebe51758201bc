#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace tendrix::shell {

// The native start-up splash: the product mark on the splash background,
// drawn by the window itself in its first frame, long before the web view
// has painted anything. It lies over the web view and goes once the page
// reports its first paint, whose own splash shows the mark in the same place.
// `after_first_frame` runs once, when the first frame has been drawn.
GtkWidget* create_splash(GSourceFunc after_first_frame, gpointer data);

// Listens for the page's first paint (a script the page's content manager
// runs in every page load) and then removes the splash. Also answers
// window.webkit.messageHandlers.tendrixStartup.postMessage({}) with the wall
// clock times, in milliseconds since the epoch, of the splash's first frame
// and of the page's first paint: {splashFrame, pagePainted}, for the start-up
// benchmark.
void attach_splash(WebKitUserContentManager* content, WebKitWebView* view);

// Where the mark's box sits in a window of this size, in logical pixels: the
// page's splash centres the 60 px mark above a 16 px gap and a 26 px line.
struct MarkBox {
  double x;
  double y;
  double size;
};
MarkBox splash_mark_box(int width, int height);

}  // namespace tendrix::shell
