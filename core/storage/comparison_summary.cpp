#include "storage/comparison_summary.hpp"

#include <initializer_list>

namespace tendrix::storage {
namespace {

bool is_plain(const Json& value) { return !value.is_object() && !value.is_array(); }

// Copies the named members of `from` whose values are plain (text, number,
// true/false or null).
Json plain_members(const Json& from, std::initializer_list<const char*> names) {
  Json copy = Json::object();
  for (const char* name : names) {
    const auto found = from.find(name);
    if (found != from.end() && is_plain(*found)) copy[name] = *found;
  }
  return copy;
}

// An array of objects reduced to the named members; an element that is no
// object stays in its place as null.
Json reduced_elements(const Json& array, std::initializer_list<const char*> names) {
  Json reduced = Json::array();
  for (const Json& element : array) {
    reduced.push_back(element.is_object() ? plain_members(element, names) : Json(nullptr));
  }
  return reduced;
}

}  // namespace

Json comparison_summary(const Json& document) {
  if (!document.is_object()) return Json::object();
  Json summary = plain_members(document, {"id", "title", "decisionSummary"});

  const auto options = document.find("options");
  if (options != document.end() && options->is_object()) {
    summary["options"] = plain_members(*options, {"currency"});
  }

  const auto quotes = document.find("quotes");
  if (quotes != document.end() && quotes->is_array()) {
    summary["quotes"] = reduced_elements(*quotes, {"supplier", "filename", "quote_number", "item"});
  }

  const auto analysis = document.find("analysis");
  if (analysis != document.end() && analysis->is_object()) {
    Json choice = plain_members(*analysis, {"recommended"});
    const auto best = analysis->find("best");
    if (best != analysis->end() && best->is_array()) {
      // Only plain entries can name a quote.
      Json indices = Json::array();
      for (const Json& index : *best) indices.push_back(is_plain(index) ? index : Json(nullptr));
      choice["best"] = std::move(indices);
    }
    const auto offers = analysis->find("offers");
    if (offers != analysis->end() && offers->is_array()) {
      choice["offers"] = reduced_elements(*offers, {"comparisonCost", "landed"});
    }
    summary["analysis"] = std::move(choice);
  }
  return summary;
}

}  // namespace tendrix::storage
