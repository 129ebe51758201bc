#pragma once

#include <gio/gio.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tendrix::shell {

// The scheme and host under which the interface is served.
inline constexpr std::string_view scheme = "tendrix";
inline constexpr std::string_view origin = "tendrix://localhost";
inline constexpr std::string_view entry_address = "tendrix://localhost/index.html";

// Where the interface bundle lives inside the program's resources.
inline constexpr std::string_view resource_prefix = "/com/tendrix/desktop/interface";

// The page may reach its own files and the command channel, nothing else.
inline constexpr std::string_view content_security_policy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data:; font-src 'self'; connect-src 'self' tendrix://localhost; "
    "worker-src 'self' blob:; object-src 'none'; base-uri 'none'";

// One file of the interface as the web view receives it.
struct InterfaceFile {
  GBytes* bytes;  // owned
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;

  InterfaceFile(GBytes* owned_bytes, std::string type);
  InterfaceFile(InterfaceFile&& other) noexcept;
  InterfaceFile& operator=(InterfaceFile&&) = delete;
  InterfaceFile(const InterfaceFile&) = delete;
  ~InterfaceFile();
};

// The resource path for a request path ("/" is the entry page), or nothing
// for a path that could leave the bundle or is not well formed.
std::optional<std::string> resource_path(std::string_view request_path);

// The Content-Type for a file name, by its extension.
std::string content_type_for(std::string_view file_name);

// Looks a request path up in the compiled-in interface bundle.
std::optional<InterfaceFile> find_interface_file(std::string_view request_path);

}  // namespace tendrix::shell
