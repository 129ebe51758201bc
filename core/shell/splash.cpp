/*
 * Draws the native start-up splash in a GtkDrawingArea and removes it on request. A single
 * file-wide Splash record, reset by create_splash, holds the widget, two mark images from the
 * linked resource bundle, the first-frame time and the after-first-frame callback. On its first
 * call, on_draw stamps the time and schedules the callback; on every call it paints the glow and
 * the mark at splash_mark_box. remove_splash_after_frames counts painted frames on the widget's
 * frame clock, after which remove_splash destroys the widget and drops the images. create_splash
 * must come first, because the other functions only read the record it fills.
 */
#include "shell/splash.hpp"

#include <cmath>
#include <string>

// The resource bundle that load_mark reads the mark images from.
extern "C" GResource* tendrix_splash_get_resource(void);

namespace tendrix::shell {

namespace {

constexpr double mark_size = 60;
constexpr double name_gap = 16;
constexpr double name_line = 26;

// removing turns on at the first removal request, so later requests return early; area goes null
// once the widget is destroyed.
struct Splash {
  GtkWidget* area = nullptr;
  GdkPixbuf* mark_1x = nullptr;
  GdkPixbuf* mark_2x = nullptr;
  double first_frame_epoch_ms = 0;
  bool removing = false;
  GSourceFunc after_first_frame = nullptr;
  gpointer after_first_frame_data = nullptr;
};

Splash splash_state;

GdkPixbuf* load_mark(const char* name) {
  GBytes* bytes = g_resource_lookup_data(tendrix_splash_get_resource(),
                                         (std::string("/com/tendrix/desktop/splash/") + name).c_str(),
                                         G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  // A missing resource or an undecodable image gives null. A missing 2x image falls back to 1x;
  // with neither, only the glow is drawn.
  if (!bytes) return nullptr;
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr);
  g_object_unref(stream);
  g_bytes_unref(bytes);
  return pixbuf;
}

// The same picture as the page's splash: a radial glow from #292d38 at the
// centre to #14161b at 70 % of the distance to a corner, and the mark, whole
// from the first frame on, as the page shows it.
gboolean on_draw(GtkWidget* widget, cairo_t* cairo, gpointer) {
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  // A time of 0 marks the first draw, so the timestamp and the callback happen once even though
  // draw runs on every frame.
  if (splash_state.first_frame_epoch_ms == 0) {
    splash_state.first_frame_epoch_ms = static_cast<double>(g_get_real_time()) / 1000.0;
    // Runs once this frame is complete: idle work waits for the redraw.
    if (splash_state.after_first_frame) {
      g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, splash_state.after_first_frame, splash_state.after_first_frame_data,
                      nullptr);
    }
  }

  const double centre_x = width / 2.0;
  const double centre_y = height / 2.0;
  // The radius is the distance to a corner, so the 0.7 stop falls at 70 % of it. An 800 by 600
  // window gives a radius of 500, and the plain dark colour from 350 px out.
  const double radius = std::hypot(centre_x, centre_y);
  cairo_pattern_t* glow = cairo_pattern_create_radial(centre_x, centre_y, 0, centre_x, centre_y, radius);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0x29 / 255.0, 0x2d / 255.0, 0x38 / 255.0);
  cairo_pattern_add_color_stop_rgb(glow, 0.7, 0x14 / 255.0, 0x16 / 255.0, 0x1b / 255.0);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0x14 / 255.0, 0x16 / 255.0, 0x1b / 255.0);
  cairo_set_source(cairo, glow);
  cairo_paint(cairo);
  cairo_pattern_destroy(glow);

  // On a scaled display the 120 px image is used when it loaded, otherwise the 60 px one.
  GdkPixbuf* mark =
      gtk_widget_get_scale_factor(widget) > 1 && splash_state.mark_2x ? splash_state.mark_2x : splash_state.mark_1x;
  if (!mark) return FALSE;
  const MarkBox box = splash_mark_box(width, height);
  cairo_save(cairo);
  cairo_translate(cairo, box.x, box.y);
  // Scales the image to the box, e.g. the 120 px mark by 0.5 to fill 60 logical pixels.
  cairo_scale(cairo, box.size / gdk_pixbuf_get_width(mark), box.size / gdk_pixbuf_get_height(mark));
  gdk_cairo_set_source_pixbuf(cairo, mark, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  cairo_paint(cairo);
  cairo_restore(cairo);
  return FALSE;
}

gboolean remove_splash(gpointer) {
  // Clearing the pointer makes any later removal request find no area and return.
  if (splash_state.area) gtk_widget_destroy(splash_state.area);
  splash_state.area = nullptr;
  g_clear_object(&splash_state.mark_1x);
  g_clear_object(&splash_state.mark_2x);
  return G_SOURCE_REMOVE;
}

}  // namespace

MarkBox splash_mark_box(int width, int height) {
  // In an 800 by 600 window the column is 102 px tall, giving x = (800 − 60) / 2 = 370 and y =
  // (600 − 102) / 2 = 249.
  const double column = mark_size + name_gap + name_line;
  return {(width - mark_size) / 2.0, (height - column) / 2.0, mark_size};
}

GtkWidget* create_splash(GSourceFunc after_first_frame, gpointer data) {
  splash_state = Splash{};
  splash_state.after_first_frame = after_first_frame;
  splash_state.after_first_frame_data = data;
  splash_state.mark_1x = load_mark("mark-60.png");
  splash_state.mark_2x = load_mark("mark-120.png");
  GtkWidget* area = gtk_drawing_area_new();
  splash_state.area = area;
  gtk_widget_set_hexpand(area, TRUE);
  gtk_widget_set_vexpand(area, TRUE);
  g_signal_connect(area, "draw", G_CALLBACK(on_draw), nullptr);
  return area;
}

double splash_frame_epoch_ms() { return splash_state.first_frame_epoch_ms; }

// The page has painted its own splash; the web view shows it from its next
// frame on, so the native one goes after the window has drawn that frame.
void remove_splash_after_frames(int frames) {
  // Returns at once if the widget has gone or a removal is already pending.
  if (!splash_state.area || splash_state.removing) return;
  splash_state.removing = true;
  GdkFrameClock* clock = gtk_widget_get_frame_clock(splash_state.area);
  // A widget that is not yet realised has no frame clock, so it is removed at once.
  if (!clock) {
    remove_splash(nullptr);
    return;
  }
  // The counter lives on the heap and is deleted by the closure's destroy notify when the handler
  // is disconnected.
  auto* remaining = new int(frames);
  g_signal_connect_data(
      clock, "after-paint", G_CALLBACK(+[](GdkFrameClock* clock, gpointer data) {
        auto* left = static_cast<int*>(data);
        // With 2 frames, the first after-paint leaves 1 and asks for another paint; the second
        // reaches 0, disconnects and removes the splash.
        if (--*left > 0) {
          gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
          return;
        }
        g_signal_handlers_disconnect_matched(clock, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, data);
        // Removal goes through an idle callback, so the widget is not destroyed inside the clock's
        // paint signal.
        g_idle_add(remove_splash, nullptr);
      }),
      remaining, [](gpointer data, GClosure*) { delete static_cast<int*>(data); }, GConnectFlags(0));
  // Asks for a paint so that the count starts even when nothing else would redraw.
  gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
}

}  // namespace tendrix::shell
