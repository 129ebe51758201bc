// Recognises page images as Tendrix does and prints, per image, one JSON line
// with the seconds it took and the words read. bench/ocr.mjs runs it.
//   recognise_image LANGUAGES IMAGE.png...   (LANGUAGES like "eng,deu")

#include <time.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "recognition/recognition.hpp"

// Processor time of every thread of the program: Tesseract may use several.
static double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int main(int argc, char** argv) {
  using namespace tendrix::recognition;
  if (argc < 3) {
    std::cerr << "usage: recognise_image LANGUAGES IMAGE.png...\n";
    return 2;
  }
  std::vector<std::string> languages;
  std::stringstream list(argv[1]);
  for (std::string language; std::getline(list, language, ',');) languages.push_back(language);
  languages = usable_languages(languages, installed_languages(language_folder()));
  for (int index = 2; index < argc; ++index) {
    std::ifstream file(argv[index], std::ios::binary);
    std::vector<unsigned char> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    auto page = recognise_page(png, languages, 300);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    nlohmann::ordered_json line{
        {"image", argv[index]}, {"seconds", took.count()}, {"cpuSeconds", cpu_seconds() - cpu_start}};
    if (!page) {
      line["error"] = page.error().key;
    } else {
      line["language"] = page->language;
      auto& words = line["words"] = nlohmann::ordered_json::array();
      for (const Word& word : page->words) {
        words.push_back({{"text", word.text},
                         {"left", word.left},
                         {"top", word.top},
                         {"width", word.width},
                         {"height", word.height},
                         {"baseline", word.baseline},
                         {"confidence", word.confidence},
                         {"lineEnd", word.line_end}});
      }
    }
    std::cout << line.dump() << std::endl;
  }
  return 0;
}
