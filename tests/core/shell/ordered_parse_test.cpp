// A call parsed in order and in linear time, and refused by its member count.
#include "base/ordered_parse.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tendrix::ordered_parse {
namespace {

std::string object_of(std::size_t members) {
  std::string text = "{";
  for (std::size_t member = 0; member < members; ++member) {
    if (member > 0) text += ',';
    text += "\"" + std::to_string(member) + "\":" + std::to_string(member);
  }
  return text + "}";
}

TEST(OrderedParse, KeepsMembersInTheirWrittenOrderAtEveryLevel) {
  const std::string text =
      R"({"zeta":1,"alpha":[{"b":true,"a":null},"x",-2,3.5,18446744073709551615],"mid":{"10":"y","2":{}},"e":[]})";
  auto value = parse(text);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->dump(), text);
  EXPECT_EQ(*value, Json::parse(text));
}

TEST(OrderedParse, ARepeatedNameKeepsItsFirstPlaceAndTakesTheLastValue) {
  auto value = parse(R"({"a":1,"b":2,"a":{"c":3}})");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->dump(), R"({"a":{"c":3},"b":2})");
}

TEST(OrderedParse, RefusesMalformedTextAndTooManyMembers) {
  struct Case {
    std::string text;
    std::size_t most_members;
    Refusal refusal;
  };
  const Case cases[] = {
      {"", 10, Refusal::malformed},
      {R"({"command":)", 10, Refusal::malformed},
      {R"({"a":1} x)", 10, Refusal::malformed},
      {R"({"a":1,})", 10, Refusal::malformed},
      {object_of(11), 10, Refusal::too_large},
      // Members are counted over the whole call, not per object.
      {R"({"a":{"b":1,"c":2},"d":[{"e":1},{"f":1}]})", 4, Refusal::too_large},
      {object_of(most_call_members + 1), most_call_members, Refusal::too_large},
  };
  for (const Case& c : cases) {
    auto value = parse(c.text, c.most_members);
    ASSERT_FALSE(value) << c.text.substr(0, 80);
    EXPECT_EQ(value.error(), c.refusal) << c.text.substr(0, 80);
  }
  EXPECT_TRUE(parse(object_of(10), 10));
}

TEST(OrderedParse, CountsMembersWithoutParsingColonsInStringsAside) {
  struct Case {
    std::string text;
    bool more_than_two;
  };
  const Case cases[] = {
      {R"({"a":1,"b":2})", false},       {R"({"a":1,"b":{"c":2}})", true},   {R"({"a":"x:y:z","b":"\":"})", false},
      {R"(["a:","b:",":",":"])", false}, {R"({"a\\":1,"b":2,"c":3})", true},
  };
  for (const Case& c : cases) EXPECT_EQ(more_members_than(c.text, 2), c.more_than_two) << c.text;
  EXPECT_TRUE(more_members_than(object_of(200'000), most_call_members));
  EXPECT_FALSE(more_members_than(object_of(most_call_members), most_call_members));
}

// The library's own order-keeping parse took some 9 s for this object: a
// parse that looks each name up among the earlier ones would not finish in
// the test's time.
TEST(OrderedParse, ReadsAnObjectOfTheMostMembersAllowedWhole) {
  const std::string text = object_of(most_call_members);
  auto value = parse(text);
  ASSERT_TRUE(value);
  ASSERT_EQ(value->size(), most_call_members);
  EXPECT_EQ(value->begin().key(), "0");
  EXPECT_EQ((*value)["99999"], 99999);
  EXPECT_EQ(value->dump(), text);
}

}  // namespace
}  // namespace tendrix::ordered_parse
