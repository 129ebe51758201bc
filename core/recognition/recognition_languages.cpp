/*
 * Finds where Tesseract's language data lives and which of the offered languages have data there,
 * then narrows a preference list to those languages.
 */
#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "recognition/recognition.hpp"

namespace tendrix::recognition {

namespace {

// The languages Tendrix offers for scans; other data in the folder (osd,
// scripts) is no document language.
constexpr std::string_view offered[] = {"ces", "deu", "eng", "fra", "ita", "nld", "pol", "slk", "spa"};

}  // namespace

std::filesystem::path language_folder() {
  // An empty TESSDATA_PREFIX counts as unset.
  if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix != nullptr && *prefix != '\0') return prefix;
  return "/usr/share/tesseract-ocr/5/tessdata";
}

std::vector<std::string> installed_languages(const std::filesystem::path& folder) {
  std::vector<std::string> installed;
  for (std::string_view language : offered) {
    std::error_code error;
    const auto file = folder / (std::string(language) + ".traineddata");
    // The error_code overload does not throw: an unreadable folder just yields no languages.
    if (std::filesystem::is_regular_file(file, error)) installed.emplace_back(language);
  }
  return installed;
}

std::vector<std::string> usable_languages(const std::vector<std::string>& asked,
                                          const std::vector<std::string>& installed) {
  std::vector<std::string> usable;
  for (const std::string& language : asked) {
    // Keeps the preference order and drops unknown codes and repeats: asked deu, xyz, eng, deu
    // with deu and eng installed gives deu, eng.
    if (std::ranges::find(installed, language) == installed.end()) continue;
    if (std::ranges::find(usable, language) != usable.end()) continue;
    usable.push_back(language);
  }
  return usable;
}

}  // namespace tendrix::recognition
