/*
 * Keeps long answers under random paths until the page fetches each one once.
 */
#include "shell/answer_shelf.hpp"

#include <algorithm>

#include "platform/random.hpp"

namespace tendrix::shell {

std::optional<std::string> AnswerShelf::put(std::string text) {
  auto name = platform::random_hex_32();
  // Without a random name the text is dropped and the caller gets nothing.
  if (!name) return std::nullopt;
  std::string path = std::string(answer_path_prefix) + *name;
  answers_.emplace_back(path, std::move(text));
  return path;
}

std::optional<std::string> AnswerShelf::take(std::string_view path) {
  auto kept = std::find_if(answers_.begin(), answers_.end(), [&](const auto& answer) { return answer.first == path; });
  if (kept == answers_.end()) return std::nullopt;
  std::string text = std::move(kept->second);
  // Erased when fetched, so a second take of the same path finds nothing.
  answers_.erase(kept);
  return text;
}

}  // namespace tendrix::shell
