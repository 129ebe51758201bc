/*
 * Validates comparison documents, and the related values the interface sends, before they are
 * stored. check_comparison_shape accepts an object with a plain-text id and title, one to five
 * quotes that each pass quote_shape, and optional options. Option members that are recognized are
 * checked against the quote count, and any other member passes. check_offers_in_force requires one
 * in-force offer per quote whenever corrections are present. comparison_defaults_shape and
 * remembered_rates_shape check the saved currency defaults and the remembered rate pairs. Each
 * check stops at the first member that does not fit.
 */
#include "storage/stored_shape.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/unicode_text.hpp"

namespace tendrix::storage {
namespace {

// A figure of a purchase: a price, a quantity or a subtotal.
constexpr double largest_figure = 1e12;
// Identifiers, titles and offer names are limited in bytes; supplier names and values are limited
// in characters, as count_characters counts them.
constexpr std::size_t longest_id_bytes = 99;
constexpr std::size_t longest_title_bytes = 199;
constexpr std::size_t longest_supplier_characters = 500;
constexpr std::size_t longest_offer_name_bytes = 500;
// The most the reading keeps of a value, and the most a purchaser may enter.
constexpr std::size_t longest_value_characters = 1000;
constexpr std::size_t longest_entry_characters = 500;
constexpr std::size_t most_quotes = 5;

// Numbers a read quote may carry; each must be absent, null or a figure.
constexpr std::array number_members = {"quantity",           "unit_price",  "total_price",
                                       "shipping",           "other_costs", "minimum_order_quantity",
                                       "calculated_subtotal"};
constexpr std::array text_members = {"supplier",  "quote_number",  "currency", "item",
                                     "lead_time", "payment_terms", "validity", "quantity_unit"};

// Returns null when the member is missing. find on a JSON value that is not an object returns end,
// so such values give null too.
const Json* member(const Json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

bool figure(const Json& value) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // A figure is finite and lies from zero up to, but not including, largest_figure. Example:
  // 999999999999.5 passes and 1e12 fails.
  return std::isfinite(number) && number >= 0 && number < largest_figure;
}

bool absent_or_null(const Json* value) { return value == nullptr || value->is_null(); }

bool name_text(const Json* value, std::size_t longest_bytes) {
  if (value == nullptr || !value->is_string()) return false;
  const auto& text = value->get_ref<const std::string&>();
  // Rejects empty text, text over the byte limit, text that plain_text refuses, and text that is
  // only white space. Example: two spaces fit the limit but trim to nothing, so they fail.
  return !text.empty() && text.size() <= longest_bytes && plain_text(text) && !trim_white_space(text).empty();
}

bool text_within(const Json& value, std::size_t longest_characters) {
  // Only strings pass, and the limit counts characters, not bytes.
  return value.is_string() && count_characters(value.get_ref<const std::string&>()) <= longest_characters;
}

// Absent, null or empty: an empty text, object or array.
bool nothing_in(const Json* value) {
  if (absent_or_null(value)) return true;
  if (value->is_string()) return value->get_ref<const std::string&>().empty();
  // Numbers and booleans always count as content, so a zero or a false is not nothing.
  return (value->is_object() || value->is_array()) && value->empty();
}

// An offer taken by telephone or e-mail has no document: it holds no text, no place
// of a value, no line and no value of its own, so that everything it shows is the
// purchaser's entry and marked as such. Its name stands where a file name would.
bool without_document_shape(const Json& quote) {
  const Json* flag = member(quote, "withoutDocument");
  // No flag, or a false flag, marks an ordinary quote, and nothing more is required here.
  if (flag == nullptr) return true;
  // A flag of any type other than boolean rejects the quote.
  if (!flag->is_boolean()) return false;
  if (!flag->get<bool>()) return true;
  for (const char* name : {"source", "evidence", "lines", "technical_details"}) {
    if (!nothing_in(member(quote, name))) return false;
  }
  const Json* scanned = member(quote, "scanned");
  // A quote marked as scanned had a document, so it cannot also be without one.
  if (scanned != nullptr && *scanned == true) return false;
  const auto unread = [&](const char* name) { return absent_or_null(member(quote, name)); };
  // Every read number and text must be absent or null, and the filename must be plain, non-blank
  // text within longest_offer_name_bytes.
  return std::ranges::all_of(number_members, unread) && std::ranges::all_of(text_members, unread) &&
         name_text(member(quote, "filename"), longest_offer_name_bytes);
}

bool quote_shape(const Json& quote) {
  if (!quote.is_object() || !without_document_shape(quote)) return false;
  for (const char* name : number_members) {
    const Json* value = member(quote, name);
    if (!absent_or_null(value) && !figure(*value)) return false;
  }
  for (const char* name : text_members) {
    const Json* value = member(quote, name);
    if (absent_or_null(value)) continue;
    // Supplier names get the tighter character limit and must also be plain text; other texts only
    // have to fit longest_value_characters.
    if (std::string_view(name) == "supplier") {
      if (!text_within(*value, longest_supplier_characters) || !plain_text(value->get_ref<const std::string&>()))
        return false;
    } else if (!text_within(*value, longest_value_characters)) {
      return false;
    }
  }
  return true;
}

// A quote index as the interface writes it: decimal text without leading zeros.
bool quote_index(std::string_view key, std::size_t quote_count) {
  // At most two digits, so indexes run up to 99. "0" passes but "01" does not. Example: with three
  // quotes, "2" passes and "3" fails at the count check below.
  if (key.empty() || key.size() > 2 || (key.size() > 1 && key.front() == '0')) return false;
  if (!std::ranges::all_of(key, [](char digit) { return digit >= '0' && digit <= '9'; })) return false;
  return std::stoul(std::string(key)) < quote_count;
}

constexpr std::array entered_numbers = {"quantity", "unit_price", "total_price", "shipping", "minimum_order_quantity"};
constexpr std::array entered_texts = {"supplier",  "quote_number",  "item",     "currency",
                                      "lead_time", "payment_terms", "validity", "quantity_unit"};

bool entry_shape(const std::string& name, const Json& value) {
  // Only the members a purchaser may type are allowed, so other_costs and calculated_subtotal are
  // not among them. Any other name rejects the whole set of corrections.
  if (std::ranges::find(entered_numbers, name) != entered_numbers.end()) return figure(value);
  if (std::ranges::find(entered_texts, name) != entered_texts.end()) {
    // text_within confirms a string first, so get_ref is reached only for strings.
    return text_within(value, longest_entry_characters) && plain_text(value.get_ref<const std::string&>());
  }
  return false;
}

std::optional<double> number_of(const Json* value) {
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

// The entries of one quote, and the subtotal they make with what was read.
bool corrections_shape(const Json& corrections, const Json& quotes) {
  if (!corrections.is_object()) return false;
  for (const auto& [index, entries] : corrections.items()) {
    if (!quote_index(index, quotes.size()) || !entries.is_object()) return false;
    for (const auto& [name, value] : entries.items()) {
      if (!entry_shape(name, value)) return false;
    }
    // quote_index has already shown that the index is in range.
    const Json& quote = quotes[std::stoul(index)];
    // An entered value takes precedence over the one read from the quote, and the product is
    // checked only when both are known. Example: an entered quantity of 1e6 times a read unit
    // price of 2e6 gives 2e12, which is refused.
    const auto quantity =
        number_of(member(entries, "quantity")).or_else([&] { return number_of(member(quote, "quantity")); });
    const auto unit_price =
        number_of(member(entries, "unit_price")).or_else([&] { return number_of(member(quote, "unit_price")); });
    if (quantity && unit_price && !(*quantity * *unit_price < largest_figure)) return false;
  }
  return true;
}

bool currency_code(const Json& value) {
  if (!value.is_string()) return false;
  const auto& code = value.get_ref<const std::string&>();
  // Exactly three ASCII capital letters; the code is not looked up in any list.
  return code.size() == 3 && std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

// A rate typed as no number reaches the page as NaN and is written as null:
// it is no rate, and the analysis says so.
bool rates_shape(const Json& rates, bool unread_allowed) {
  if (!rates.is_object()) return false;
  for (const auto& [code, rate] : rates.items()) {
    // Keys are wrapped in Json so that currency_code can be reused. A null rate passes only when
    // unread_allowed is set, as it is for the options.
    if (!currency_code(Json(code)) || !(figure(rate) || (unread_allowed && rate.is_null()))) return false;
  }
  return true;
}

// A moment as the interface writes it (Date.toISOString): "2026-12-15T02:10:00.000Z".
bool moment_text(const Json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd.dddZ";
  if (text.size() != shape.size()) return false;
  // Each "d" must be a digit and every other character must match exactly. Only the shape is
  // checked, not whether the digits form a real date or time.
  for (std::size_t at = 0; at < shape.size(); ++at) {
    const bool digit = text[at] >= '0' && text[at] <= '9';
    if (shape[at] == 'd' ? !digit : text[at] != shape[at]) return false;
  }
  return true;
}

// The moment each rate was entered, by currency.
bool rate_dates_shape(const Json& dates) {
  return dates.is_object() && std::ranges::all_of(dates.items(), [](const auto& date) {
           return currency_code(Json(date.key())) && moment_text(date.value());
         });
}

// An empty array passes.
bool currency_list(const Json& codes) { return codes.is_array() && std::ranges::all_of(codes, currency_code); }

// The purchaser's settings: each member, when present, of the type the interface writes.
bool options_shape(const Json& options, const Json& quotes) {
  if (!options.is_object()) return false;
  for (const auto& [name, value] : options.items()) {
    bool fits = true;
    if (name == "quantity") {
      // A quantity typed as no number is written as null, as a rate is.
      fits = figure(value) || value.is_null();
    } else if (name == "reference") {
      fits = figure(value);
    } else if (name == "unit" || name == "rateSource" || name == "rateTimestamp" || name == "priceBasis") {
      // These four text settings share a 100-character limit and must be plain text.
      fits = text_within(value, 100) && plain_text(value.get_ref<const std::string&>());
    } else if (name == "currency") {
      fits = currency_code(value);
    } else if (name == "rates") {
      fits = rates_shape(value, true);
    } else if (name == "fees") {
      // Fee keys are quote indexes, and a fee may be null, as a quantity may.
      fits = value.is_object() && std::ranges::all_of(value.items(), [&](const auto& fee) {
               return quote_index(fee.key(), quotes.size()) && (figure(fee.value()) || fee.value().is_null());
             });
    } else if (name == "confirmed") {
      // Each entry must be an integer position below the quote count; repeated positions are not
      // refused.
      fits = value.is_array() && std::ranges::all_of(value, [&](const Json& index) {
               return index.is_number_integer() && index.get<std::int64_t>() >= 0 &&
                      static_cast<std::size_t>(index.get<std::int64_t>()) < quotes.size();
             });
    } else if (name == "corrections") {
      fits = corrections_shape(value, quotes);
    } else if (name == "rateDates") {
      fits = rate_dates_shape(value);
    } else if (name == "carriedRates") {
      fits = currency_list(value);
    }
    // Members not named above leave fits true and are accepted as they are.
    if (!fits) return false;
  }
  return true;
}

}  // namespace

Result<void> check_comparison_shape(const Json& document) {
  if (!document.is_object()) return failure(error_keys::input);
  // The second argument names the failing member for the caller.
  if (!name_text(member(document, "id"), longest_id_bytes)) return failure(error_keys::input, "id");
  if (!name_text(member(document, "title"), longest_title_bytes)) return failure(error_keys::input, "title");
  const Json* quotes = member(document, "quotes");
  if (quotes == nullptr || !quotes->is_array() || quotes->empty() || quotes->size() > most_quotes ||
      !std::ranges::all_of(*quotes, quote_shape)) {
    return failure(error_keys::input, "quotes");
  }
  const Json* options = member(document, "options");
  // Options are checked against quotes already validated, so fee, confirmed and correction indexes
  // must fall within that count.
  if (options != nullptr && !options_shape(*options, *quotes)) return failure(error_keys::input, "options");
  return {};
}

namespace {

// What the page's correction rules made of each quote: the members of a quote
// a purchaser can enter and the subtotal that follows them.
constexpr std::array in_force_members = {"supplier", "quote_number",           "item",       "currency",
                                         "quantity", "quantity_unit",          "unit_price", "total_price",
                                         "shipping", "minimum_order_quantity", "lead_time",  "payment_terms",
                                         "validity", "calculated_subtotal"};

bool is_in_force_member(std::string_view name) {
  return std::ranges::find(in_force_members, name) != in_force_members.end();
}

// The names of the members the purchaser entered, each once.
bool entered_shape(const Json& entered) {
  // A list longer than the member list would have to repeat a name, so it is refused at once.
  if (!entered.is_array() || entered.size() > in_force_members.size()) return false;
  for (std::size_t index = 0; index < entered.size(); ++index) {
    const Json& name = entered[index];
    if (!name.is_string() || !is_in_force_member(name.get_ref<const std::string&>())) return false;
    // Pairwise scan for repeats, over at most fourteen names.
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      if (entered[earlier] == name) return false;
    }
  }
  return true;
}

bool offer_in_force_shape(const Json& offer) {
  // JSON object keys are unique. So this size test together with the name test means every
  // in-force member, plus entered, appears exactly once.
  if (!offer.is_object() || offer.size() != in_force_members.size() + 1) return false;
  for (const auto& [name, value] : offer.items()) {
    if (name != "entered" && !is_in_force_member(name)) return false;
  }
  const Json* entered = member(offer, "entered");
  // quote_shape applies the same limits as for read values; entered is not among the members it
  // checks.
  return entered != nullptr && entered_shape(*entered) && quote_shape(offer);
}

bool corrections_entered(const Json& document) {
  const Json* options = member(document, "options");
  const Json* corrections = options != nullptr && options->is_object() ? member(*options, "corrections") : nullptr;
  // An empty corrections object counts as none; any other value, even one that is not an object,
  // counts as corrections entered.
  return corrections != nullptr && !(corrections->is_object() && corrections->empty());
}

}  // namespace

Result<void> check_offers_in_force(const Json& offers, const Json& document) {
  // Without corrections the values read are the ones in force.
  if (offers.is_null()) {
    // Null offers are allowed only when no corrections exist.
    return corrections_entered(document) ? failure(error_keys::input, "offers") : Result<void>{};
  }
  const Json* quotes = member(document, "quotes");
  // The offers must match the quotes one for one in number.
  if (!offers.is_array() || quotes == nullptr || offers.size() != quotes->size() ||
      !std::ranges::all_of(offers, offer_in_force_shape)) {
    return failure(error_keys::input, "offers");
  }
  return {};
}

bool comparison_defaults_shape(const Json& defaults) {
  if (!defaults.is_object()) return false;
  const Json* currency = member(defaults, "currency");
  const Json* rates = member(defaults, "rates");
  const Json* dates = member(defaults, "rateDates");
  // currency and rates are required and rateDates is optional, so exactly 2 or 3 members, with
  // nothing else.
  if (defaults.size() != (dates == nullptr ? 2U : 3U)) return false;
  // Unlike in the options, a null rate is refused here.
  return currency != nullptr && currency_code(*currency) && rates != nullptr && rates_shape(*rates, false) &&
         (dates == nullptr || rate_dates_shape(*dates));
}

bool remembered_rates_shape(const Json& remembered) {
  if (!remembered.is_object()) return false;
  return std::ranges::all_of(remembered.items(), [](const auto& pairs) {
    const std::string& base = pairs.key();
    if (!currency_code(Json(base)) || !pairs.value().is_object()) return false;
    return std::ranges::all_of(pairs.value().items(), [&](const auto& pair) {
      const Json& entry = pair.value();
      // Each pair must name a currency different from its base, and hold only rate and enteredAt.
      if (!currency_code(Json(pair.key())) || pair.key() == base || !entry.is_object() || entry.size() != 2) {
        return false;
      }
      const Json* rate = member(entry, "rate");
      const Json* entered = member(entry, "enteredAt");
      // A remembered rate must be strictly positive, whereas a figure alone would admit zero.
      return rate != nullptr && figure(*rate) && rate->get<double>() > 0 && entered != nullptr && moment_text(*entered);
    });
  });
}

}  // namespace tendrix::storage
