#pragma once

#include <webkit2/webkit2.h>

#include "shell/answer_shelf.hpp"
#include "shell/application.hpp"

namespace tendrix::shell {

// The web context of the one window: persistent local storage, the
// interface scheme (with the shelf of long answers), the web-process sandbox and, when asked, automation.
WebKitWebContext* create_web_context(const ShellOptions& options, AnswerShelf& shelf);

// A web view that shows only the interface: navigation elsewhere and new
// windows are refused.
WebKitWebView* create_web_view(WebKitWebContext* context, WebKitUserContentManager* content, bool automation);

}  // namespace tendrix::shell
