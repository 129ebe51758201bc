#pragma once

#include <webkit2/webkit2.h>

#include "shell/application.hpp"

namespace tendrix::shell {

// The web context of the one window: persistent local storage, the
// interface scheme, the web-process sandbox and, when asked, automation.
WebKitWebContext* create_web_context(const ShellOptions& options);

// A web view that shows only the interface: navigation elsewhere and new
// windows are refused.
WebKitWebView* create_web_view(WebKitWebContext* context, WebKitUserContentManager* content, bool automation);

}  // namespace tendrix::shell
