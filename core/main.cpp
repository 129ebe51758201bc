// The program's first stage. It links GTK alone, so it starts in a fraction
// of the time the whole program takes to load: it shows the window with the
// native splash at once, then loads the core library it carries (WebKit,
// SQLite and the rest of Tendrix) on a worker thread while the window stays
// responsive, and hands the shown window over to it.

#include <gtk/gtk.h>

#include <cstdio>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core_library.hpp"
#include "shell/handover.hpp"
#include "shell/main_window.hpp"
#include "shell/splash.hpp"

// The core library's bytes, carried in the program (embedded_core.c).
extern "C" const unsigned char tendrix_core_start[];
extern "C" const unsigned char tendrix_core_end[];

namespace {

constexpr std::string_view usage = "usage: tendrix [--automation] [--] [QUOTE.pdf…]\n";

// Should the window never draw (shown on no screen the user sees), the core
// is loaded this long after start all the same.
constexpr guint latest_start_ms = 1000;

struct Loading {
  GMainLoop* loop = nullptr;
  GThread* thread = nullptr;
  guint latest_start = 0;
  bool window_closed = false;
  std::expected<tendrix::shell::CoreRun, std::string> core = std::unexpected(std::string());
};

void report_start_failure(const std::string& failure) {
  std::fprintf(stderr, "error while running Tendrix: %s\n", failure.c_str());
}

gpointer load_core(gpointer data) {
  auto& loading = *static_cast<Loading*>(data);
  loading.core = tendrix::shell::load_core_library({tendrix_core_start, tendrix_core_end});
  g_idle_add(
      [](gpointer data) -> gboolean {
        g_main_loop_quit(static_cast<Loading*>(data)->loop);
        return G_SOURCE_REMOVE;
      },
      data);
  return nullptr;
}

// The loading starts once the first frame is on screen: sooner, it would
// compete with that frame for the processor.
gboolean start_loading(gpointer data) {
  auto& loading = *static_cast<Loading*>(data);
  if (!loading.thread) loading.thread = g_thread_new("core-loading", load_core, data);
  if (loading.latest_start) g_source_remove(loading.latest_start);
  loading.latest_start = 0;
  return G_SOURCE_REMOVE;
}

gboolean start_loading_late(gpointer data) {
  static_cast<Loading*>(data)->latest_start = 0;
  return start_loading(data);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tendrix::shell;

  // The program's own flags; any other argument names a quote PDF to compare
  // ("Open with Tendrix"). GTK sees none of them.
  Handover handover{};
  std::vector<const char*> quotes;
  bool options_ended = false;
  for (int index = 1; index < argc; ++index) {
    std::string_view argument(argv[index]);
    if (options_ended || !argument.starts_with('-') || argument == "-") {
      quotes.push_back(argv[index]);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--automation") {
      handover.automation = true;
    } else {
      std::fputs(usage.data(), stderr);
      return 2;
    }
  }

  if (!gtk_init_check(nullptr, nullptr)) {
    report_start_failure("the display could not be opened");
    return 1;
  }

  Loading loading;
  loading.loop = g_main_loop_new(nullptr, FALSE);
  const MainWindow window = show_main_window(start_loading, &loading);
  // Closed before the core took it over: the program ends once loading has.
  const gulong closed = g_signal_connect(
      window.window, "destroy",
      G_CALLBACK(+[](GtkWidget*, gpointer data) { static_cast<Loading*>(data)->window_closed = true; }), &loading);
  loading.latest_start = g_timeout_add(latest_start_ms, start_loading_late, &loading);
  g_main_loop_run(loading.loop);
  g_main_loop_unref(loading.loop);
  g_thread_join(loading.thread);
  if (loading.window_closed) return 0;
  g_signal_handler_disconnect(window.window, closed);

  if (!loading.core) {
    report_start_failure(loading.core.error());
    gtk_widget_destroy(GTK_WIDGET(window.window));
    return 1;
  }
  handover.quote_count = static_cast<int>(quotes.size());
  handover.quotes = quotes.data();
  handover.window = window.window;
  handover.overlay = window.overlay;
  handover.splash_frame_epoch_ms = splash_frame_epoch_ms;
  handover.remove_splash_after_frames = remove_splash_after_frames;
  return (*loading.core)(&handover);
}
