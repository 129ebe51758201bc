#include "shell/scheme.hpp"

#include <string>
#include <utility>
#include <vector>

#include "shell/interface_files.hpp"

namespace tendrix::shell {

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Answers the request with the stream (of `length` bytes, or -1 when unknown).
// Setting headers replaces the content type, so it is one of them.
void respond(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length, guint status, const char* reason,
             const Headers& headers) {
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_status(response, status, reason);
  SoupMessageHeaders* fields = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : headers) {
    if (name == "Content-Type") webkit_uri_scheme_response_set_content_type(response, value.c_str());
    soup_message_headers_append(fields, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, fields);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

void finish_with_status(WebKitURISchemeRequest* request, guint status, const char* reason) {
  static constexpr char body[] = "";
  GInputStream* stream = g_memory_input_stream_new_from_data(body, 0, nullptr);
  respond(request, stream, 0, status, reason,
          {{"Content-Type", "text/plain; charset=utf-8"},
           {"Content-Security-Policy", std::string(content_security_policy)}});
  g_object_unref(stream);
}

// A long command answer, handed out once and never kept by the page's cache.
// WebKit hands a scheme response to the page in small pieces, each costing the
// page's main thread a step, so the text goes compressed (zlib's format, which
// the page's DecompressionStream("deflate") reads); the compression runs as
// WebKit reads, a piece at a time.
void serve_answer(WebKitURISchemeRequest* request, std::string text) {
  auto* owned = new std::string(std::move(text));
  GBytes* bytes = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
  GInputStream* plain = g_memory_input_stream_new_from_bytes(bytes);
  GZlibCompressor* compressor = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB, 1);
  GInputStream* stream = g_converter_input_stream_new(plain, G_CONVERTER(compressor));
  respond(request, stream, -1, 200, "OK",
          {{"Content-Type", "application/octet-stream"},
           {"Cache-Control", "no-store"},
           {"Content-Security-Policy", std::string(content_security_policy)}});
  g_object_unref(stream);
  g_object_unref(compressor);
  g_object_unref(plain);
  g_bytes_unref(bytes);
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  // Only the one host; any other host names nothing.
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_ENCODED_PATH, nullptr);
  bool own_host = parsed && g_strcmp0(g_uri_get_host(parsed), "localhost") == 0;
  if (parsed) g_uri_unref(parsed);
  if (!own_host) {
    finish_with_status(request, 404, "Not Found");
    return;
  }
  const char* raw_path = webkit_uri_scheme_request_get_path(request);
  const std::string_view requested = raw_path ? raw_path : "";
  if (requested.starts_with(answer_path_prefix)) {
    auto text = static_cast<AnswerShelf*>(data)->take(requested);
    if (text) {
      serve_answer(request, std::move(*text));
    } else {
      finish_with_status(request, 404, "Not Found");
    }
    return;
  }
  // An encoded "/" could hide a path segment, so it is refused.
  char* path = raw_path ? g_uri_unescape_string(raw_path, "/") : nullptr;
  std::optional<InterfaceFile> file = path ? find_interface_file(path) : std::nullopt;
  g_free(path);
  if (!file) {
    finish_with_status(request, 404, "Not Found");
    return;
  }
  GInputStream* stream = g_memory_input_stream_new_from_bytes(file->bytes);
  respond(request, stream, static_cast<gint64>(g_bytes_get_size(file->bytes)), 200, "OK", file->headers);
  g_object_unref(stream);
}

}  // namespace

void register_interface_scheme(WebKitWebContext* context, AnswerShelf& shelf) {
  const std::string name(scheme);
  webkit_web_context_register_uri_scheme(context, name.c_str(), serve, &shelf, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, name.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name.c_str());
}

}  // namespace tendrix::shell
