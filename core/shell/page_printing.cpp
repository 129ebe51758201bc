#include "shell/page_printing.hpp"

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "base/error_keys.hpp"

namespace tendrix::shell {

namespace {

constexpr const char* storage_failure = error_keys::storage;

// Printing a few pages takes a second or two; this only ends a print that
// never reports back.
constexpr guint print_patience_seconds = 120;

WebKitPrintOperation* a4_operation(WebKitWebView* view) {
  WebKitPrintOperation* operation = webkit_print_operation_new(view);
  GtkPageSetup* setup = gtk_page_setup_new();
  GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
  gtk_page_setup_set_paper_size(setup, a4);
  gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
  for (auto set_margin : {gtk_page_setup_set_top_margin, gtk_page_setup_set_bottom_margin,
                          gtk_page_setup_set_left_margin, gtk_page_setup_set_right_margin}) {
    set_margin(setup, 0, GTK_UNIT_MM);
  }
  webkit_print_operation_set_page_setup(operation, setup);
  gtk_paper_size_free(a4);
  g_object_unref(setup);
  return operation;
}

struct Printing {
  GMainLoop* loop;
  bool failed = false;
  bool finished = false;
  std::string cause;  // GTK's or WebKit's own words, for the log
};

bool looks_like_pdf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  char head[5] = {};
  stream.read(head, sizeof head);
  return stream.gcount() == sizeof head && std::string(head, sizeof head) == "%PDF-";
}

// WebKit prints asynchronously; the command waits for it in a loop of its
// own so that the page keeps being served meanwhile, and the page keeps its
// print layout until every page is drawn. `start` begins printing and says
// whether anything is printed at all. Nothing when printing finished without
// a failure, or nothing was to be printed; else what went wrong.
std::optional<std::string> print_and_wait(WebKitPrintOperation* operation, const std::function<bool()>& start) {
  Printing printing{g_main_loop_new(nullptr, FALSE)};
  g_signal_connect(operation, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* error, gpointer data) {
                     auto& state = *static_cast<Printing*>(data);
                     state.failed = true;
                     if (error != nullptr && error->message != nullptr) state.cause = error->message;
                   }),
                   &printing);
  g_signal_connect(operation, "finished", G_CALLBACK(+[](WebKitPrintOperation*, gpointer data) {
                     auto& state = *static_cast<Printing*>(data);
                     state.finished = true;
                     g_main_loop_quit(state.loop);
                   }),
                   &printing);
  guint patience = g_timeout_add_seconds(
      print_patience_seconds,
      +[](gpointer data) -> gboolean {
        g_main_loop_quit(static_cast<Printing*>(data)->loop);
        return G_SOURCE_REMOVE;
      },
      &printing);
  bool printing_started = start();
  if (printing_started && !printing.finished) g_main_loop_run(printing.loop);
  if (!printing_started || printing.finished) g_source_remove(patience);
  g_signal_handlers_disconnect_by_data(operation, &printing);
  g_main_loop_unref(printing.loop);
  if (!printing_started) return std::nullopt;
  if (!printing.finished) return "printing did not finish within " + std::to_string(print_patience_seconds) + " s";
  if (printing.failed)
    return "printing failed: " + (printing.cause.empty() ? std::string("no cause given") : printing.cause);
  return std::nullopt;
}

}  // namespace

Result<void> print_page_to_file(WebKitWebView* view, const std::filesystem::path& file) {
  WebKitPrintOperation* operation = a4_operation(view);
  GtkPrintSettings* settings = gtk_print_settings_new();
  gtk_print_settings_set_printer(settings, "Print to File");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set_paper_size(settings,
                                    gtk_page_setup_get_paper_size(webkit_print_operation_get_page_setup(operation)));
  GError* error = nullptr;
  char* address = g_filename_to_uri(file.c_str(), nullptr, &error);
  if (!address) {
    std::string cause = std::string("no file address: ") + (error ? error->message : "no cause given");
    g_clear_error(&error);
    g_object_unref(settings);
    g_object_unref(operation);
    return failure(storage_failure, std::move(cause));
  }
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, address);
  g_free(address);
  webkit_print_operation_set_print_settings(operation, settings);
  g_object_unref(settings);

  auto failed = print_and_wait(operation, [operation] {
    webkit_print_operation_print(operation);
    return true;
  });
  g_object_unref(operation);

  if (failed) return failure(storage_failure, std::move(*failed));
  if (!looks_like_pdf(file)) return failure(storage_failure, "the printed file is not a PDF");
  return {};
}

Result<void> print_page_with_dialog(WebKitWebView* view, GtkWindow* parent) {
  WebKitPrintOperation* operation = a4_operation(view);
  // The dialog is modal; the printing itself goes on after it has closed,
  // and is waited for.
  auto failed = print_and_wait(operation, [operation, parent] {
    return webkit_print_operation_run_dialog(operation, parent) == WEBKIT_PRINT_OPERATION_RESPONSE_PRINT;
  });
  g_object_unref(operation);
  if (failed) return failure(storage_failure, std::move(*failed));
  return {};
}

}  // namespace tendrix::shell
