#include "shell/splash.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

extern "C" GResource* tendrix_splash_get_resource(void);

namespace tendrix::shell {

namespace {

constexpr double mark_size = 60;
constexpr double name_gap = 16;
constexpr double name_line = 26;
constexpr double entrance_ms = 360;
constexpr double entrance_scale = 0.94;
// Should the page never report its paint (it failed to load), the splash
// leaves this long after the load ended rather than cover the window.
constexpr guint fallback_seconds = 5;

struct Splash {
  GtkWidget* area = nullptr;
  GdkPixbuf* mark_1x = nullptr;
  GdkPixbuf* mark_2x = nullptr;
  gint64 first_frame_monotonic = 0;  // microseconds
  double progress = 0;               // of the mark's entrance, 0 to 1
  guint tick = 0;
  guint fallback = 0;
  bool removing = false;
  GSourceFunc after_first_frame = nullptr;
  gpointer after_first_frame_data = nullptr;
};

Splash splash_state;
double splash_frame_epoch_ms = 0;
double page_painted_epoch_ms = 0;

double now_epoch_ms() { return static_cast<double>(g_get_real_time()) / 1000.0; }

GdkPixbuf* load_mark(const char* name) {
  GBytes* bytes = g_resource_lookup_data(tendrix_splash_get_resource(),
                                         (std::string("/com/tendrix/desktop/splash/") + name).c_str(),
                                         G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!bytes) return nullptr;
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr);
  g_object_unref(stream);
  g_bytes_unref(bytes);
  return pixbuf;
}

// The page's easing, cubic-bezier(0.22, 1, 0.36, 1), at time t.
double ease(double t) {
  constexpr double x1 = 0.22, y1 = 1, x2 = 0.36, y2 = 1;
  auto bezier = [](double a, double b, double s) {
    return 3 * a * (1 - s) * (1 - s) * s + 3 * b * (1 - s) * s * s + s * s * s;
  };
  double s = t;
  for (int step = 0; step < 8; ++step) {
    const double x = bezier(x1, x2, s) - t;
    const double slope = 3 * x1 * (1 - s) * (1 - s) + 6 * (x2 - x1) * (1 - s) * s + 3 * (1 - x2) * s * s;
    if (std::abs(slope) < 1e-6) break;
    s = std::clamp(s - x / slope, 0.0, 1.0);
  }
  return bezier(y1, y2, s);
}

gboolean on_tick(GtkWidget* widget, GdkFrameClock* clock, gpointer) {
  const double elapsed_ms =
      static_cast<double>(gdk_frame_clock_get_frame_time(clock) - splash_state.first_frame_monotonic) / 1000.0;
  splash_state.progress = std::clamp(elapsed_ms / entrance_ms, 0.0, 1.0);
  gtk_widget_queue_draw(widget);
  if (splash_state.progress < 1) return G_SOURCE_CONTINUE;
  splash_state.tick = 0;
  return G_SOURCE_REMOVE;
}

bool animations_enabled(GtkWidget* widget) {
  gboolean enabled = TRUE;
  g_object_get(gtk_widget_get_settings(widget), "gtk-enable-animations", &enabled, nullptr);
  return enabled;
}

// The same picture as the page's splash: a radial glow from #292d38 at the
// centre to #14161b at 70 % of the distance to a corner, and the mark.
gboolean on_draw(GtkWidget* widget, cairo_t* cairo, gpointer) {
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  if (splash_state.first_frame_monotonic == 0) {
    splash_state.first_frame_monotonic = g_get_monotonic_time();
    splash_frame_epoch_ms = now_epoch_ms();
    // Runs once this frame is complete: idle work waits for the redraw.
    if (splash_state.after_first_frame) {
      g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, splash_state.after_first_frame, splash_state.after_first_frame_data,
                      nullptr);
    }
    if (animations_enabled(widget)) {
      splash_state.tick = gtk_widget_add_tick_callback(widget, on_tick, nullptr, nullptr);
    } else {
      splash_state.progress = 1;
    }
  }

  const double centre_x = width / 2.0;
  const double centre_y = height / 2.0;
  const double radius = std::hypot(centre_x, centre_y);
  cairo_pattern_t* glow = cairo_pattern_create_radial(centre_x, centre_y, 0, centre_x, centre_y, radius);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0x29 / 255.0, 0x2d / 255.0, 0x38 / 255.0);
  cairo_pattern_add_color_stop_rgb(glow, 0.7, 0x14 / 255.0, 0x16 / 255.0, 0x1b / 255.0);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0x14 / 255.0, 0x16 / 255.0, 0x1b / 255.0);
  cairo_set_source(cairo, glow);
  cairo_paint(cairo);
  cairo_pattern_destroy(glow);

  GdkPixbuf* mark =
      gtk_widget_get_scale_factor(widget) > 1 && splash_state.mark_2x ? splash_state.mark_2x : splash_state.mark_1x;
  if (!mark) return FALSE;
  const MarkBox box = splash_mark_box(width, height);
  const double eased = ease(splash_state.progress);
  const double scale = entrance_scale + (1 - entrance_scale) * eased;
  cairo_save(cairo);
  cairo_translate(cairo, box.x + box.size / 2, box.y + box.size / 2);
  cairo_scale(cairo, scale * box.size / gdk_pixbuf_get_width(mark), scale * box.size / gdk_pixbuf_get_height(mark));
  cairo_translate(cairo, -gdk_pixbuf_get_width(mark) / 2.0, -gdk_pixbuf_get_height(mark) / 2.0);
  gdk_cairo_set_source_pixbuf(cairo, mark, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cairo, eased);
  cairo_restore(cairo);
  return FALSE;
}

gboolean remove_splash(gpointer) {
  if (splash_state.tick) gtk_widget_remove_tick_callback(splash_state.area, splash_state.tick);
  if (splash_state.fallback) g_source_remove(splash_state.fallback);
  splash_state.tick = 0;
  splash_state.fallback = 0;
  if (splash_state.area) gtk_widget_destroy(splash_state.area);
  splash_state.area = nullptr;
  g_clear_object(&splash_state.mark_1x);
  g_clear_object(&splash_state.mark_2x);
  return G_SOURCE_REMOVE;
}

// The page has painted its own splash; the web view shows it from its next
// frame on, so the native one goes after the window has drawn that frame.
void remove_after_frames(int frames) {
  if (!splash_state.area || splash_state.removing) return;
  splash_state.removing = true;
  GdkFrameClock* clock = gtk_widget_get_frame_clock(splash_state.area);
  if (!clock) {
    remove_splash(nullptr);
    return;
  }
  auto* remaining = new int(frames);
  g_signal_connect_data(
      clock, "after-paint", G_CALLBACK(+[](GdkFrameClock* clock, gpointer data) {
        auto* left = static_cast<int*>(data);
        if (--*left > 0) {
          gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
          return;
        }
        g_signal_handlers_disconnect_matched(clock, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, data);
        g_idle_add(remove_splash, nullptr);
      }),
      remaining, [](gpointer data, GClosure*) { delete static_cast<int*>(data); }, GConnectFlags(0));
  gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
}

void on_page_painted(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
  if (page_painted_epoch_ms == 0) page_painted_epoch_ms = now_epoch_ms();
  remove_after_frames(2);
}

gboolean on_startup_times(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  JSCContext* context = jsc_value_get_context(message);
  JSCValue* answer = jsc_value_new_object(context, nullptr, nullptr);
  JSCValue* frame = jsc_value_new_number(context, splash_frame_epoch_ms);
  JSCValue* painted = jsc_value_new_number(context, page_painted_epoch_ms);
  jsc_value_object_set_property(answer, "splashFrame", frame);
  jsc_value_object_set_property(answer, "pagePainted", painted);
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(frame);
  g_object_unref(painted);
  g_object_unref(answer);
  return TRUE;
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED || !splash_state.area || splash_state.fallback) return;
  splash_state.fallback = g_timeout_add_seconds(
      fallback_seconds,
      [](gpointer) -> gboolean {
        splash_state.fallback = 0;
        remove_after_frames(1);
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

// Runs in the page, outside its content-security policy: waits for the first
// contentful paint, then for the frame after it, and tells the window.
constexpr char paint_reporter[] = R"(
(() => {
  const report = () => requestAnimationFrame(() => requestAnimationFrame(() =>
    window.webkit.messageHandlers.tendrixPainted.postMessage(null)));
  if (performance.getEntriesByName('first-contentful-paint').length > 0) { report(); return; }
  const observer = new PerformanceObserver(() => { observer.disconnect(); report(); });
  observer.observe({ type: 'paint', buffered: true });
})();
)";

}  // namespace

MarkBox splash_mark_box(int width, int height) {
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

void attach_splash(WebKitUserContentManager* content, WebKitWebView* view) {
  WebKitUserScript* script = webkit_user_script_new(paint_reporter, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  g_signal_connect(content, "script-message-received::tendrixPainted", G_CALLBACK(on_page_painted), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "tendrixPainted");
  g_signal_connect(content, "script-message-with-reply-received::tendrixStartup", G_CALLBACK(on_startup_times),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "tendrixStartup", nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(
      view, "web-process-terminated",
      G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) { remove_after_frames(1); }),
      nullptr);
}

}  // namespace tendrix::shell
