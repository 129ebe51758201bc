// A stand-in for llama.cpp's llama-server. It starts only with exactly the
// command line the engine uses, and only as the engine starts it (in its own
// folder, own process group, streams on /dev/null). Environment variables
// choose how it behaves:
//
//   TENDRIX_MODEL_SERVER_RECORD       file to append one JSON line per event
//                                     (start, refusal, request) to
//   TENDRIX_MODEL_SERVER_READY_AFTER_MS  /health answers 503 until then
//   TENDRIX_MODEL_SERVER_STARTUP      "never-ready" or "exit" (ends with status 1
//                                     after TENDRIX_MODEL_SERVER_EXIT_AFTER_MS,
//                                     default 100, without becoming ready)
//   TENDRIX_MODEL_SERVER_ANSWER       "quote" (default: the fields from the
//                                     document's labelled lines), "status-500",
//                                     "not-json", "content-array",
//                                     "content-string", "content-number",
//                                     "content-not-text", "length", "fixed",
//                                     "refuse" (closes its port once it has
//                                     answered its first readiness check),
//                                     "quote-cut-total" (as "quote", with the
//                                     quoted total cut short: "EUR 6,2")
//   TENDRIX_MODEL_SERVER_CONTENT      the content text for "fixed"
//   TENDRIX_MODEL_SERVER_ANSWER_DELAY_MS  wait before answering a completion
//   TENDRIX_MODEL_SERVER_BODY_BYTES   pad the completion body with trailing
//                                     spaces to exactly this many bytes
#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "quote_fields.hpp"

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

std::string environment(const char* name, std::string fallback = {}) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : fallback;
}

long environment_number(const char* name, long fallback) {
  const std::string value = environment(name);
  return value.empty() ? fallback : std::strtol(value.c_str(), nullptr, 10);
}

std::int64_t unix_milliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::mutex record_lock;

// One JSON line per event, written with one append so that several servers
// may share the file.
void record(Json event) {
  const std::string path = environment("TENDRIX_MODEL_SERVER_RECORD");
  if (path.empty()) return;
  event["pid"] = getpid();
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  std::lock_guard guard(record_lock);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (file < 0) return;
  [[maybe_unused]] auto written = write(file, line.data(), line.size());
  close(file);
}

[[noreturn]] void refuse(const std::string& reason) {
  record({{"event", "refused"}, {"reason", reason}});
  std::_Exit(2);
}

bool decimal_port(const std::string& text) {
  if (text.empty() || text.size() > 5 || text.front() == '0') return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const long port = std::strtol(text.c_str(), nullptr, 10);
  return port >= 1 && port <= 65535;
}

bool api_key_form(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool null_device(int descriptor) {
  struct stat seen {
  }, null{};
  if (fstat(descriptor, &seen) != 0 || stat("/dev/null", &null) != 0) return false;
  return S_ISCHR(seen.st_mode) && seen.st_rdev == null.st_rdev;
}

struct Settings {
  int port = 0;
  std::string api_key;
};

// The engine's command line, argument by argument, and the way it starts us.
Settings check_start(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const std::vector<std::string> fixed = {"--host", "127.0.0.1",    "--port",     "",        "--api-key",
                                          "",       "--no-webui",   "--ctx-size", "8192",    "--parallel",
                                          "1",      "--gpu-layers", "0",          "--model", ""};
  if (arguments.size() != fixed.size()) refuse("argument count");
  for (std::size_t i = 0; i < fixed.size(); ++i)
    if (!fixed[i].empty() && arguments[i] != fixed[i]) refuse("argument " + std::to_string(i + 1));
  if (!decimal_port(arguments[3])) refuse("port");
  if (!api_key_form(arguments[5])) refuse("api key");
  const std::filesystem::path model = arguments[14];
  std::error_code error;
  // The model beside the program or the one the user chose (which may be a link).
  if (!model.is_absolute() || !std::filesystem::is_regular_file(model, error)) refuse("model path");

  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || std::filesystem::current_path(error) != program.parent_path()) refuse("working directory");
  for (int stream = 0; stream < 3; ++stream)
    if (!null_device(stream)) refuse("standard streams");
  if (getpgrp() != getpid()) refuse("process group");

  record({{"event", "start"},
          {"port", std::stoi(arguments[3])},
          {"api_key", arguments[5]},
          {"arguments", arguments},
          {"working_directory", program.parent_path().string()}});
  return {std::stoi(arguments[3]), arguments[5]};
}

void record_request(const httplib::Request& request) {
  record({{"event", "request"},
          {"method", request.method},
          {"path", request.path},
          {"authorization", request.get_header_value("Authorization")},
          {"content_type", request.get_header_value("Content-Type")},
          {"body", request.body},
          {"received_at", unix_milliseconds()}});
}

void error_body(httplib::Response& response, int code, const std::string& message, const std::string& type) {
  response.status = code;
  response.set_content(Json{{"error", {{"code", code}, {"message", message}, {"type", type}}}}.dump(),
                       "application/json; charset=utf-8");
}

// The model's answer text for one prompt.
Json content_for(const std::string& answer, const std::string& prompt) {
  if (answer == "content-array") return "[\"Acme GmbH\"]";
  if (answer == "content-string") return "\"Acme GmbH\"";
  if (answer == "content-number") return "42";
  if (answer == "content-not-text") return 42;
  if (answer == "fixed") return environment("TENDRIX_MODEL_SERVER_CONTENT");
  // The document follows the template, which ends with the first "\n}\n".
  const std::size_t end = prompt.find("\n}\n");
  const std::string document = end == std::string::npos ? prompt : prompt.substr(end + 3);
  auto fields = quote_fields(document);
  auto& total = fields["quoted_total_or_order_value"];
  if (answer == "quote-cut-total" && total.is_string()) total = cut_short(total.get<std::string>());
  return fields.dump();
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = check_start(argc, argv);
  const auto started = Clock::now();
  const std::string startup = environment("TENDRIX_MODEL_SERVER_STARTUP");
  const auto ready_after = std::chrono::milliseconds(environment_number("TENDRIX_MODEL_SERVER_READY_AFTER_MS", 0));
  const std::string answer = environment("TENDRIX_MODEL_SERVER_ANSWER", "quote");
  const auto answer_delay = std::chrono::milliseconds(environment_number("TENDRIX_MODEL_SERVER_ANSWER_DELAY_MS", 0));
  const long body_bytes = environment_number("TENDRIX_MODEL_SERVER_BODY_BYTES", 0);

  if (startup == "exit") {
    const auto exit_after = std::chrono::milliseconds(environment_number("TENDRIX_MODEL_SERVER_EXIT_AFTER_MS", 100));
    std::thread([exit_after] {
      std::this_thread::sleep_for(exit_after);
      record({{"event", "exit"}});
      std::_Exit(1);
    }).detach();
  }

  httplib::Server server;
  // Every request is recorded (a refused one without its body, which is not
  // read), and the key is checked as llama-server does.
  server.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("Authorization") != "Bearer " + settings.api_key) {
      record_request(request);
      error_body(response, 401, "Invalid API Key", "authentication_error");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.Get("/health", [&](const httplib::Request& request, httplib::Response& response) {
    record_request(request);
    const bool loading = startup == "never-ready" || startup == "exit" || Clock::now() - started < ready_after;
    if (loading) {
      error_body(response, 503, "Loading model", "unavailable_error");
      return;
    }
    response.set_content(R"({"status":"ok"})", "application/json; charset=utf-8");
    if (answer == "refuse") {
      response.set_header("Connection", "close");
      server.stop();
    }
  });

  server.Post("/v1/chat/completions", [&](const httplib::Request& request, httplib::Response& response) {
    record_request(request);
    std::this_thread::sleep_for(answer_delay);
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.contains("messages") || !body["messages"].is_array() || body["messages"].empty() ||
        !body["messages"][0].contains("content") || !body["messages"][0]["content"].is_string()) {
      error_body(response, 400, "Invalid request", "invalid_request_error");
      return;
    }
    if (answer == "status-500") {
      error_body(response, 500, "Internal server error", "server_error");
      return;
    }
    std::string text;
    if (answer == "not-json") {
      text = "<html><body>Bad gateway</body></html>";
    } else {
      const std::string prompt = body["messages"][0]["content"].get<std::string>();
      Json completion = {
          {"choices", Json::array({{{"finish_reason", answer == "length" ? "length" : "stop"},
                                    {"index", 0},
                                    {"message", {{"role", "assistant"}, {"content", content_for(answer, prompt)}}}}})},
          {"created", unix_milliseconds() / 1000},
          {"model", "workspace.gguf"},
          {"system_fingerprint", "b0-stand-in"},
          {"object", "chat.completion"},
          {"usage", {{"completion_tokens", 64}, {"prompt_tokens", 512}, {"total_tokens", 576}}},
          {"id", "chatcmpl-stand-in"}};
      text = completion.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    if (body_bytes > 0 && static_cast<long>(text.size()) < body_bytes) text.append(body_bytes - text.size(), ' ');
    response.set_content(text, "application/json; charset=utf-8");
    record({{"event", "answered"}, {"answered_at", unix_milliseconds()}});
  });

  if (!server.listen("127.0.0.1", settings.port)) {
    record({{"event", "refused"}, {"reason", "port in use"}});
    return 3;
  }
  // Alive but no longer listening: every connection is refused.
  for (;;) pause();
}
