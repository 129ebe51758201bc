#pragma once

#include <nlohmann/json.hpp>

#include "base/error.hpp"

namespace tendrix::storage {

using Json = nlohmann::ordered_json;

// The one check of what a comparison document may hold before anything of it
// is written: its id and title, its quotes and their figures, its options and
// the purchaser's corrections. What fails is refused with "error.input".
Result<void> check_comparison_shape(const Json& document);

// The values in force of each quote as the page's correction rules made them,
// sent with a save: one object per quote holding every member a purchaser can
// enter (text or number of the quote's own shape, or null), the subtotal, and
// `entered`, the names of those the purchaser entered. Null stands for "none
// sent", which only a document without corrections may do. Call after
// check_comparison_shape; anything else is refused with "error.input".
Result<void> check_offers_in_force(const Json& offers, const Json& document);

// The comparison defaults as the settings page writes them: a base currency,
// a rate per other currency and, when known, the moment each rate was entered.
bool comparison_defaults_shape(const Json& defaults);

// The rates purchasers typed in comparisons, by base currency and then by
// the currency converted: {"EUR":{"GBP":{"rate":1.17,"enteredAt":"…Z"}}}.
bool remembered_rates_shape(const Json& remembered);

}  // namespace tendrix::storage
