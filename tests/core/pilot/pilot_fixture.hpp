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
#include "temporary_folder.hpp"
#include "test_authority.hpp"

namespace tendrix::pilot::testing {

// The test authority, made once for the whole test program.
inline const std::filesystem::path& test_authority_folder() {
  static const ::tendrix::testing::TemporaryFolder folder("pilot-authority");
  static const bool written = (::tendrix::testing::write_test_authority(folder.path()), true);
  (void)written;
  return folder.path();
}

// A signed-in store in its own data folder, a resource folder whose
// configuration names the stand-in service, and a clock the test sets.
class PilotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temporary_folder_.path();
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

  ::tendrix::testing::TemporaryFolder temporary_folder_{"pilot"};
  std::filesystem::path folder_;
  std::unique_ptr<storage::Store> store_;
  std::unique_ptr<doubles::PilotService> service_;
  Environment environment_;
  std::int64_t now_ = 1'800'000'000;
};

}  // namespace tendrix::pilot::testing
