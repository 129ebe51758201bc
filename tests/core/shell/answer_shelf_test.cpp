/*
 * Tests the shelf that holds answer texts until they are fetched. put stores a text and returns an
 * optional path, and take gives that text back once for the exact path. size counts what is still
 * held, and clear drops everything. The tests rely only on the path being /answers/ plus 64
 * lowercase hex digits and differing between puts, never on its value.
 */
#include "shell/answer_shelf.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace tendrix::shell {
namespace {

TEST(AnswerShelf, HandsEachAnswerOutOnceUnderItsOwnRandomPath) {
  AnswerShelf shelf;
  auto first = shelf.put("[1]");
  auto second = shelf.put("[2]");
  ASSERT_TRUE(first && second);
  const std::regex path("/answers/[0-9a-f]{64}");
  EXPECT_TRUE(std::regex_match(*first, path)) << *first;
  EXPECT_NE(*first, *second);

  EXPECT_EQ(shelf.take(*second), "[2]");
  // A second take of the same path finds nothing, so each answer can be fetched only once.
  EXPECT_EQ(shelf.take(*second), std::nullopt);
  EXPECT_EQ(shelf.take(*first), "[1]");
  EXPECT_EQ(shelf.size(), 0u);
}

TEST(AnswerShelf, FindsNothingUnderAPathItDidNotName) {
  AnswerShelf shelf;
  auto kept = shelf.put("[1]");
  ASSERT_TRUE(kept);
  // Each guess is a near miss of the real path: the bare prefix, a one-digit key, the path one
  // character short or long, and an unrelated page.
  for (const std::string& guess : {std::string("/answers/"), std::string("/answers/0"),
                                   kept->substr(0, kept->size() - 1), *kept + "0", std::string("/index.html")}) {
    EXPECT_EQ(shelf.take(guess), std::nullopt) << guess;
  }
  EXPECT_EQ(shelf.take(*kept), "[1]");
}

TEST(AnswerShelf, KeepsEveryAnswerInFlightUntilFetchedAndForgetsThemForANewPage) {
  AnswerShelf shelf;
  std::vector<std::string> paths;
  for (int answer = 0; answer < 50; ++answer) {
    // Fifty answers of just over 100 KiB each, told apart by their numeric suffix, are all held at
    // once before any is taken.
    auto path = shelf.put(std::string(100 * 1024, 'a') + std::to_string(answer));
    ASSERT_TRUE(path);
    paths.push_back(*path);
  }
  EXPECT_EQ(shelf.size(), 50u);
  // Fetched in any order, each arrives whole.
  for (int answer = 49; answer >= 0; --answer) {
    auto text = shelf.take(paths[static_cast<std::size_t>(answer)]);
    ASSERT_TRUE(text) << answer;
    EXPECT_TRUE(text->ends_with("a" + std::to_string(answer))) << answer;
  }
  auto left = shelf.put("[1]");
  ASSERT_TRUE(left);
  shelf.clear();
  EXPECT_EQ(shelf.take(*left), std::nullopt);
  EXPECT_EQ(shelf.size(), 0u);
}

}  // namespace
}  // namespace tendrix::shell
