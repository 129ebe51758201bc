#include "shell/answer_shelf.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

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
  EXPECT_EQ(shelf.take(*second), std::nullopt);
  EXPECT_EQ(shelf.take(*first), "[1]");
  EXPECT_EQ(shelf.size(), 0u);
}

TEST(AnswerShelf, FindsNothingUnderAPathItDidNotName) {
  AnswerShelf shelf;
  auto kept = shelf.put("[1]");
  ASSERT_TRUE(kept);
  for (const std::string& guess : {std::string("/answers/"), std::string("/answers/0"),
                                   kept->substr(0, kept->size() - 1), *kept + "0", std::string("/index.html")}) {
    EXPECT_EQ(shelf.take(guess), std::nullopt) << guess;
  }
  EXPECT_EQ(shelf.take(*kept), "[1]");
}

TEST(AnswerShelf, AnswersNeverFetchedMakeRoomForNewOnesOldestFirst) {
  AnswerShelf shelf(2);
  auto oldest = shelf.put("[1]");
  auto middle = shelf.put("[2]");
  auto newest = shelf.put("[3]");
  ASSERT_TRUE(oldest && middle && newest);
  EXPECT_EQ(shelf.size(), 2u);
  EXPECT_EQ(shelf.take(*oldest), std::nullopt);
  EXPECT_EQ(shelf.take(*middle), "[2]");
  EXPECT_EQ(shelf.take(*newest), "[3]");
}

}  // namespace
}  // namespace tendrix::shell
