#pragma once

#include <gtk/gtk.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/export_desk.hpp"

namespace tendrix::shell {

// The desktop's own save dialog (a portal's where the desktop has one),
// offering `suggested_name` and asking before it replaces a file. Nothing
// when the user cancelled.
std::optional<std::filesystem::path> choose_save_path(GtkWindow* parent, ExportFormat format,
                                                      const std::string& suggested_name);

}  // namespace tendrix::shell
