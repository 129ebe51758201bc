#include "shell/application.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/config.hpp"
#include "shell/command_channel.hpp"
#include "shell/export_desk.hpp"
#include "shell/interface_files.hpp"
#include "shell/open_dialog.hpp"
#include "shell/page_paint.hpp"
#include "shell/sandbox_leftovers.hpp"
#include "shell/web_view.hpp"
#include "shell/window_operations.hpp"

namespace tendrix::shell {

namespace {

struct Shell {
  const ShellOptions& options;
  const Handover& handover;
  CommandHandler& handler;
  const ShellHooks& hooks;
  AnswerShelf answers = AnswerShelf();
  GtkWindow* window = nullptr;
  GtkWidget* overlay = nullptr;
  std::string failure = {};
  bool stop_requested = false;
  guint stop_timer = 0;
};

void report_start_failure(const std::string& failure) {
  std::fprintf(stderr, "error while running Tendrix: %s\n", failure.c_str());
}

// The web view under the splash, loading the interface.
void show_page(Shell& shell) {
  WebKitWebContext* context = create_web_context(shell.options, shell.answers);
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitWebView* view = create_web_view(context, content, shell.options.automation);
  g_object_unref(context);
  g_object_unref(content);

  // The page's own background (#14161b) before the web process has painted.
  GdkRGBA background{20 / 255.0, 22 / 255.0, 27 / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &background);
  gtk_container_add(GTK_CONTAINER(shell.overlay), GTK_WIDGET(view));

  attach_page_paint(content, view, shell.handover);
  attach_command_channel(content, shell.handler, shell.answers);
  // Long answers not yet fetched belonged to the page that was replaced.
  g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer answers) {
                     if (event == WEBKIT_LOAD_COMMITTED) static_cast<AnswerShelf*>(answers)->clear();
                   }),
                   &shell.answers);
  attach_window_operations(content, shell.window, view);
  attach_export_desk(shell.window, view, shell.options.automation);
  attach_open_dialog(content, shell.window);

  webkit_web_view_load_uri(view, std::string(entry_address).c_str());
  gtk_widget_show(GTK_WIDGET(view));
  gtk_widget_grab_focus(GTK_WIDGET(view));
}

void on_activate(GtkApplication* application, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if (shell.window) {
    gtk_window_present(shell.window);
    return;
  }

  // The window has shown the splash since before the core was loaded. A
  // failed set-up closes it before the web view has written anything into
  // the data folder. The handler holds any call that could arrive before
  // set-up has finished.
  GtkWindow* window = shell.handover.window;
  Result<CommandContext> context_ready = shell.hooks.set_up();
  if (!context_ready) {
    shell.failure = context_ready.error().key;
    gtk_widget_destroy(GTK_WIDGET(window));
    g_application_quit(G_APPLICATION(application));
    return;
  }
  shell.handler.finish_setup(*context_ready);

  shell.window = window;
  shell.overlay = GTK_WIDGET(shell.handover.overlay);
  gtk_application_add_window(application, window);
  g_signal_connect(window, "destroy",
                   G_CALLBACK(+[](GtkWidget*, gpointer data) { static_cast<Shell*>(data)->window = nullptr; }), &shell);
  show_page(shell);
}

gboolean close_without_page(gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  shell.stop_timer = 0;
  if (shell.window) gtk_widget_destroy(GTK_WIDGET(shell.window));
  return G_SOURCE_REMOVE;
}

// SIGINT or SIGTERM: the page may save its pending work and close the window
// itself; if it has not within a few seconds, or on a second signal, the
// window goes without it. Ending through the window lets WebKit's helper
// processes end with the program.
gboolean on_stop_signal(gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if (!shell.window) {
    g_application_quit(g_application_get_default());
  } else if (shell.stop_requested) {
    if (shell.stop_timer) g_source_remove(shell.stop_timer);
    close_without_page(&shell);
  } else {
    shell.stop_requested = true;
    gtk_window_close(shell.window);
    shell.stop_timer = g_timeout_add_seconds(5, close_without_page, &shell);
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

int run_shell(const ShellOptions& options, const Handover& handover, CommandHandler& handler, const ShellHooks& hooks) {
  Shell shell{options, handover, handler, hooks};
  // One process per start: no single-instance service on the session bus.
  GtkApplication* application = gtk_application_new(std::string(config::identifier).c_str(), G_APPLICATION_NON_UNIQUE);
  g_signal_connect(application, "activate", G_CALLBACK(on_activate), &shell);
  guint interrupt = g_unix_signal_add(SIGINT, on_stop_signal, &shell);
  guint terminate = g_unix_signal_add(SIGTERM, on_stop_signal, &shell);

  // The program's own flags were read already; GApplication sees none.
  char program_name[] = "tendrix";
  char* arguments[] = {program_name, nullptr};
  int status = g_application_run(G_APPLICATION(application), 1, arguments);

  g_source_remove(interrupt);
  g_source_remove(terminate);
  if (shell.stop_timer) g_source_remove(shell.stop_timer);
  // The exit event.
  if (hooks.on_exit) hooks.on_exit();
  g_object_unref(application);
  remove_sandbox_leftovers(g_get_user_runtime_dir(), static_cast<long>(getpid()));

  if (!shell.failure.empty()) {
    report_start_failure(shell.failure);
    return 1;
  }
  if (status != 0) report_start_failure("the window could not be shown");
  return status;
}

}  // namespace tendrix::shell
