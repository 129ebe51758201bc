/*
 * Turns quote text into template fields through the local model server. `extract` checks the text
 * and builds the request before taking the engine lease, so a refused text never waits for another
 * extraction or starts a server. It posts one chat request that holds the template and a JSON
 * schema, then maps each failure to an error key. Only then does `read_answer` unwrap the first
 * choice's content into an object.
 */
#include "engine/extraction.hpp"

#include <array>

#include "base/text.hpp"
#include "base/try.hpp"

namespace tendrix::engine {
namespace {

// Sorted by byte order: the order in which the template lists them.
constexpr std::array<std::string_view, 13> template_fields = {"currency_code",
                                                              "delivery_lead_time",
                                                              "minimum_order_quantity",
                                                              "ordered_quantity_not_minimum_order",
                                                              "other_costs",
                                                              "payment_terms",
                                                              "price_per_unit",
                                                              "product_description",
                                                              "quote_number",
                                                              "quote_validity",
                                                              "quoted_total_or_order_value",
                                                              "shipping_cost_or_free_or_not_specified",
                                                              "supplier_legal_name"};

}  // namespace

Result<void> check_text(std::string_view text) {
  // The lower bound counts bytes of the trimmed text and the upper bound counts code points of the
  // whole text. Nineteen letters padded with spaces are refused, while ten two-byte letters (20
  // bytes) pass.
  if (text::trim(text).size() < 20 || text::count_code_points(text) > 24000)
    return failure(error_keys::text_length_refusal);
  return {};
}

std::string template_text() {
  std::string out = "{\n";
  for (std::size_t i = 0; i < template_fields.size(); ++i) {
    out += "  \"";
    out += template_fields[i];
    out += "\": \"verbatim-string\"";
    // A comma follows every field but the last, giving 12 commas for the 13 fields, so the
    // template is itself valid JSON.
    out += i + 1 < template_fields.size() ? ",\n" : "\n";
  }
  out += "}";
  return out;
}

std::string prompt(std::string_view text) {
  std::string out = "# Template:\n";
  out += template_text();
  out += "\n";
  // The quote text follows the template directly, with no heading of its own.
  out += text;
  return out;
}

Json answer_schema() {
  Json properties = Json::object();
  Json required = Json::array();
  for (const std::string_view field : template_fields) {
    Json property = Json::object();
    // Each of the 13 fields must be present, either as a string up to longest_value characters or
    // as null, and no other key is allowed.
    property["type"] = Json::array({"string", "null"});
    property["maxLength"] = longest_value;
    properties[std::string(field)] = std::move(property);
    required.push_back(field);
  }
  Json schema = Json::object();
  schema["type"] = "object";
  schema["properties"] = std::move(properties);
  schema["required"] = std::move(required);
  schema["additionalProperties"] = false;
  return schema;
}

std::string request_body(std::string_view text) {
  Json message = Json::object();
  message["content"] = prompt(text);
  message["role"] = "user";
  Json body = Json::object();
  body["max_tokens"] = 2048;
  body["messages"] = Json::array({std::move(message)});
  // Without a schema the server may leave the model's decoding free, and an
  // instruct model then answers in prose or a fenced block.
  Json format = Json::object();
  format["type"] = "json_object";
  format["schema"] = answer_schema();
  body["response_format"] = std::move(format);
  body["stream"] = false;
  // Temperature 0 asks for the most likely tokens, so the same text tends to give the same fields.
  body["temperature"] = 0;
  // A malformed UTF-8 byte is sent as U+FFFD rather than failing the call.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<Json> read_answer(std::string_view body) {
  // Parsing without exceptions turns malformed JSON into a discarded value instead of a throw.
  const Json answer = Json::parse(body, nullptr, false);
  if (answer.is_discarded()) return failure(error_keys::engine_response);

  const Json* first = nullptr;
  if (answer.is_object()) {
    const auto choices = answer.find("choices");
    if (choices != answer.end() && choices->is_array() && !choices->empty() && choices->front().is_object())
      first = &choices->front();
  }
  // The model ran out of tokens: its content is cut off, whatever it holds.
  if (first != nullptr) {
    const auto reason = first->find("finish_reason");
    // This is checked before the content, so a cut-off answer is reported as incomplete even when
    // its partial content would parse.
    if (reason != first->end() && reason->is_string() && reason->get_ref<const std::string&>() == "length")
      return failure(error_keys::engine_incomplete);
  }

  const Json* content = nullptr;
  if (first != nullptr) {
    const auto message = first->find("message");
    if (message != first->end() && message->is_object()) {
      const auto found = message->find("content");
      if (found != message->end()) content = &*found;
    }
  }
  if (content == nullptr || !content->is_string()) return failure(error_keys::engine_response);

  // The content is itself JSON text. It only has to parse to an object; the fields are not checked
  // against the schema here.
  Json fields = Json::parse(content->get_ref<const std::string&>(), nullptr, false);
  if (fields.is_discarded() || !fields.is_object()) return failure(error_keys::engine_response);
  return fields;
}

Result<Json> extract(Engine& engine, const std::filesystem::path& resource_folder, std::string_view text,
                     const std::optional<std::filesystem::path>& chosen_model) {
  TRY(check_text(text));
  const std::string body = request_body(text);

  // The lease holds the engine until this function returns, and the answer is read before then.
  auto lease = TRY(engine.acquire(resource_folder, chosen_model));

  // answer_body_limit caps how many bytes of the reply are read.
  const auto answer = lease.client().post_json(lease.server().base_url + "/v1/chat/completions", lease.server().api_key,
                                               body, answer_body_limit);
  if (!answer) {
    const auto kind = answer.error().kind;
    // A body too large or cut off is an answer that cannot be read; every
    // other failure means no answer came.
    if (kind == http::FailureKind::too_large || kind == http::FailureKind::broken_answer)
      return failure(error_keys::engine_response, http::describe(answer.error()));
    return failure(error_keys::engine_timeout, http::describe(answer.error()));
  }
  // A reply outside 2xx came from the server, so it counts as an unreadable answer rather than a
  // timeout, with the status kept in the detail.
  if (answer->status < 200 || answer->status > 299)
    return failure(error_keys::engine_response, "status " + std::to_string(answer->status));
  return read_answer(answer->body);
}

}  // namespace tendrix::engine
