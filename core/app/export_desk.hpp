#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/error.hpp"

namespace tendrix {

enum class ExportFormat { pdf, csv, xlsx };

// What sharing a comparison needs from the desktop: a place for the file and
// the window's page on paper. The window's shell provides it once the window
// exists; tests provide their own.
class ExportDesk {
 public:
  virtual ~ExportDesk() = default;

  // The folder that stands in for the save dialog in end-to-end runs.
  virtual std::optional<std::filesystem::path> automatic_folder() const = 0;

  // The path the user chose in the desktop's save dialog; nothing when the
  // user cancelled.
  virtual std::optional<std::filesystem::path> choose_path(ExportFormat format, const std::string& suggested_name) = 0;

  // Prints the window's current page, with its print style sheet, on A4 into
  // a PDF file at `file`.
  virtual Result<void> print_to_file(const std::filesystem::path& file) = 0;

  // The desktop's print dialog for the window's current page.
  virtual Result<void> print_with_dialog() = 0;
};

// Set once by the shell; nothing while no window exists.
void set_export_desk(ExportDesk* desk);

}  // namespace tendrix
