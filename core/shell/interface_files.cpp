/*
 * Maps the web view's request paths onto the interface bundle compiled into the program's
 * resources. find_interface_file checks the path with resource_path, looks the bytes up, and wraps
 * them in an InterfaceFile with a content type from content_type_for and fixed security and
 * caching headers. An InterfaceFile owns one GBytes reference and can be moved but not copied or
 * assigned.
 */
#include "shell/interface_files.hpp"

#include <array>

namespace tendrix::shell {

InterfaceFile::InterfaceFile(GBytes* owned_bytes, std::string type)
    : bytes(owned_bytes), content_type(std::move(type)) {
  headers = {
      {"Content-Type", content_type},
      {"Content-Security-Policy", std::string(content_security_policy)},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "no-cache"},
  };
}

// Taking the bytes with exchange leaves the moved-from file null, so only one destructor releases
// the reference.
InterfaceFile::InterfaceFile(InterfaceFile&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)),
      content_type(std::move(other.content_type)),
      headers(std::move(other.headers)) {}

InterfaceFile::~InterfaceFile() {
  if (bytes) g_bytes_unref(bytes);
}

std::optional<std::string> resource_path(std::string_view request_path) {
  if (request_path.empty() || request_path == "/") return std::string(resource_prefix) + "/index.html";
  if (request_path.front() != '/') return std::nullopt;
  // Each segment must be a plain name: no empty, "." or ".." segments, no
  // backslashes or control characters.
  std::string_view rest = request_path.substr(1);
  while (true) {
    std::size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    // For "/a//b" or "/a/" a segment is empty and the path is refused; "/a/../b" is refused at
    // "..", so no path climbs out of the prefix.
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    for (char c : segment) {
      if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    }
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  return std::string(resource_prefix) + std::string(request_path);
}

std::string content_type_for(std::string_view file_name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> types{{
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".ttf", "font/ttf"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".txt", "text/plain; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".bcmap", "application/octet-stream"},
  }};
  std::size_t slash = file_name.rfind('/');
  std::string_view base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
  std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) {
    std::string_view extension = base.substr(dot);
    for (const auto& [known, type] : types) {
      // Compared without regard to case, so "logo.PNG" gets image/png; only the last dot of the
      // last segment counts, so "x.tar.gz" falls to the default.
      if (g_ascii_strcasecmp(std::string(known).c_str(), std::string(extension).c_str()) == 0) {
        return std::string(type);
      }
    }
  }
  return "application/octet-stream";
}

std::optional<InterfaceFile> find_interface_file(std::string_view request_path) {
  std::optional<std::string> path = resource_path(request_path);
  if (!path) return std::nullopt;
  GBytes* bytes = g_resources_lookup_data(path->c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!bytes) return std::nullopt;
  // The type comes from the resource path, so "/" is served as text/html; the looked-up bytes are
  // owned by the returned file.
  return InterfaceFile(bytes, content_type_for(*path));
}

}  // namespace tendrix::shell
