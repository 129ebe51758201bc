#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "base/error.hpp"

namespace tendrix::platform {

// The program's diagnostic log: what a user can send in when a failure
// shows only its message key. Written through GLib's structured logging to
// `file` ("tendrix.log" in the data folder, readable by the owner only).
// When the file would grow beyond `largest_bytes` it becomes "<file>.1",
// replacing the older one, and a new file starts.
//
// The log never holds a password, a key, document text or a quote value:
// callers pass command names, message keys and `Error::detail`.
inline constexpr std::size_t largest_log_bytes = 1024 * 1024;
void start_diagnostic_log(const std::filesystem::path& file, std::size_t largest_bytes = largest_log_bytes);

// One failure: where it happened (a command name, a step) with its key and
// detail.
void log_failure(std::string_view where, const Error& error);

// One event worth knowing afterwards (the program closing with work left).
void log_event(std::string_view text);

}  // namespace tendrix::platform
