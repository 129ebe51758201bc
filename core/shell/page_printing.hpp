#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>

#include "base/error.hpp"

namespace tendrix::shell {

// Prints the view's current page on A4 into a PDF file, with the page's print
// style sheet, and returns when the file is complete. The page lays out its
// own margins, so the paper has none.
Result<void> print_page_to_file(WebKitWebView* view, const std::filesystem::path& file);

// The desktop's print dialog for the view's current page, set up for A4.
Result<void> print_page_with_dialog(WebKitWebView* view, GtkWindow* parent);

}  // namespace tendrix::shell
