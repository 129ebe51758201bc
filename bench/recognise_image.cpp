// Recognises page images as Tendrix does and prints, per image, one JSON line
// with the seconds it took and the words read. bench/ocr.mjs runs it.
//   recognise_image LANGUAGES IMAGE.png...   (LANGUAGES like "eng,deu")
//   recognise_image                          (lines "LANGUAGES IMAGE.png" on standard input)

#include <time.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "recognition/page_json.hpp"
#include "recognition/recognition.hpp"

// Processor time of every thread of the program: Tesseract may use several.
static double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

static std::vector<std::string> language_list(const std::string& text) {
  std::vector<std::string> languages;
  std::stringstream list(text);
  for (std::string language; std::getline(list, language, ',');) languages.push_back(language);
  return tendrix::recognition::usable_languages(
      languages, tendrix::recognition::installed_languages(tendrix::recognition::language_folder()));
}

static nlohmann::ordered_json recognised(const std::vector<std::string>& languages, const std::string& path) {
  using namespace tendrix::recognition;
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const double cpu_start = cpu_seconds();
  const auto start = std::chrono::steady_clock::now();
  auto page = recognise_page(png, languages, 300);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  nlohmann::ordered_json line{{"image", path}, {"seconds", took.count()}, {"cpuSeconds", cpu_seconds() - cpu_start}};
  if (!page) {
    line["error"] = page.error().key;
    return line;
  }
  line.update(page_json(*page));
  return line;
}

int main(int argc, char** argv) {
  if (argc == 2) {
    std::cerr << "usage: recognise_image LANGUAGES IMAGE.png...\n"
                 "   or: recognise_image  (reads lines \"LANGUAGES IMAGE.png\" from standard input)\n";
    return 2;
  }
  if (argc >= 3) {
    const auto languages = language_list(argv[1]);
    for (int index = 2; index < argc; ++index) std::cout << recognised(languages, argv[index]).dump() << std::endl;
    return 0;
  }
  // One request a line, answered at once: the language data stays loaded between them.
  for (std::string request; std::getline(std::cin, request);) {
    const auto space = request.find(' ');
    if (space == std::string::npos) continue;
    std::cout << recognised(language_list(request.substr(0, space)), request.substr(space + 1)).dump() << std::endl;
  }
  return 0;
}
