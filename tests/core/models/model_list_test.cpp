#include "models/model_list.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "models/model_download.hpp"
#include "temporary_folder.hpp"

namespace tendrix::models {
namespace {

TEST(ModelList, AcceptsHttpsAnywhereAndPlainHttpOnlyHereOrWithAPinnedHash) {
  struct Case {
    const char* url;
    bool pinned;
    bool accepted;
  };
  for (const Case& c : {
           Case{"https://huggingface.co/Qwen/x/resolve/main/model.gguf", false, true},
           Case{"http://127.0.0.1:8080/model.gguf", false, true},
           Case{"http://localhost/model.gguf", false, true},
           Case{"http://mirror.example.com/model.gguf", false, false},
           Case{"http://mirror.example.com/model.gguf", true, true},
           Case{"https://user:secret@mirror.example.com/model.gguf", false, false},
           Case{"ftp://mirror.example.com/model.gguf", true, false},
           Case{"not an address", false, false},
       }) {
    EXPECT_EQ(acceptable_address(c.url, c.pinned), c.accepted) << c.url;
  }
}

TEST(ModelList, TakesThePlainGgufNameAtTheAddressEnd) {
  EXPECT_EQ(file_name_of("https://h.example/a/b/qwen2.5-1.5b-instruct-q4_k_m.gguf?download=true"),
            "qwen2.5-1.5b-instruct-q4_k_m.gguf");
  for (const char* url :
       {"https://h.example/a/model.bin", "https://h.example/a/.gguf", "https://h.example/a/%2e%2e.gguf",
        "https://h.example/a/my model.gguf", "https://h.example/"}) {
    EXPECT_FALSE(file_name_of(url)) << url;
  }
}

TEST(ModelList, ReadsCompleteOffersAndSkipsTheRest) {
  testing::TemporaryFolder folder;
  std::ofstream(folder.path() / "models.json") << R"([
    {"name": "Small", "url": "https://h.example/small.gguf", "size_bytes": 1000, "memory_gb": 2,
     "licence": "Apache-2.0", "languages": ["en", "de"], "sha256": ")"
                                               << std::string(64, 'a') << R"("},
    {"name": "No size", "url": "https://h.example/x.gguf", "memory_gb": 2, "licence": "MIT", "languages": []},
    {"name": "Bad hash", "url": "https://h.example/y.gguf", "size_bytes": 1, "memory_gb": 2, "licence": "MIT",
     "languages": [], "sha256": "XYZ"},
    {"name": "Plain http", "url": "http://mirror.example/z.gguf", "size_bytes": 1, "memory_gb": 1,
     "licence": "MIT", "languages": ["en"]}
  ])";
  const auto offers = read_model_list(folder.path());
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].name, "Small");
  EXPECT_EQ(offers[0].size_bytes, 1000u);
  EXPECT_EQ(offers[0].languages, (std::vector<std::string>{"en", "de"}));
  EXPECT_EQ(offers[0].sha256, std::string(64, 'a'));

  std::ofstream(folder.path() / "models.json") << "not json";
  EXPECT_TRUE(read_model_list(folder.path()).empty());
  EXPECT_TRUE(read_model_list(folder.path() / "missing").empty());
}

TEST(ModelDownload, TakesTheStatedHashFromLinkedEtagOrAHashEtag) {
  const std::string digest(64, 'b');
  EXPECT_EQ(stated_hash("X-Linked-Etag: \"" + digest + "\"\r\n"), digest);
  EXPECT_EQ(stated_hash("etag: W/\"" + std::string(64, 'B') + "\"\r\n"), digest);
  EXPECT_FALSE(stated_hash("ETag: \"abc123\"\r\n"));
  EXPECT_FALSE(stated_hash("X-Linked-Size: 1000\r\n"));
}

}  // namespace
}  // namespace tendrix::models
