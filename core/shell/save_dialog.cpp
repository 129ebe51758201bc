/*
 * Runs a GTK native save chooser for one export format and returns the chosen path. filter_of maps
 * the format to a name, glob and MIME type for a single filter. choose_save_path builds the dialog
 * and starts it in the user's documents folder when one is known. It then blocks in
 * gtk_native_dialog_run and releases the dialog before returning, whatever the answer.
 */
#include "shell/save_dialog.hpp"

#include <string>

#include "base/config.hpp"

namespace tendrix::shell {

namespace {

struct Filter {
  const char* name;
  const char* pattern;
  const char* mime_type;
};

// Named by the format itself, which reads the same in every language.
Filter filter_of(ExportFormat format) {
  switch (format) {
    case ExportFormat::pdf:
      return {"PDF", "*.pdf", "application/pdf"};
    case ExportFormat::csv:
      return {"CSV", "*.csv", "text/csv"};
    case ExportFormat::xlsx:
      return {"Excel (.xlsx)", "*.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"};
  }
  // Reached only for a value outside the enum; the pattern then matches every file.
  return {"", "*", ""};
}

}  // namespace

std::optional<std::filesystem::path> choose_save_path(GtkWindow* parent, ExportFormat format,
                                                      const std::string& suggested_name) {
  // Null button labels leave GTK's default accept and cancel labels in place.
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(std::string(config::product_name).c_str(), parent,
                                                             GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser, suggested_name.c_str());
  if (const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) {
    gtk_file_chooser_set_current_folder(chooser, documents);
  }
  Filter wanted = filter_of(format);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, wanted.name);
  gtk_file_filter_add_pattern(filter, wanted.pattern);
  gtk_file_filter_add_mime_type(filter, wanted.mime_type);
  gtk_file_chooser_add_filter(chooser, filter);

  std::optional<std::filesystem::path> chosen;
  // Blocks until the user answers; any response other than accept, including closing the dialog,
  // leaves the result empty.
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    // The filename comes back newly allocated and is freed once copied into the path. A chooser
    // that gives no local filename also yields nothing.
    if (char* file = gtk_file_chooser_get_filename(chooser)) {
      chosen = std::filesystem::path(file);
      g_free(file);
    }
  }
  g_object_unref(dialog);
  return chosen;
}

}  // namespace tendrix::shell
