#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tendrix::shell {

// Where the page fetches a long answer: the interface scheme's own host, under
// this path and the answer's random name.
inline constexpr std::string_view answer_path_prefix = "/answers/";

// From this length on an answer goes by the scheme. The script-message reply
// copies its text on the main thread at about 0.1 s a megabyte, during which
// the window paints nothing; a scheme response streams it.
inline constexpr std::size_t long_answer_bytes = 64 * 1024;

// Long answers waiting for the page to fetch them. Each is named by 32 random
// bytes, so the page alone, which was told the name, can find it, and is
// handed out once. Every answer waits until it is fetched, however many are in
// flight: dropping one would fail its call. A page that is replaced (a reload)
// can fetch none of them, so a new page clears the shelf. Used on the main
// thread only.
class AnswerShelf {
 public:
  // Keeps the text; returns the path the page fetches it from, or nothing
  // when no random name could be drawn.
  std::optional<std::string> put(std::string text);

  // The text kept under that path, taken off the shelf.
  std::optional<std::string> take(std::string_view path);

  // Forgets every answer: the page they were meant for is gone.
  void clear() { answers_.clear(); }

  std::size_t size() const { return answers_.size(); }

 private:
  std::deque<std::pair<std::string, std::string>> answers_;  // path, text; oldest first
};

}  // namespace tendrix::shell
