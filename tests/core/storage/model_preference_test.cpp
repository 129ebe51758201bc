// The chosen model file: only an absolute path to an existing regular GGUF file,
// or null to go back to the model beside the program.
#include "storage/model_preference.hpp"

#include <fstream>

#include "store_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

class ModelPreference : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    files = folder_.path() / "models";
    std::filesystem::create_directories(files / "folder.gguf");
    std::ofstream(files / "tiny.gguf") << "GGUF";
    std::ofstream(files / "model.bin") << "GGUF";
    std::ofstream(files / "text.gguf") << "secret: 1";
    std::ofstream(files / "short.gguf") << "GG";
    std::filesystem::create_symlink(files / "tiny.gguf", files / "linked.gguf");
    std::filesystem::create_symlink(files / "gone.gguf", files / "dangling.gguf");
  }

  std::optional<std::string> stored() {
    Inspector inspector(database_path());
    if (inspector.text("SELECT count(*) FROM settings WHERE key='engine.model'") == "0") return std::nullopt;
    return inspector.text("SELECT value FROM settings WHERE key='engine.model'");
  }

  std::filesystem::path files;
};

TEST_F(ModelPreference, NeedsASignedInUser) {
  EXPECT_EQ(error_of(store().set_preference("engine.model", (files / "tiny.gguf").string())), "error.loginRequired");
  EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(ModelPreference, RefusesAnythingButAnAbsolutePathToAFile) {
  create_signed_in_account();
  const std::vector<std::pair<std::string, Json>> refused = {
      {"relative path", "models/tiny.gguf"},
      {"dot-relative path", "./tiny.gguf"},
      {"empty text", ""},
      {"folder", (files / "folder.gguf").string()},
      {"missing file", (files / "missing.gguf").string()},
      {"link to nothing", (files / "dangling.gguf").string()},
      {"number", 5},
      // Only a model file: a name ending in .gguf and the GGUF magic at its start.
      {"system file", "/etc/passwd"},
      {"other name", (files / "model.bin").string()},
      {"no model inside", (files / "text.gguf").string()},
      {"shorter than the magic", (files / "short.gguf").string()},
      {"object", Json{{"path", (files / "tiny.gguf").string()}}},
  };
  for (const auto& [label, value] : refused) {
    EXPECT_EQ(error_of(store().set_preference("engine.model", value)), "error.input") << label;
    EXPECT_EQ(stored(), std::nullopt) << label;
  }
}

TEST_F(ModelPreference, StoresTheChoiceAndNullGoesBackToTheInstalledModel) {
  create_signed_in_account();
  EXPECT_EQ(chosen_model(store()), std::nullopt);

  const std::string file = (files / "tiny.gguf").string();
  ASSERT_EQ(error_of(store().set_preference("engine.model", file)), "success");
  EXPECT_EQ(stored(), Json(file).dump());
  EXPECT_EQ(chosen_model(store()), std::filesystem::path(file));

  // Model caches keep their files behind links.
  const std::string link = (files / "linked.gguf").string();
  ASSERT_EQ(error_of(store().set_preference("engine.model", link)), "success");
  EXPECT_EQ(chosen_model(store()), std::filesystem::path(link));

  ASSERT_EQ(error_of(store().set_preference("engine.model", nullptr)), "success");
  EXPECT_EQ(stored(), "null");
  EXPECT_EQ(chosen_model(store()), std::nullopt);
}

// A file that went away after it was chosen stays chosen: the engine then
// reports it missing rather than quietly reading with another model.
TEST_F(ModelPreference, ChoiceOutlivesItsFileButNotADamagedRow) {
  create_signed_in_account();
  const std::string file = (files / "tiny.gguf").string();
  ASSERT_EQ(error_of(store().set_preference("engine.model", file)), "success");
  std::filesystem::remove(file);
  EXPECT_EQ(chosen_model(store()), std::filesystem::path(file));

  for (const std::string text : {R"("relative.gguf")", "{not json", "42", R"("/etc/shadow")"}) {
    Inspector inspector(database_path());
    inspector.run("UPDATE settings SET value='" + text + "' WHERE key='engine.model'");
    EXPECT_EQ(chosen_model(store()), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tendrix::storage::testing
