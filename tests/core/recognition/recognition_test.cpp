// Reading a scanned page: the checks before Tesseract runs, the language
// choice, and a small image of known words.

#include "recognition/recognition.hpp"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dispatch.hpp"
#include "recognition/page_json.hpp"
#include "states_fixture.hpp"
#include "temporary_folder.hpp"

namespace tendrix {
namespace {

std::vector<unsigned char> fixture(const char* name) {
  std::ifstream file(std::string(RECOGNITION_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string base64(const std::vector<unsigned char>& bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);
  return text;
}

bool tesseract_ready() {
  return recognition::available() && !recognition::installed_languages(recognition::language_folder()).empty();
}

class RecognitionCommandTest : public ::testing::Test {
 protected:
  testing::SharedStates states;
  CommandHandler handler{command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); }};

  // Reads the fixture image of three known lines and checks every word of it.
  void read_known_words(const char* image);

  void SetUp() override {
    handler.finish_setup(states.context());
    ASSERT_TRUE(
        call("create_account", Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}}));
  }

  Answer call(const std::string& name, Json arguments) {
    Answer received = std::unexpected(std::string("no answer"));
    handler.handle(name, std::move(arguments), [&](Answer answer) { received = std::move(answer); });
    return received;
  }
};

TEST_F(RecognitionCommandTest, RefusesLanguagesAndImagesItCannotUse) {
  const std::string image = base64(fixture("three-lines.png"));
  struct Case {
    const char* what;
    Json arguments;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"languages not a list", Json{{"image", image}, {"languages", "eng"}}, "error.input"},
      {"no language", Json{{"image", image}, {"languages", Json::array()}}, "error.input"},
      {"a language that is no code", Json{{"image", image}, {"languages", Json::array({"eng", "../etc"})}},
       "error.input"},
      {"a language that is a number", Json{{"image", image}, {"languages", Json::array({"eng", 7})}}, "error.input"},
      {"ten languages",
       Json{{"image", image}, {"languages", {"eng", "deu", "ces", "slk", "ita", "spa", "fra", "nld", "pol", "eng"}}},
       "error.input"},
  };
  for (const Case& each : cases) {
    Answer answer = call("recognise_page", each.arguments);
    ASSERT_FALSE(answer.has_value()) << each.what;
    EXPECT_EQ(answer.error(), each.error) << each.what;
  }
  // The image argument is checked by the shell before the command runs.
  Answer without_image = call("recognise_page", Json{{"languages", Json::array({"eng"})}});
  ASSERT_FALSE(without_image.has_value());
  EXPECT_EQ(without_image.error(), "error.argumentMissing");
}

// A PNG of the signature and its header chunk only: enough to be measured.
std::vector<unsigned char> png_header(std::uint32_t width, std::uint32_t height) {
  std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(side >> shift));
  }
  bytes.insert(bytes.end(), {8, 0, 0, 0, 0, 0, 0, 0, 0});
  return bytes;
}

TEST(PageImage, AnImageLargerThanAPageIsRefusedByItsHeaderBeforeItIsDecoded) {
  const std::vector<unsigned char> page = fixture("three-lines.png");
  struct Case {
    std::vector<unsigned char> bytes;
    bool taken;
  };
  const Case cases[] = {
      {png_header(30'000, 30'000), false},
      {png_header(12'001, 10), false},
      {png_header(10, 12'001), false},
      {png_header(0, 100), false},
      {png_header(7'000, 7'000), false},
      {png_header(4'961, 7'016), true},
      {png_header(2'480, 3'508), true},
      // The header chunk must come first, as PNG requires.
      {std::vector<unsigned char>(page.begin(), page.begin() + 8), false},
  };
  for (const Case& each : cases) {
    auto image = recognition::decoded_image(base64(each.bytes));
    EXPECT_EQ(image.has_value(), each.taken) << each.bytes.size();
    if (!image) {
      EXPECT_EQ(image.error().key, "error.recognitionImage");
    }
  }
  EXPECT_TRUE(recognition::decoded_image(base64(page)));
}

TEST_F(RecognitionCommandTest, ABrokenImageIsNamedAsSuch) {
  if (!tesseract_ready()) GTEST_SKIP() << "Tesseract or its language data is not installed";
  for (const std::string& image : {std::string("not base64 at all!"), base64({'G', 'I', 'F', '8', '9', 'a'}),
                                   base64({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0})}) {
    Answer answer = call("recognise_page", Json{{"image", image}, {"languages", Json::array({"eng"})}});
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), "error.recognitionImage");
  }
}

TEST_F(RecognitionCommandTest, AskedLanguagesThatAreNotInstalledAreNamedAsSuch) {
  if (!recognition::available()) GTEST_SKIP() << "this build has no Tesseract";
  Answer answer =
      call("recognise_page", Json{{"image", base64(fixture("three-lines.png"))}, {"languages", Json::array({"xyz"})}});
  ASSERT_FALSE(answer.has_value());
  EXPECT_EQ(answer.error(), "error.recognitionLanguage");
}

TEST_F(RecognitionCommandTest, ReadsKnownWordsWithTheirBoxesAndLineEnds) {
  if (!tesseract_ready()) GTEST_SKIP() << "Tesseract or its language data is not installed";
  // A palette image as scanners save it, and the colour image with alpha that a page drawn by the interface is.
  for (const char* image : {"three-lines.png", "three-lines-colour.png"}) {
    SCOPED_TRACE(image);
    read_known_words(image);
  }
}

void RecognitionCommandTest::read_known_words(const char* image) {
  Answer answer =
      call("recognise_page", Json{{"image", base64(fixture(image))}, {"languages", Json::array({"deu", "eng"})}});
  ASSERT_TRUE(answer.has_value()) << answer.error();
  const Json& page = *answer;
  EXPECT_EQ(page["width"], 1000);
  EXPECT_EQ(page["height"], 250);
  std::string text;
  int line_baseline = -1;
  int previous_line_baseline = -100;
  for (const Json& word : page["words"]) {
    text += word["text"].get<std::string>() + (word["lineEnd"].get<bool>() ? "\n" : " ");
    const int baseline = word["baseline"].get<int>();
    EXPECT_GT(word["width"].get<int>(), 0);
    EXPECT_GT(baseline, word["top"].get<int>());
    EXPECT_GT(word["confidence"].get<double>(), 50);
    // The words of a line share its baseline; the next line lies well below.
    if (line_baseline < 0) {
      line_baseline = baseline;
      EXPECT_GT(line_baseline, previous_line_baseline + 30);
    }
    EXPECT_NEAR(baseline, line_baseline, 3);
    if (word["lineEnd"].get<bool>()) {
      previous_line_baseline = line_baseline;
      line_baseline = -1;
    }
  }
  EXPECT_EQ(text, "Supplier: Beta GmbH\nQuote number: B-200\nTotal / landed offer: EUR 1,250.00\n");
}

TEST(RecognitionLanguages, KeepsTheAskedOrderOfInstalledLanguagesOnce) {
  const std::vector<std::string> installed = {"ces", "deu", "eng"};
  EXPECT_EQ(recognition::usable_languages({"deu", "eng", "ces", "eng", "pol"}, installed),
            (std::vector<std::string>{"deu", "eng", "ces"}));
  EXPECT_TRUE(recognition::usable_languages({"pol", "spa"}, installed).empty());
}

TEST(RecognitionLanguages, TheLanguageFolderListsOnlyDocumentLanguages) {
  const ::tendrix::testing::TemporaryFolder temporary_folder("tessdata");
  const auto& folder = temporary_folder.path();
  for (const char* name : {"eng.traineddata", "osd.traineddata", "deu.traineddata", "ces.txt"}) {
    std::ofstream(folder / name) << "x";
  }
  EXPECT_EQ(recognition::installed_languages(folder), (std::vector<std::string>{"deu", "eng"}));
}

TEST(RecognitionCommands, AnswerWhetherScansCanBeRead) {
  testing::SharedStates states;
  CommandHandler handler{command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); }};
  handler.finish_setup(states.context());
  Answer received = std::unexpected(std::string("no answer"));
  handler.handle("recognition_languages", Json::object(), [&](Answer answer) { received = std::move(answer); });
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ((*received)["available"].get<bool>(), recognition::available());
  EXPECT_TRUE((*received)["installed"].is_array());
}

TEST(RecognisedPageJson, GivesThePageAndEachWordAsTheInterfaceReadsThem) {
  recognition::RecognisedPage page{.width = 2480,
                                   .height = 3508,
                                   .words = {{.text = "Angebot",
                                              .left = 10,
                                              .top = 20,
                                              .width = 30,
                                              .height = 12,
                                              .baseline = 30,
                                              .confidence = 87.46F,
                                              .line_end = true}},
                                   .language = "deu"};
  const auto json = recognition::page_json(page);
  EXPECT_EQ(json["width"], 2480);
  EXPECT_EQ(json["height"], 3508);
  EXPECT_EQ(json["language"], "deu");
  ASSERT_EQ(json["words"].size(), 1U);
  const auto& word = json["words"][0];
  EXPECT_EQ(word["text"], "Angebot");
  EXPECT_EQ(word["left"], 10);
  EXPECT_EQ(word["top"], 20);
  EXPECT_EQ(word["width"], 30);
  EXPECT_EQ(word["height"], 12);
  EXPECT_EQ(word["baseline"], 30);
  EXPECT_TRUE(word["lineEnd"].get<bool>());
  // Tesseract's confidence to one decimal: the interface shows no more.
  EXPECT_NEAR(word["confidence"].get<double>(), 87.5, 1e-4);
}

}  // namespace
}  // namespace tendrix
