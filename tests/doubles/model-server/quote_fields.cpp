/*
 * Fills a fixed set of quote fields from the labelled lines of a document's text. For each field,
 * its labels are tried in order against all lines, and the first label that matches any line gives
 * the value; a field with no match stays null. Every field appears as a key, in table order.
 * cut_short cuts a number to one digit after its first decimal separator.
 */
#include "quote_fields.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Field {
  std::string_view name;
  // Label priority beats line order: an earlier label wins even when a later label's line comes
  // first in the document.
  std::vector<std::string_view> labels;  // the first label with a line wins
};

const std::array<Field, 13>& fields() {
  // This array's order fixes the key order of the ordered_json answer.
  static const std::array<Field, 13> all = {{
      {"supplier_legal_name", {"Supplier", "Vendor", "Company"}},
      {"quote_number", {"Quote number", "Quotation number", "Quote no.", "Offer number", "Quote"}},
      {"currency_code", {"Currency"}},
      {"product_description", {"Material", "Requested product", "Product", "Service", "Item", "Description"}},
      {"ordered_quantity_not_minimum_order", {"Requested quantity", "Ordered quantity", "Quantity"}},
      {"price_per_unit", {"Unit price"}},
      {"quoted_total_or_order_value", {"Total / landed offer", "Grand total", "Total"}},
      {"shipping_cost_or_free_or_not_specified", {"Freight / delivery", "Freight", "Shipping"}},
      {"other_costs", {"Other costs"}},
      {"minimum_order_quantity", {"MOQ", "Minimum order quantity"}},
      {"delivery_lead_time", {"Lead time", "Delivery"}},
      {"payment_terms", {"Payment terms", "Payment"}},
      {"quote_validity", {"Valid until", "Validity"}},
  }};
  return all;
}

std::string_view trim(std::string_view text) {
  // Newlines are not trimmed, as the text is already split into lines.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Case-insensitive prefix test, so "quote number" matches the label "Quote number".
bool starts_with_label(std::string_view line, std::string_view label) {
  if (line.size() < label.size()) return false;
  for (std::size_t i = 0; i < label.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(label[i])))
      return false;
  return true;
}

// "Label: value" or "Label" followed by two or more spaces or tabs, then the value.
std::optional<std::string_view> labelled(std::string_view line, std::string_view label) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (!starts_with_label(line, label)) return std::nullopt;
  std::string_view rest = line.substr(label.size());
  std::size_t gap = 0;
  while (gap < rest.size() && (rest[gap] == ' ' || rest[gap] == '\t')) ++gap;
  // For example, "Total: EUR 6,25" and "Total  EUR 6,25" both give "EUR 6,25". "Total EUR" has
  // only one blank, and in "Totals: 5" the colon does not follow the label, so neither matches.
  if (gap < rest.size() && rest[gap] == ':') {
    rest.remove_prefix(gap + 1);
  } else if (gap >= 2) {
    rest.remove_prefix(gap);
  } else {
    return std::nullopt;
  }
  rest = trim(rest);
  // A label with nothing after it counts as no match, so the search goes on to later lines.
  if (rest.empty()) return std::nullopt;
  return rest;
}

}  // namespace

nlohmann::ordered_json quote_fields(std::string_view document_text) {
  std::vector<std::string_view> lines;
  // Using <= keeps the text after the last newline, so text ending in "\n" yields an empty last
  // line. When no newline is left, find gives npos, which min clamps to the size.
  for (std::size_t start = 0; start <= document_text.size();) {
    const std::size_t end = std::min(document_text.find('\n', start), document_text.size());
    lines.push_back(document_text.substr(start, end - start));
    start = end + 1;
  }
  nlohmann::ordered_json answer = nlohmann::ordered_json::object();
  for (const auto& field : fields()) {
    // A field starts as null, so its key is present even when no label matches.
    answer[std::string(field.name)] = nullptr;
    for (const auto label : field.labels) {
      const auto line =
          std::find_if(lines.begin(), lines.end(), [&](auto l) { return labelled(l, label).has_value(); });
      if (line != lines.end()) {
        answer[std::string(field.name)] = std::string(*labelled(*line, label));
        break;
      }
    }
  }
  return answer;
}

std::string cut_short(std::string_view value) {
  // Only a comma or dot between two digits counts, so i runs from 1 to one before the end. For
  // "EUR 6,25" the comma at index 5 gives substr(0, 7), "EUR 6,2". A value with no such separator
  // is returned whole.
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    const bool separator = value[i] == ',' || value[i] == '.';
    if (separator && std::isdigit(static_cast<unsigned char>(value[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(value[i + 1])))
      return std::string(value.substr(0, i + 2));
  }
  return std::string(value);
}
