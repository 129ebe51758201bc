#include "recognition/recognition.hpp"

// This build has no Tesseract: scans are refused as pages without text.
namespace tendrix::recognition {

bool available() { return false; }

Result<RecognisedPage> recognise_page(const std::vector<unsigned char>&, const std::vector<std::string>&, int) {
  return failure(std::string(keys::missing), "built without Tesseract");
}

}  // namespace tendrix::recognition
