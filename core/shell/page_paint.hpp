#pragma once

#include <webkit2/webkit2.h>

#include "shell/handover.hpp"

namespace tendrix::shell {

// Listens for the page's first paint (a script the page's content manager
// runs in every page load) and then has the native splash removed; also when
// the page never paints (it failed to load, or its process ended). Answers
// window.webkit.messageHandlers.tendrixStartup.postMessage({}) with the wall
// clock times, in milliseconds since the epoch, of the splash's first frame
// and of the page's first paint: {splashFrame, pagePainted}, for the start-up
// benchmark.
void attach_page_paint(WebKitUserContentManager* content, WebKitWebView* view, const Handover& handover);

}  // namespace tendrix::shell
