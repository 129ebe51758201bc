#include "storage/comparison_summary.hpp"

#include <initializer_list>
#include <iterator>
#include <string>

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

// The quote members the list shows and searches; none of them holds a long text.
constexpr std::initializer_list<const char*> quote_names = {"supplier", "filename", "quote_number", "item"};
constexpr std::size_t longest_summary_text_bytes = 2000;

// The purchaser's entries for the members the list shows, under the index of a
// quote the document holds. The page lays them over the values read with its
// own correction rules, so the list and its search show what is in force.
Json summary_corrections(const Json& corrections, std::size_t quote_count) {
  Json kept = Json::object();
  for (std::size_t index = 0; index < quote_count; ++index) {
    const auto entries = corrections.find(std::to_string(index));
    if (entries == corrections.end() || !entries->is_object()) continue;
    Json names = plain_members(*entries, quote_names);
    for (auto entry = names.begin(); entry != names.end();) {
      const bool too_long =
          entry->is_string() && entry->get_ref<const std::string&>().size() > longest_summary_text_bytes;
      entry = too_long ? names.erase(entry) : std::next(entry);
    }
    if (!names.empty()) kept[std::to_string(index)] = std::move(names);
  }
  return kept;
}

}  // namespace

Json comparison_summary(const Json& document) {
  if (!document.is_object()) return Json::object();
  Json summary = plain_members(document, {"id", "title", "decisionSummary"});

  const auto quotes = document.find("quotes");
  const bool has_quotes = quotes != document.end() && quotes->is_array();
  const auto options = document.find("options");
  if (options != document.end() && options->is_object()) {
    summary["options"] = plain_members(*options, {"currency"});
    const auto corrections = options->find("corrections");
    if (has_quotes && corrections != options->end() && corrections->is_object()) {
      Json kept = summary_corrections(*corrections, quotes->size());
      if (!kept.empty()) summary["options"]["corrections"] = std::move(kept);
    }
  }

  if (has_quotes) summary["quotes"] = reduced_elements(*quotes, quote_names);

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
