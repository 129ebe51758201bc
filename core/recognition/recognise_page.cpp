#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#ifdef _OPENMP
#include <omp.h>
#endif

#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>

#include "recognition/recognition.hpp"

namespace tendrix::recognition {

namespace {

struct PixRelease {
  void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixHandle = std::unique_ptr<Pix, PixRelease>;

struct TextRelease {
  void operator()(char* text) const { delete[] text; }
};
using TextHandle = std::unique_ptr<char, TextRelease>;

// A word below this confidence is doubtful: another language may read it better.
constexpr float doubtful_confidence = 75;
// Another language must beat the first ones by this much over the sample to be tried on the page.
constexpr float language_margin = 10;
// How many doubtful words decide which other language the document is in.
constexpr std::size_t language_sample = 12;
// Margin around a word read again on its own, in pixels: the glyphs' edges need it.
constexpr int word_margin = 6;

// Loading a language's data takes longer than reading a page, so each loaded
// reader is kept; one page is read at a time.
std::mutex readers_lock;
std::map<std::string, std::unique_ptr<tesseract::TessBaseAPI>> readers;

tesseract::TessBaseAPI* reader_for(const std::string& languages) {
  if (auto found = readers.find(languages); found != readers.end()) return found->second.get();
  auto reader = std::make_unique<tesseract::TessBaseAPI>();
  const std::string folder = language_folder().string();
  if (reader->Init(folder.c_str(), languages.c_str(), tesseract::OEM_LSTM_ONLY) != 0) return nullptr;
  // Tesseract's notes (resolution estimates, empty pages) are no message for the purchaser.
  reader->SetVariable("debug_file", "/dev/null");
  // A quote is dark print on a light page: reading each doubtful line once more
  // as white on black costs time and finds nothing there.
  reader->SetVariable("tessedit_do_invert", "0");
  return readers.emplace(languages, std::move(reader)).first->second.get();
}

std::string trimmed(const char* text) {
  std::string value = text == nullptr ? "" : text;
  const auto first = value.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

int baseline_at(const tesseract::ResultIterator& words, int left, int right, int bottom) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!words.Baseline(tesseract::RIL_WORD, &x1, &y1, &x2, &y2)) return bottom;
  if (x2 == x1) return y1;
  const double middle = (left + right) / 2.0;
  return static_cast<int>(y1 + (y2 - y1) * (middle - x1) / (x2 - x1) + 0.5);
}

std::vector<Word> page_words(tesseract::TessBaseAPI& reader) {
  std::vector<Word> words;
  std::unique_ptr<tesseract::ResultIterator> iterator(reader.GetIterator());
  if (!iterator) return words;
  do {
    if (iterator->Empty(tesseract::RIL_WORD)) continue;
    TextHandle text(iterator->GetUTF8Text(tesseract::RIL_WORD));
    Word word;
    word.text = trimmed(text.get());
    if (word.text.empty()) continue;
    int right = 0, bottom = 0;
    iterator->BoundingBox(tesseract::RIL_WORD, &word.left, &word.top, &right, &bottom);
    word.width = right - word.left;
    word.height = bottom - word.top;
    word.baseline = baseline_at(*iterator, word.left, right, bottom);
    word.confidence = iterator->Confidence(tesseract::RIL_WORD);
    word.line_end = iterator->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_WORD);
    words.push_back(std::move(word));
  } while (iterator->Next(tesseract::RIL_WORD));
  // A line whose last word was empty still ends.
  if (!words.empty()) words.back().line_end = true;
  return words;
}

struct Reading {
  std::string text;
  float confidence = 0;
};

Reading read_word(tesseract::TessBaseAPI& reader, const Word& word, int width, int height) {
  const int left = std::max(0, word.left - word_margin);
  const int top = std::max(0, word.top - word_margin);
  reader.SetRectangle(left, top, std::min(width - left, word.width + 2 * word_margin),
                      std::min(height - top, word.height + 2 * word_margin));
  TextHandle text(reader.GetUTF8Text());
  return {trimmed(text.get()), static_cast<float>(reader.MeanTextConf())};
}

tesseract::TessBaseAPI* word_reader(const std::string& language, Pix* image, int resolution) {
  tesseract::TessBaseAPI* reader = reader_for(language);
  if (reader == nullptr) return nullptr;
  reader->SetPageSegMode(tesseract::PSM_SINGLE_WORD);
  reader->SetImage(image);
  reader->SetSourceResolution(resolution);
  return reader;
}

// Where the first languages doubt many words, the document may be in another:
// the language that reads a sample of those words with clearly more
// confidence reads every doubtful word again, and keeps what it reads better.
std::string settle_document_language(RecognisedPage& page, std::span<const std::string> others, Pix* image,
                                     int resolution, const std::string& first_language) {
  std::vector<std::size_t> doubtful;
  for (std::size_t index = 0; index < page.words.size(); ++index) {
    if (page.words[index].confidence < doubtful_confidence) doubtful.push_back(index);
  }
  if (others.empty() || doubtful.size() < 3 || doubtful.size() * 10 < page.words.size()) return first_language;

  const std::size_t sample = std::min(doubtful.size(), language_sample);
  float first_sum = 0;
  for (std::size_t index = 0; index < sample; ++index) first_sum += page.words[doubtful[index]].confidence;
  float best_mean = first_sum / static_cast<float>(sample) + language_margin;
  const std::string* best = nullptr;
  for (const std::string& language : others) {
    tesseract::TessBaseAPI* reader = word_reader(language, image, resolution);
    if (reader == nullptr) continue;
    float sum = 0;
    for (std::size_t index = 0; index < sample; ++index) {
      sum += read_word(*reader, page.words[doubtful[index]], page.width, page.height).confidence;
    }
    if (const float mean = sum / static_cast<float>(sample); mean > best_mean) {
      best_mean = mean;
      best = &language;
    }
  }
  if (best == nullptr) return first_language;

  tesseract::TessBaseAPI* reader = word_reader(*best, image, resolution);
  std::size_t improved = 0;
  for (std::size_t index : doubtful) {
    Word& word = page.words[index];
    Reading reading = read_word(*reader, word, page.width, page.height);
    if (reading.text.empty() || reading.confidence <= word.confidence) continue;
    word.text = std::move(reading.text);
    word.confidence = reading.confidence;
    ++improved;
  }
  return improved * 2 >= doubtful.size() ? *best : first_language;
}

// Tesseract's OpenMP threads wait for one another on every line; on a busy
// two-core machine they spend more time waiting than reading. One thread reads
// a page in about half the time. Run in the reading thread, before the first
// parallel region: a region beyond this level runs on the calling thread alone.
void read_on_one_thread() {
#ifdef _OPENMP
  omp_set_max_active_levels(0);
#endif
}

// Tesseract thresholds a colour image channel by channel: the page's luminance
// reads the same and is thresholded once.
PixHandle grey_page(Pix* image) {
  if (pixGetDepth(image) == 8 && pixGetColormap(image) == nullptr) return PixHandle(pixClone(image));
  return PixHandle(pixConvertTo8(image, 0));
}

}  // namespace

bool available() { return true; }

Result<RecognisedPage> recognise_page(const std::vector<unsigned char>& png, const std::vector<std::string>& languages,
                                      int resolution) {
  if (languages.empty()) return failure(std::string(keys::no_language), "no installed language asked");
  PixHandle decoded(pixReadMem(png.data(), png.size()));
  if (!decoded) return failure(std::string(keys::bad_image), "leptonica could not decode the image");
  PixHandle image = grey_page(decoded.get());
  if (!image) return failure(std::string(keys::bad_image), "leptonica could not make the image grey");
  RecognisedPage page;
  page.width = pixGetWidth(image.get());
  page.height = pixGetHeight(image.get());
  if (page.width <= 0 || page.height <= 0 ||
      static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) > most_pixels) {
    return failure(std::string(keys::bad_image), "image dimensions");
  }

  const std::size_t first_count = std::min<std::size_t>(2, languages.size());
  const std::string first_languages = std::accumulate(
      languages.begin() + 1, languages.begin() + static_cast<std::ptrdiff_t>(first_count), languages.front(),
      [](std::string joined, const std::string& next) { return joined + "+" + next; });

  std::lock_guard lock(readers_lock);
  read_on_one_thread();
  tesseract::TessBaseAPI* reader = reader_for(first_languages);
  if (reader == nullptr) return failure(std::string(keys::no_language), "Tesseract could not load " + first_languages);
  reader->SetPageSegMode(tesseract::PSM_AUTO);
  reader->SetImage(image.get());
  reader->SetSourceResolution(resolution);
  if (reader->Recognize(nullptr) != 0) return failure(std::string(keys::failed), "Tesseract's Recognize failed");
  page.words = page_words(*reader);
  reader->Clear();
  page.language = settle_document_language(page, std::span(languages).subspan(first_count), image.get(), resolution,
                                           languages.front());
  return page;
}

}  // namespace tendrix::recognition
