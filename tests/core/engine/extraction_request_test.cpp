// The bytes the model server receives and the reading of its answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/extraction.hpp"

namespace tendrix::engine {
namespace {

// The template is an object with thirteen keys in alphabetical order, indented by two spaces, each
// holding the same placeholder string, with no newline after the closing brace.
TEST(EngineRequest, TemplateListsTheFieldsSortedAndIndented) {
  EXPECT_EQ(template_text(),
            "{\n"
            "  \"currency_code\": \"verbatim-string\",\n"
            "  \"delivery_lead_time\": \"verbatim-string\",\n"
            "  \"minimum_order_quantity\": \"verbatim-string\",\n"
            "  \"ordered_quantity_not_minimum_order\": \"verbatim-string\",\n"
            "  \"other_costs\": \"verbatim-string\",\n"
            "  \"payment_terms\": \"verbatim-string\",\n"
            "  \"price_per_unit\": \"verbatim-string\",\n"
            "  \"product_description\": \"verbatim-string\",\n"
            "  \"quote_number\": \"verbatim-string\",\n"
            "  \"quote_validity\": \"verbatim-string\",\n"
            "  \"quoted_total_or_order_value\": \"verbatim-string\",\n"
            "  \"shipping_cost_or_free_or_not_specified\": \"verbatim-string\",\n"
            "  \"supplier_legal_name\": \"verbatim-string\"\n"
            "}");
}

// The text is appended exactly as received, with its leading spaces and its \r\n kept, after the
// heading, the template and one newline.
TEST(EngineRequest, PromptIsHeadingTemplateAndTheTextAsReceived) {
  const std::string text = "  Supplier: Acme\r\n\n";
  EXPECT_EQ(prompt(text), "# Template:\n" + template_text() + "\n" + text);
}

// Quotation marks, backslashes, control characters, tabs, non-ASCII letters
// and a character beyond the basic plane, all in one text.
TEST(EngineRequest, BodyIsCompactWithMembersInOrderAndStandardEscapes) {
  // One text holds a quotation mark, a backslash, a newline, a tab, the control byte 0x01 and
  // multibyte UTF-8 sequences.
  const std::string text = "Supplier: \"M\xC3\xBCller\" \\ AG\n\tTotal \xE2\x82\xAC\x01 \xF0\x9F\x98\x80";
  EXPECT_EQ(
      request_body(text),
      R"({"max_tokens":2048,"messages":[{"content":"# Template:\n{\n  \"currency_code\": \"verbatim-string\",\n)"
      R"(  \"delivery_lead_time\": \"verbatim-string\",\n  \"minimum_order_quantity\": \"verbatim-string\",\n)"
      R"(  \"ordered_quantity_not_minimum_order\": \"verbatim-string\",\n  \"other_costs\": \"verbatim-string\",\n)"
      R"(  \"payment_terms\": \"verbatim-string\",\n  \"price_per_unit\": \"verbatim-string\",\n)"
      R"(  \"product_description\": \"verbatim-string\",\n  \"quote_number\": \"verbatim-string\",\n)"
      R"(  \"quote_validity\": \"verbatim-string\",\n  \"quoted_total_or_order_value\": \"verbatim-string\",\n)"
      R"(  \"shipping_cost_or_free_or_not_specified\": \"verbatim-string\",\n)"
      R"(  \"supplier_legal_name\": \"verbatim-string\"\n}\n)"
      "Supplier: \\\"M\xC3\xBCller\\\" \\\\ AG\\n\\tTotal \xE2\x82\xAC\\u0001 \xF0\x9F\x98\x80"
      R"(","role":"user"}],"response_format":{"type":"json_object","schema":{"type":"object","properties":{)"
      R"("currency_code":{"type":["string","null"],"maxLength":1000},"delivery_lead_time":{"type":["string","null"],"maxLength":1000},)"
      R"("minimum_order_quantity":{"type":["string","null"],"maxLength":1000},)"
      R"("ordered_quantity_not_minimum_order":{"type":["string","null"],"maxLength":1000},"other_costs":{"type":["string","null"],"maxLength":1000},)"
      R"("payment_terms":{"type":["string","null"],"maxLength":1000},"price_per_unit":{"type":["string","null"],"maxLength":1000},)"
      R"("product_description":{"type":["string","null"],"maxLength":1000},"quote_number":{"type":["string","null"],"maxLength":1000},)"
      R"("quote_validity":{"type":["string","null"],"maxLength":1000},"quoted_total_or_order_value":{"type":["string","null"],"maxLength":1000},)"
      R"("shipping_cost_or_free_or_not_specified":{"type":["string","null"],"maxLength":1000},)"
      R"("supplier_legal_name":{"type":["string","null"],"maxLength":1000}},)"
      R"("required":["currency_code","delivery_lead_time","minimum_order_quantity",)"
      R"("ordered_quantity_not_minimum_order","other_costs","payment_terms","price_per_unit",)"
      R"("product_description","quote_number","quote_validity","quoted_total_or_order_value",)"
      R"("shipping_cost_or_free_or_not_specified","supplier_legal_name"],"additionalProperties":false}},)"
      R"("stream":false,"temperature":0})");
}

// The schema asks for the same thirteen names the template lists, no more,
// each no longer than the interface's verification accepts, so a model cannot
// run on inside one value until its token limit.
TEST(EngineRequest, AnswerSchemaRequiresExactlyTheTemplateFields) {
  // The check compares the schema with the template in the order Json iteration yields their
  // names, so order matters as well as membership.
  const Json schema = answer_schema();
  const Json template_object = Json::parse(template_text());
  std::vector<std::string> names;
  for (const auto& [name, value] : template_object.items()) names.push_back(name);
  std::vector<std::string> properties;
  for (const auto& [name, value] : schema["properties"].items()) {
    properties.push_back(name);
    // Every property allows a string or null of at most 1000 characters.
    EXPECT_EQ(value.dump(), R"({"type":["string","null"],"maxLength":1000})") << name;
  }
  EXPECT_EQ(properties, names);
  EXPECT_EQ(schema["required"].get<std::vector<std::string>>(), names);
  // With additionalProperties false, an answer can hold no member beyond the thirteen.
  EXPECT_EQ(schema["additionalProperties"], false);
}

// Concatenates piece times times, so repeat(emoji, 3) is 12 bytes.
std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct TextCase {
  const char* name;
  std::string text;
  bool accepted;
};

// gtest finds this PrintTo by argument-dependent lookup and prints only the case name, not texts
// of up to 96000 bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class EngineTextCheck : public ::testing::TestWithParam<TextCase> {};

// check_text either accepts the text or returns the single key "error.textLength".
TEST_P(EngineTextCheck, AcceptsOnlyTwentyBytesToTwentyFourThousandCharacters) {
  const auto checked = check_text(GetParam().text);
  if (GetParam().accepted) {
    EXPECT_TRUE(checked.has_value());
  } else {
    ASSERT_FALSE(checked.has_value());
    EXPECT_EQ(checked.error().key, "error.textLength");
  }
}

const std::string emoji = "\xF0\x9F\x93\xA6";  // U+1F4E6, four bytes, one character
const std::string no_break_space = "\xC2\xA0";
const std::string ideographic_space = "\xE3\x80\x80";

// The lower bound counts bytes after white space at both ends is trimmed, including no-break and
// ideographic spaces. So "aaaaa     aaaaa     " trims to 15 bytes and is refused, while ten
// two-byte letters make 20 and pass. The upper bound counts characters in the untrimmed text:
// 23990 letters and 11 spaces make 24001 and are refused, while 24000 four-byte emoji, 96000
// bytes, pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineTextCheck,
    ::testing::Values(TextCase{"twenty_letters", repeat("a", 20), true},
                      TextCase{"nineteen_letters_among_spaces", "   \t\n" + repeat("a", 19) + " \r\n ", false},
                      TextCase{"nineteen_letters_among_unicode_spaces",
                               no_break_space + repeat("a", 19) + ideographic_space + no_break_space, false},
                      TextCase{"inner_spaces_count", "aaaaa     aaaaa     ", false},
                      TextCase{"inner_spaces_count_when_inside", "aaaaa          aaaaa", true},
                      TextCase{"twenty_bytes_in_ten_letters", repeat("\xC3\xA9", 10), true},
                      TextCase{"empty", "", false}, TextCase{"exactly_24000", repeat("a", 24000), true},
                      TextCase{"one_more_than_24000", repeat("a", 24001), false},
                      TextCase{"trailing_spaces_count_towards_the_limit", repeat("a", 23990) + repeat(" ", 11), false},
                      TextCase{"beyond_the_basic_plane_counts_once", repeat(emoji, 24000), true},
                      TextCase{"beyond_the_basic_plane_one_too_many", repeat(emoji, 24001), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
  const char* name;
  std::string body;
  std::string expected;  // the object as compact JSON, or the error key
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class EngineAnswer : public ::testing::TestWithParam<AnswerCase> {};

// A successful answer is compared as compact JSON, a failure by its error key, both against the
// same expected string.
TEST_P(EngineAnswer, ReturnsTheContentObjectUnchangedOrTheErrorKey) {
  const auto answer = read_answer(GetParam().body);
  EXPECT_EQ(answer ? answer->dump() : answer.error().key, GetParam().expected);
}

// content_json and finish_reason are inserted as raw JSON. Callers therefore pass a quoted,
// escaped JSON string for normal content, or a bare value to test content that is not text.
std::string completion(const std::string& content_json, const std::string& finish_reason = "\"stop\"") {
  return R"({"id":"x","object":"chat.completion","choices":[{"index":0,"finish_reason":)" + finish_reason +
         R"(,"message":{"role":"assistant","content":)" + content_json + "}}]}";
}

// Content must be a string whose text parses to an object, and that object comes back with its
// member order and values unchanged, even with white space around it. A finish_reason of exactly
// "length" gives error.engineIncomplete even when a valid object is present, but "LENGTH" does not
// count. Every other malformed body or content gives error.engineResponse.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineAnswer,
    ::testing::Values(
        AnswerCase{"object_with_order_and_any_values",
                   completion(R"("{\"zeta\":1,\"alpha\":[true,null],\"mid\":{\"k\":\"v\"},\"quote_number\":\"Q-1\"}")"),
                   R"({"zeta":1,"alpha":[true,null],"mid":{"k":"v"},"quote_number":"Q-1"})"},
        AnswerCase{"empty_object", completion(R"("{}")"), "{}"},
        AnswerCase{"object_among_white_space", completion(R"("\n  {\"a\": \"b\"}  \n")"), R"({"a":"b"})"},
        AnswerCase{"length_with_a_valid_object", completion(R"("{\"a\":\"b\"}")", R"("length")"),
                   "error.engineIncomplete"},
        AnswerCase{"length_without_content", R"({"choices":[{"finish_reason":"length"}]})", "error.engineIncomplete"},
        AnswerCase{"length_in_other_case_is_not_the_limit", completion(R"("{\"a\":\"b\"}")", R"("LENGTH")"),
                   R"({"a":"b"})"},
        AnswerCase{"content_array", completion(R"("[\"Acme\"]")"), "error.engineResponse"},
        AnswerCase{"content_string", completion(R"("\"Acme\"")"), "error.engineResponse"},
        AnswerCase{"content_number", completion(R"("42")"), "error.engineResponse"},
        AnswerCase{"content_not_json", completion(R"("Acme GmbH")"), "error.engineResponse"},
        AnswerCase{"content_not_text", completion("42"), "error.engineResponse"},
        AnswerCase{"content_object_not_text", completion(R"({"a":"b"})"), "error.engineResponse"},
        AnswerCase{"content_null", completion("null"), "error.engineResponse"},
        AnswerCase{"no_content", R"({"choices":[{"finish_reason":"stop","message":{}}]})", "error.engineResponse"},
        AnswerCase{"message_not_object", R"({"choices":[{"message":"{}"}]})", "error.engineResponse"},
        AnswerCase{"empty_choices", R"({"choices":[]})", "error.engineResponse"},
        AnswerCase{"choices_not_array", R"({"choices":{"message":{"content":"{}"}}})", "error.engineResponse"},
        AnswerCase{"body_array", R"([{"message":{"content":"{}"}}])", "error.engineResponse"},
        AnswerCase{"body_not_json", "<html>Bad gateway</html>", "error.engineResponse"},
        AnswerCase{"body_empty", "", "error.engineResponse"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tendrix::engine
