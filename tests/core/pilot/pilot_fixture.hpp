#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "pilot/pilot.hpp"
#include "pilot_service.hpp"
#include "storage/store.hpp"

namespace tendrix::pilot::testing {

// A certificate authority and a server certificate for 127.0.0.1, made once
// for the whole test program with the openssl tool.
inline const std::filesystem::path& test_authority_folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tendrix-pilot-authority-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    const std::string in = "cd '" + path.string() + "' && ";
    const std::string commands =
        in +
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout authority.key -out "
        "authority.pem -days 2 "
        "-subj '/CN=Tendrix test authority' >/dev/null 2>&1 && "
        "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr -subj "
        "'/CN=127.0.0.1' "
        ">/dev/null 2>&1 && printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\n' > server.ext && "
        "openssl x509 -req -in server.csr -CA authority.pem -CAkey authority.key -CAcreateserial "
        "-out server.pem -days 2 -extfile server.ext >/dev/null 2>&1";
    if (std::system(commands.c_str()) != 0) throw std::runtime_error("openssl could not make the test authority");
    return path;
  }();
  return folder;
}

// A signed-in store in its own data folder, a resource folder whose
// configuration names the stand-in service, and a clock the test sets.
class PilotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("tendrix-pilot-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "resources");
    auto opened = storage::Store::open(folder_ / "data");
    ASSERT_TRUE(opened.has_value());
    store_ = std::move(*opened);
    ASSERT_TRUE(store_->create_account("Pia", "pia", "correct horse battery").has_value());
    if (!store_->require_user()) {
      ASSERT_TRUE(store_->login("pia", "correct horse battery").has_value());
    }
    const auto& authority = test_authority_folder();
    service_ = std::make_unique<doubles::PilotService>(authority / "server.pem", authority / "server.key");
    configure(nlohmann::json{{"endpoint", service_->endpoint() + "/"}});
    environment_ = Environment{folder_ / "resources", authority / "authority.pem", [this] { return now_; }};
  }

  void TearDown() override {
    service_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  void configure(const nlohmann::json& config) {
    std::ofstream(folder_ / "resources" / "cloud-config.json") << config.dump();
  }

  nlohmann::json body(std::size_t index) const { return nlohmann::json::parse(service_->requests().at(index).body); }

  std::optional<storage::Json> setting(const char* key) {
    return store_
        ->with_connection([&](sqlite3* connection) -> Result<std::optional<storage::Json>> {
          return storage::get_setting(connection, key);
        })
        .value();
  }

  std::filesystem::path folder_;
  std::unique_ptr<storage::Store> store_;
  std::unique_ptr<doubles::PilotService> service_;
  Environment environment_;
  std::int64_t now_ = 1'800'000'000;
};

}  // namespace tendrix::pilot::testing
