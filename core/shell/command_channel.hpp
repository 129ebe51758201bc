#pragma once

#include <webkit2/webkit2.h>

#include "app/dispatch.hpp"

namespace tendrix::shell {

// The name under which the page posts its calls:
// window.webkit.messageHandlers.tendrix.postMessage(JSON.stringify({command, args})).
inline constexpr char command_handler_name[] = "tendrix";

// Hands every call of the page to the handler and answers it exactly once:
// with the result, or by rejecting the page's promise with the error string.
void attach_command_channel(WebKitUserContentManager* content, CommandHandler& handler);

}  // namespace tendrix::shell
