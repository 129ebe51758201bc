#pragma once

#include <nlohmann/json.hpp>

namespace tendrix::storage {

using Json = nlohmann::ordered_json;

// The part of a comparison document that the history list shows and searches:
// title, decision note, base currency, each quote's names with the purchaser's
// entries for them (options.corrections) and the stored analysis's choice and
// costs. A few hundred bytes instead of the whole
// document with its source texts. Members keep their stored values (the list
// reads them as defensively as it reads a whole document); absent ones stay
// absent, and structured values where the list expects a plain one are left
// out. Quotes and offer evaluations keep their positions, since the analysis
// names quotes by index.
Json comparison_summary(const Json& document);

}  // namespace tendrix::storage
