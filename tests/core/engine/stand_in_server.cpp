#include "stand_in_server.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace tendrix::engine::testing {

void StandInServer::SetUp() {
  scratch.emplace("engine");
  folder = scratch->path() / "resources";
  std::filesystem::create_directories(folder / "runtime");
  std::filesystem::copy_file(MODEL_SERVER_DOUBLE, folder / "runtime" / "llama-server");
  // Creates an empty file, so the installed model's size is 0 bytes.
  std::ofstream(folder / "workspace.gguf").flush();
  record_file = folder.parent_path() / "record.jsonl";
  // Set through behave() so that TearDown removes it along with the other variables.
  behave("RECORD", record_file.string());
  // A server installed on this machine must not stand in for a missing one.
  search_folder = folder.parent_path() / "search-path";
  std::filesystem::create_directories(search_folder);
  // saved_path stays empty when PATH was unset, and TearDown then unsets PATH rather than setting
  // it to an empty string.
  if (const char* path = std::getenv("PATH")) saved_path = path;
  setenv("PATH", search_folder.c_str(), 1);
}

void StandInServer::TearDown() {
  for (const auto& name : set_names) unsetenv(name.c_str());
  if (saved_path) {
    setenv("PATH", saved_path->c_str(), 1);
  } else {
    unsetenv("PATH");
  }
  scratch.reset();
}

void StandInServer::behave(const std::string& name, const std::string& value) {
  const std::string variable = "TENDRIX_MODEL_SERVER_" + name;
  setenv(variable.c_str(), value.c_str(), 1);
  set_names.push_back(variable);
}

std::vector<nlohmann::json> StandInServer::events(const std::string& kind) const {
  std::vector<nlohmann::json> found;
  std::ifstream in(record_file);
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions means a line that does not parse is skipped instead of failing
    // the test.
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_discarded() && event.value("event", "") == kind) found.push_back(std::move(event));
  }
  return found;
}

std::vector<nlohmann::json> StandInServer::requests(const std::string& path) const {
  std::vector<nlohmann::json> found;
  for (auto& request : events("request"))
    if (request["path"] == path) found.push_back(std::move(request));
  return found;
}

bool ended(pid_t process) {
  if (kill(process, 0) != 0 && errno == ESRCH) return true;
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // rfind finds the last ')', so a command name that itself contains ')' cannot shift the state
  // field; for "123 (llama-server) Z 1", the character two places after it is 'Z'.
  const auto close = text.rfind(')');
  // Unreadable stat text means the process entry is already gone.
  if (close == std::string::npos) return true;
  if (close + 2 >= text.size() || text[close + 2] != 'Z') return false;
  // A leader shows as a zombie while its other threads are still dying; it
  // can be reaped only once they are gone.
  std::error_code error;
  const auto threads =
      std::distance(std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error),
                    std::filesystem::directory_iterator());
  // A zombie whose task folder cannot be listed counts as ended.
  return error || threads <= 1;
}

bool ends_within(pid_t process, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ended(process)) {
    // The deadline is checked only after a failed check, so a process that has already ended
    // passes even with a zero limit.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

std::string sample_quote() {
  return "Quotation\n"
         "Supplier: Acme Fasteners GmbH\n"
         "Quote number: Q-2026-0142\n"
         "Currency: EUR\n"
         "Product: Stainless hex bolts M8 x 40, A2-70\n"
         "Requested quantity: 5000 pcs\n"
         "Unit price: EUR 0.42 / pcs\n"
         "Total   EUR 2,100.00\n"
         "Shipping: free\n"
         "MOQ: 1000 pcs\n"
         "Lead time: 14 days\n"
         "Payment terms: 30 days net\n"
         "Valid until: 2026-12-31\n";
}

}  // namespace tendrix::engine::testing
