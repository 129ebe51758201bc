// What the interface scheme answers for a request path: which file, with
// which headers, and nothing outside the bundle.

#include "shell/interface_files.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tendrix::shell {
namespace {

// Returns the value of the first header whose name matches exactly, or an empty string, so a
// missing header never equals a non-empty expectation.
std::string header(const InterfaceFile& file, const std::string& name) {
  for (const auto& [key, value] : file.headers) {
    if (key == name) return value;
  }
  return {};
}

// Copies the bytes through GLib's g_bytes_get_data, which also reports the size, so the text is
// not assumed to end in a null byte.
std::string text_of(const InterfaceFile& file) {
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(file.bytes, &size));
  return std::string(data, size);
}

TEST(InterfaceFiles, ServesBundleFilesWithTheirTypeAndThePolicy) {
  struct Case {
    std::string path;
    std::string content_type;
    std::string starts_with;
  };
  // The root path must serve the same page as /index.html; each case checks only the start of the
  // body.
  const std::vector<Case> cases = {
      {"/", "text/html; charset=utf-8", "<!doctype html>"},
      {"/index.html", "text/html; charset=utf-8", "<!doctype html>"},
      {"/startup.css", "text/css; charset=utf-8", "body{}"},
      {"/assets/index-test.js", "text/javascript; charset=utf-8", "console.log"},
      {"/fonts/OFL.txt", "text/plain; charset=utf-8", "Open Font License"},
  };
  for (const Case& request : cases) {
    std::optional<InterfaceFile> file = find_interface_file(request.path);
    ASSERT_TRUE(file.has_value()) << request.path;
    EXPECT_EQ(file->content_type, request.content_type) << request.path;
    // Headers replace the response's own content type, so it must be among them.
    EXPECT_EQ(header(*file, "Content-Type"), request.content_type) << request.path;
    EXPECT_EQ(header(*file, "Content-Security-Policy"), content_security_policy) << request.path;
    EXPECT_TRUE(text_of(*file).starts_with(request.starts_with)) << request.path;
  }
}

TEST(InterfaceFiles, FindsNothingOutsideTheBundle) {
  // Empty segments, dot segments, a missing leading slash, a backslash, a trailing newline and
  // changed case must all miss, so only exact bundle names are served.
  for (const char* path :
       {"/missing.html", "/assets/", "/assets", "//index.html", "/assets/../index.html", "/./index.html", "/fonts/..",
        "index.html", "/assets\\index-test.js", "/index.html\n", "/INDEX.HTML"}) {
    EXPECT_FALSE(find_interface_file(path).has_value()) << path;
  }
  // resource_path is checked on its own and must itself refuse dot-dot, empty and dot segments.
  for (const char* path : {"/..", "/../etc/passwd", "/a//b", "/a/./b"}) {
    EXPECT_FALSE(resource_path(path).has_value()) << path;
  }
}

TEST(InterfaceFiles, ThePolicyAllowsTheOwnOriginAndTheCommandChannelOnly) {
  std::vector<std::string> directives;
  std::string policy(content_security_policy);
  // Splits the policy at each "; ", stepping past the two separator characters. For "a; b" (size
  // 4) this pushes "a", sets start to 3, pushes "b" from there to the end, and stops when start
  // becomes 6. A trailing separator would push an empty directive, which the expected list would
  // catch.
  for (std::size_t start = 0; start <= policy.size();) {
    std::size_t end = policy.find("; ", start);
    if (end == std::string::npos) end = policy.size();
    directives.push_back(policy.substr(start, end - start));
    start = end + 2;
  }
  // Vectors compare in order, so the directives must appear in exactly this sequence.
  EXPECT_EQ(directives, (std::vector<std::string>{
                            "default-src 'self'",
                            "script-src 'self'",
                            "style-src 'self' 'unsafe-inline'",
                            "img-src 'self' data:",
                            "font-src 'self'",
                            "connect-src 'self' tendrix://localhost",
                            "worker-src 'self' blob:",
                            "object-src 'none'",
                            "base-uri 'none'",
                        }));
}

TEST(InterfaceFiles, ContentTypesFollowTheExtension) {
  struct Case {
    const char* name;
    const char* type;
  };
  // The extension is matched without regard to case and only in the last path part: a folder named
  // .js does not make its file JavaScript, while .mjs counts as JavaScript.
  for (const Case& known : std::vector<Case>{{"a.svg", "image/svg+xml"},
                                             {"fonts/DM-Sans.ttf", "font/ttf"},
                                             {"assets/pdf.worker-x.mjs", "text/javascript; charset=utf-8"},
                                             {"assets/index.CSS", "text/css; charset=utf-8"},
                                             {"assets/data.json", "application/json"},
                                             {"assets/unknown.bin", "application/octet-stream"},
                                             {"no-extension", "application/octet-stream"},
                                             {"folder.js/file", "application/octet-stream"}}) {
    EXPECT_EQ(content_type_for(known.name), known.type) << known.name;
  }
}

}  // namespace
}  // namespace tendrix::shell
