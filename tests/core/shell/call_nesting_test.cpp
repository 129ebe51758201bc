// How deep a call nests, counted before the call is parsed.
#include <gtest/gtest.h>

#include <string>

#include "base/json_nesting.hpp"

namespace tendrix::json_nesting {
namespace {

std::string nested(std::size_t levels, char open = '[', char close = ']') {
  return std::string(levels, open) + std::string(levels, close);
}

TEST(CallNesting, CountsArraysAndObjectsUpToTheLimit) {
  struct Case {
    std::string text;
    bool too_deep;
  };
  const std::string call_of = R"({"command":"desktop_state","args":{"x":)";
  const Case cases[] = {
      {"{}", false},
      {nested(3), false},
      {nested(65), false},
      {nested(66), true},
      {call_of + nested(63) + "}}", false},
      {call_of + nested(64) + "}}", true},
      // The message that once overflowed the stack while it was copied.
      {call_of + nested(50'000) + "}}", true},
      // Brackets inside strings, also after escaped quotation marks, are text.
      {R"({"a":")" + nested(100) + R"("})", false},
      {R"({"a":"\")" + std::string(100, '[') + R"("})", false},
      {R"({"a":"\\"})" + nested(70), true},
      // Closing brackets without openers never make room for deeper ones.
      {std::string(10, ']') + nested(66), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(deeper_than(c.text, deepest_call + 1), c.too_deep) << c.text.substr(0, 120);
  }
}

}  // namespace
}  // namespace tendrix::json_nesting
