/*
 * Gives the export commands a desk tied to one window and its web view: attach_export_desk builds
 * a WindowDesk, registers it with set_export_desk and lets the window own it. Paths come from the
 * save dialog and prints from the page-printing calls, except that prints go straight into the
 * automatic folder when one is set.
 */
#include "shell/export_desk.hpp"

#include <cstdlib>

#include "app/export_desk.hpp"
#include "platform/atomic_file.hpp"
#include "shell/page_printing.hpp"
#include "shell/save_dialog.hpp"

namespace tendrix::shell {

namespace {

// The name a print takes in the automatic folder, where no dialog asks.
constexpr const char* automatic_print_name = "print.pdf";

class WindowDesk final : public ExportDesk {
 public:
  WindowDesk(GtkWindow* window, WebKitWebView* view, std::optional<std::filesystem::path> folder)
      : window_(window), view_(view), folder_(std::move(folder)) {}

  std::optional<std::filesystem::path> automatic_folder() const override { return folder_; }

  std::optional<std::filesystem::path> choose_path(ExportFormat format, const std::string& suggested_name) override {
    return choose_save_path(window_, format, suggested_name);
  }

  Result<void> print_to_file(const std::filesystem::path& file) override { return print_page_to_file(view_, file); }

  // With an automatic folder the print is written to print.pdf there through replace_file, whose
  // callback prints to the path it is handed.
  Result<void> print_with_dialog() override {
    if (folder_) {
      return platform::replace_file(*folder_ / automatic_print_name, [this](const std::filesystem::path& temporary) {
        return print_to_file(temporary);
      });
    }
    return print_page_with_dialog(view_, window_);
  }

 private:
  GtkWindow* window_;
  WebKitWebView* view_;
  std::optional<std::filesystem::path> folder_;
};

std::optional<std::filesystem::path> automatic_folder_of(bool automation) {
  // Only under automation, and only when TENDRIX_EXPORT_DIR is set and not empty.
  if (!automation) return std::nullopt;
  const char* folder = std::getenv("TENDRIX_EXPORT_DIR");
  if (!folder || !*folder) return std::nullopt;
  return std::filesystem::path(folder);
}

}  // namespace

void attach_export_desk(GtkWindow* window, WebKitWebView* view, bool automation) {
  auto* desk = new WindowDesk(window, view, automatic_folder_of(automation));
  set_export_desk(desk);
  // The desk goes with the window; commands after that find none.
  g_object_set_data_full(
      G_OBJECT(window), "tendrix-export-desk", desk, +[](gpointer data) {
        // Cleared before deletion, so no command reaches a freed desk.
        set_export_desk(nullptr);
        delete static_cast<WindowDesk*>(data);
      });
}

}  // namespace tendrix::shell
