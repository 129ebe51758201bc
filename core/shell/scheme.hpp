#pragma once

#include <webkit2/webkit2.h>

namespace tendrix::shell {

// Serves the compiled-in interface under tendrix://localhost/ on the given
// context: secure, CORS-enabled, never local.
void register_interface_scheme(WebKitWebContext* context);

}  // namespace tendrix::shell
