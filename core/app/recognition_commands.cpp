/*
 * Registers the commands for reading scanned pages with Tesseract. recognise_page checks the asked
 * languages, confirms this build has recognition, narrows the list to installed language data,
 * decodes the image and turns the recognised page into JSON at a fixed 300 dpi.
 * recognition_languages reports whether recognition exists and which languages are installed,
 * without needing sign-in.
 */
#include <algorithm>

#include "app/command.hpp"
#include "base/try.hpp"
#include "recognition/page_json.hpp"
#include "recognition/recognition.hpp"

namespace tendrix {

namespace {

// Pages are rendered at this resolution by the interface.
constexpr int page_resolution = 300;
// Tendrix offers nine languages; a longer list is no list the interface sends.
constexpr std::size_t most_languages = 9;

// The list must hold one to nine entries, each exactly three lowercase ASCII letters: ["eng",
// "deu"] passes, "en" or "ENG" fail. Duplicates are not rejected here.
Result<std::vector<std::string>> asked_languages(const Json& value) {
  if (!value.is_array() || value.empty() || value.size() > most_languages) {
    return failure(error_keys::input, "languages must be a short list");
  }
  std::vector<std::string> languages;
  for (const Json& language : value) {
    if (!language.is_string()) return failure(error_keys::input, "a language is no text");
    const std::string& code = language.get_ref<const std::string&>();
    if (code.size() != 3 || !std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; })) {
      return failure(error_keys::input, "a language is no Tesseract code");
    }
    languages.push_back(code);
  }
  return languages;
}

// The language list is checked before availability, so a malformed list is an input error even on
// a machine without Tesseract; the image is decoded only once at least one asked language is
// installed.
Result<Json> recognise_page(const Json& arguments) {
  std::vector<std::string> asked = TRY(asked_languages(arguments.at("languages")));
  if (!recognition::available()) return failure(std::string(recognition::keys::missing), "built without Tesseract");
  const auto languages =
      recognition::usable_languages(asked, recognition::installed_languages(recognition::language_folder()));
  // Asked languages with no installed data are dropped; only when none remains is the call
  // refused.
  if (languages.empty()) return failure(std::string(recognition::keys::no_language), "no asked language installed");
  const auto image = TRY(recognition::decoded_image(arguments.at("image").get_ref<const std::string&>()));
  // A recognition failure leaves through TRY with its own key; only a recognised page reaches
  // page_json.
  return recognition::page_json(TRY(recognition::recognise_page(image, languages, page_resolution)));
}

}  // namespace

void add_recognition_commands(CommandTable& table) {
  // Runs in the background: one page takes a few seconds.
  table.push_back({"recognise_page",
                   {{"image", ArgumentType::string}, {"languages", ArgumentType::any}},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext&, const Json& arguments) { return recognise_page(arguments); }});
  // Looks at files only.
  table.push_back({"recognition_languages",
                   {},
                   Runs::immediate,
                   SignIn::not_needed,
                   [](CommandContext&, const Json&) -> Result<Json> {
                     // Without recognition, installed stays an empty array and the language folder
                     // is never read.
                     const bool available = recognition::available();
                     Json installed = Json::array();
                     if (available) {
                       for (const std::string& language :
                            recognition::installed_languages(recognition::language_folder())) {
                         installed.push_back(language);
                       }
                     }
                     return Json{{"available", available}, {"installed", std::move(installed)}};
                   }});
}

}  // namespace tendrix
