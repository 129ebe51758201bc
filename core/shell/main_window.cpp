/*
 * Builds the program's single window: a fixed default and minimum size, no system title bar, a
 * background colour set through CSS, and an overlay whose only overlay child is the splash,
 * created with the callback for the first frame. The window is shown and presented before
 * returning.
 */
#include "shell/main_window.hpp"

#include <string>

#include "base/config.hpp"
#include "shell/splash.hpp"

namespace tendrix::shell {

namespace {

constexpr int window_width = 1216;
constexpr int window_height = 820;
constexpr int minimum_width = 900;
constexpr int minimum_height = 640;

}  // namespace

MainWindow show_main_window(GSourceFunc after_first_frame, gpointer data) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window, "main");
  gtk_window_set_title(GTK_WINDOW(window), std::string(config::product_name).c_str());
  // The icon an installed package puts into the hicolor theme, as the desktop entry names it.
  gtk_window_set_icon_name(GTK_WINDOW(window), "tendrix");
  gtk_window_set_default_size(GTK_WINDOW(window), window_width, window_height);
  // A size request sets the smallest size the user can shrink the window to.
  gtk_widget_set_size_request(window, minimum_width, minimum_height);
  // The page draws its own title bar.
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  GtkCssProvider* style = gtk_css_provider_new();
  gtk_css_provider_load_from_data(style, "#main { background-color: #14161b; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(style),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The style context holds its own reference to the provider, so this one can be dropped.
  g_object_unref(style);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(window), overlay);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), create_splash(after_first_frame, data));
  gtk_widget_show_all(window);
  gtk_window_present(GTK_WINDOW(window));
  return {GTK_WINDOW(window), GTK_OVERLAY(overlay)};
}

}  // namespace tendrix::shell
