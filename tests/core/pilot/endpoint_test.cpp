#include "pilot/endpoint.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temporary_folder.hpp"

namespace tendrix::pilot {
namespace {

struct EndpointCase {
  const char* written;
  std::optional<std::string> usable;
};

TEST(PilotEndpoint, KeepsOnlyPlainHttpsAddresses) {
  const EndpointCase cases[] = {
      {"https://pilot.example.com", "https://pilot.example.com"},
      {"https://pilot.example.com///", "https://pilot.example.com"},
      {"https://pilot.example.com:8443/api/", "https://pilot.example.com:8443/api"},
      {"http://pilot.example.com", std::nullopt},
      {"HTTPS://pilot.example.com", std::nullopt},
      {"https://user@pilot.example.com", std::nullopt},
      {"https://user:secret@pilot.example.com", std::nullopt},
      {"https://@pilot.example.com", std::nullopt},
      {"https://pilot.example.com/?a=1", std::nullopt},
      {"https://pilot.example.com?", std::nullopt},
      {"https://pilot.example.com#top", std::nullopt},
      {"pilot.example.com", std::nullopt},
      {"/events", std::nullopt},
      {"", std::nullopt},
      {"///", std::nullopt},
  };
  for (const auto& [written, usable] : cases) {
    EXPECT_EQ(usable_endpoint(written), usable) << written;
  }
}

TEST(PilotEndpoint, ReadsTheConfigurationFileEveryTime) {
  const ::tendrix::testing::TemporaryFolder temporary_folder("endpoint");
  const auto& folder = temporary_folder.path();
  const auto file = folder / "cloud-config.json";
  const auto write = [&](const std::string& text) { std::ofstream(file, std::ios::trunc) << text; };

  EXPECT_EQ(read_endpoint(folder), std::nullopt) << "missing file";
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"endpoint":"https://host///"})", "https://host"},
      {R"({"endpoint":"https://host","other":1})", "https://host"},
      {"not json", std::nullopt},
      {R"(["https://host"])", std::nullopt},
      {R"({"endpoint":42})", std::nullopt},
      {R"({"endpoint":null})", std::nullopt},
      {R"({})", std::nullopt},
      {R"({"endpoint":"http://host"})", std::nullopt},
  };
  for (const auto& [contents, expected] : cases) {
    write(contents);
    EXPECT_EQ(read_endpoint(folder), expected) << contents;
  }
}

TEST(PilotEndpoint, NeverReadsTheWorkingFolder) {
  // A usable configuration in the working folder must not count when the
  // program's own folder is unknown (empty) or given relative.
  const ::tendrix::testing::TemporaryFolder temporary_folder("working");
  const auto& folder = temporary_folder.path();
  std::filesystem::create_directories(folder / "resources");
  for (const auto& file : {folder / "cloud-config.json", folder / "resources" / "cloud-config.json"})
    std::ofstream(file) << R"({"endpoint":"https://pilot.example.com"})";
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  EXPECT_EQ(read_endpoint(""), std::nullopt);
  EXPECT_EQ(read_endpoint("resources"), std::nullopt);
  EXPECT_EQ(read_endpoint(folder / "resources"), "https://pilot.example.com");
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace tendrix::pilot
