#pragma once

#include <webkit2/webkit2.h>

#include "shell/answer_shelf.hpp"

namespace tendrix::shell {

// Serves the compiled-in interface under tendrix://localhost/ on the given
// context: secure, CORS-enabled, never local. Long command answers are
// fetched from the shelf under the same host.
void register_interface_scheme(WebKitWebContext* context, AnswerShelf& shelf);

}  // namespace tendrix::shell
