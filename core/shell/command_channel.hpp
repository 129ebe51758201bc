#pragma once

#include <webkit2/webkit2.h>

#include "app/dispatch.hpp"
#include "shell/answer_shelf.hpp"

namespace tendrix::shell {

// The name under which the page posts its calls:
// window.webkit.messageHandlers.tendrix.postMessage(JSON.stringify({command, args})).
inline constexpr char command_handler_name[] = "tendrix";

// Hands every call of the page to the handler and answers it exactly once:
// with the result, or by rejecting the page's promise with the error string.
// A long result is put on the shelf and the page is told where to fetch it
// ({"answer": path} instead of the JSON text).
void attach_command_channel(WebKitUserContentManager* content, CommandHandler& handler, AnswerShelf& shelf);

}  // namespace tendrix::shell
