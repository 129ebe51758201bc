#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/try.hpp"
#include "storage/comparison_summary.hpp"
#include "storage/json_text.hpp"
#include "storage/statement.hpp"
#include "storage/store.hpp"
#include "storage/stored_document.hpp"
#include "storage/stored_shape.hpp"
#include "storage/unicode_text.hpp"

namespace tendrix::storage {
namespace {

constexpr std::size_t largest_document_bytes = 2'000'000;

constexpr const char* upsert_comparison_sql =
    "INSERT INTO comparisons(id,user_id,title,created_at,updated_at,base_currency,requested_quantity,"
    "selected_offer_id,decision_summary,warnings,data) VALUES(?,?,?,?,?,?,?,?,?,?,?) ON CONFLICT(id) DO UPDATE SET "
    "title=excluded.title,updated_at=excluded.updated_at,base_currency=excluded.base_currency,"
    "requested_quantity=excluded.requested_quantity,selected_offer_id=excluded.selected_offer_id,"
    "decision_summary=excluded.decision_summary,warnings=excluded.warnings,data=excluded.data";

constexpr const char* upsert_offer_sql =
    "INSERT INTO offers(id,comparison_id,supplier_id,offer_number,currency,quantity,unit,unit_price,goods_total,"
    "shipping,calculated_total,moq,delivery,payment_terms,validity,incoterm,product,specification,source_file,"
    "extracted_data,warnings,created_at) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) ON CONFLICT(id) DO UPDATE "
    "SET "
    "supplier_id=excluded.supplier_id,offer_number=excluded.offer_number,currency=excluded.currency,"
    "quantity=excluded.quantity,unit=excluded.unit,unit_price=excluded.unit_price,goods_total=excluded.goods_total,"
    "shipping=excluded.shipping,calculated_total=excluded.calculated_total,moq=excluded.moq,"
    "delivery=excluded.delivery,payment_terms=excluded.payment_terms,validity=excluded.validity,"
    "incoterm=excluded.incoterm,product=excluded.product,specification=excluded.specification,"
    "source_file=excluded.source_file,extracted_data=excluded.extracted_data,warnings=excluded.warnings";

// A member of an object, or nothing when the value is no object or lacks it.
const Json* member(const Json* object, const char* name) {
  if (object == nullptr || !object->is_object()) return nullptr;
  const auto found = object->find(name);
  return found == object->end() ? nullptr : &*found;
}

std::optional<std::string> as_text(const Json* value) {
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<double> as_number(const Json* value) {
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

// Compact JSON text of a member; "null" when it is absent.
Result<std::string> member_text(const Json* value) {
  if (value == nullptr) return std::string("null");
  auto text = compact_text(*value);
  if (!text) return failure(error_keys::input);
  return *text;
}

// An absent member counts as null in comparisons.
const Json& value_or_null(const Json* value) {
  static const Json null_value = nullptr;
  return value == nullptr ? null_value : *value;
}

struct CorrectedQuote {
  Json quote;
  bool price_entered = false;
};

// The quote as the purchaser corrected it: the values the page's correction
// rules put in force laid over the quote as read. Offers and prices are
// recorded from it. Without values sent, nothing was corrected.
CorrectedQuote corrected_quote(const Json& quote, const Json& offers_in_force, std::size_t index) {
  CorrectedQuote corrected{quote};
  if (!offers_in_force.is_array() || index >= offers_in_force.size()) return corrected;
  for (const auto& [name, value] : offers_in_force[index].items()) {
    if (name == "entered") {
      corrected.price_entered = std::ranges::find(value, Json("unit_price")) != value.end();
    } else {
      corrected.quote[name] = value;
    }
  }
  return corrected;
}

struct CheckedDocument {
  std::string id;
  std::string title;
  std::string text;
};

Result<CheckedDocument> check_document(const Json& document) {
  TRY(check_comparison_shape(document));
  auto text = compact_text(document);
  if (!text || text->size() > largest_document_bytes) return failure(error_keys::input);
  return CheckedDocument{document.at("id").get<std::string>(), document.at("title").get<std::string>(),
                         std::move(*text)};
}

// Runs one statement that is expected to yield a single row.
template <class Read>
auto single_row(Statement& statement, Read read) -> Result<std::optional<decltype(read(statement))>> {
  auto row = TRY(statement.step());
  if (!row) return std::optional<decltype(read(statement))>();
  return std::optional<decltype(read(statement))>(read(statement));
}

// A REAL column as a JSON number; null when NULL, not numeric or not finite.
Json number_column(const Statement& statement, int column) {
  if (statement.is_null(column)) return nullptr;
  const double value = statement.real(column);
  return std::isfinite(value) ? Json(value) : Json(nullptr);
}

Json text_column(const Statement& statement, int column) {
  return statement.is_null(column) ? Json(nullptr) : Json(valid_utf8(statement.text(column)));
}

Json parsed_or_null(const std::string& text) { return parse_text(text).value_or(Json(nullptr)); }

// What one save writes, made before its transaction starts.
struct ComparisonSave {
  const Json& document;
  const CheckedDocument& checked;
  std::int64_t user;
  const Json* options;
  // The values in force of each quote, checked; null when none were sent.
  const Json& offers_in_force;
  // Offers compared by their quoted totals were not priced per unit: their unit price is no observation.
  bool priced_by_total;
  std::string comparison_warnings;
};

// The owner is fixed by the first save.
Result<void> check_owner(sqlite3* connection, const std::string& comparison_id, std::int64_t user) {
  auto owner_query = TRY(Statement::prepare(connection, "SELECT user_id FROM comparisons WHERE id=?"));
  owner_query.bind(comparison_id);
  auto owner = TRY(single_row(owner_query, [](const Statement& row) { return row.integer(0); }));
  if (owner && *owner != user) return failure(error_keys::login_required);
  return {};
}

Result<void> upsert_comparison(sqlite3* connection, const Clocks& clocks, const ComparisonSave& save,
                               std::int64_t saved_at) {
  auto upsert = TRY(Statement::prepare(connection, upsert_comparison_sql));
  upsert.bind(save.checked.id)
      .bind(save.user)
      .bind(save.checked.title)
      .bind(clocks.unix_seconds())
      .bind(saved_at)
      .bind(as_text(member(save.options, "currency")))
      .bind(as_number(member(save.options, "quantity")))
      .bind(as_text(member(&save.document, "selectedOffer")))
      .bind(as_text(member(&save.document, "decisionSummary")))
      .bind(save.comparison_warnings)
      .bind(save.checked.text);
  return upsert.run();
}

// Records the document as the comparison's next revision and returns its number.
Result<std::int64_t> add_revision(sqlite3* connection, const Clocks& clocks, const CheckedDocument& checked) {
  auto numbering = TRY(Statement::prepare(
      connection, "SELECT COALESCE(MAX(revision_number),0)+1 FROM comparison_revisions WHERE comparison_id=?"));
  numbering.bind(checked.id);
  auto next_number = TRY(single_row(numbering, [](const Statement& row) { return row.integer(0); }));
  if (!next_number) return failure(error_keys::storage);
  const std::int64_t revision = *next_number;

  auto revision_insert = TRY(Statement::prepare(connection, "INSERT INTO comparison_revisions VALUES(?,?,?,?)"));
  revision_insert.bind(checked.id).bind(revision).bind(clocks.unix_seconds()).bind(checked.text);
  TRY(revision_insert.run());
  return revision;
}

// The id of the quote's supplier, added when new; none when the quote names no supplier.
// Suppliers are matched by their exact name.
Result<std::optional<std::int64_t>> supplier_of(sqlite3* connection, const Clocks& clocks, const Json* quote) {
  const auto supplier_name = as_text(member(quote, "supplier"));
  if (!supplier_name || trim_white_space(*supplier_name).empty()) return std::optional<std::int64_t>();
  auto add_supplier = TRY(Statement::prepare(
      connection, "INSERT INTO suppliers(name,created_at) VALUES(?,?) ON CONFLICT(name) DO NOTHING"));
  add_supplier.bind(*supplier_name).bind(clocks.unix_seconds());
  TRY(add_supplier.run());
  auto find_supplier = TRY(Statement::prepare(connection, "SELECT id FROM suppliers WHERE name=?"));
  find_supplier.bind(*supplier_name);
  auto found = TRY(single_row(find_supplier, [](const Statement& row) { return row.integer(0); }));
  if (!found) return failure(error_keys::storage);
  return std::optional<std::int64_t>(*found);
}

bool names_supplier(const Json* quote) {
  const auto supplier = as_text(member(quote, "supplier"));
  return supplier && !trim_white_space(*supplier).empty();
}

// How an offer differs from its stored quote. Its price counts as changed
// unless the stored quote has the same source text and unit price; a supplier
// entered where none was known still brings the price into the history. A
// supplier corrected from one name to another is the same offer: its prices
// follow the names (see follow_corrections).
struct OfferDifference {
  bool price_changed;
  bool names_changed;
};

Result<OfferDifference> offer_difference(sqlite3* connection, const std::string& offer_id, const Json* quote) {
  auto stored_quote = TRY(Statement::prepare(connection, "SELECT extracted_data FROM offers WHERE id=?"));
  stored_quote.bind(offer_id);
  auto stored_text = TRY(single_row(stored_quote, [](const Statement& row) { return row.text(0); }));
  // A new offer has no prices yet; a damaged stored one may have some.
  if (!stored_text) return OfferDifference{true, false};
  const auto stored = parse_text(*stored_text);
  if (!stored) return OfferDifference{true, true};
  const auto differs = [&](const char* name) {
    return value_or_null(member(&*stored, name)) != value_or_null(member(quote, name));
  };
  return OfferDifference{
      .price_changed =
          differs("source") || differs("unit_price") || (!names_supplier(&*stored) && names_supplier(quote)),
      .names_changed = differs("supplier") || differs("currency") || differs("quantity_unit") || differs("item"),
  };
}

// Whether another position of the comparison already holds this offer: the same
// document from the same supplier at the same price. An offer moves up when one
// before it is removed, and is then no new observation of its price.
Result<bool> held_elsewhere(sqlite3* connection, const std::string& comparison_id, const std::string& offer_id,
                            const Json* quote) {
  auto stored_quotes =
      TRY(Statement::prepare(connection, "SELECT extracted_data FROM offers WHERE comparison_id=? AND id<>?"));
  stored_quotes.bind(comparison_id).bind(offer_id);
  while (TRY(stored_quotes.step())) {
    const auto stored = parse_text(stored_quotes.text(0));
    if (!stored) continue;
    const auto same = [&](const char* name) {
      return value_or_null(member(&*stored, name)) == value_or_null(member(quote, name));
    };
    if (same("source") && same("unit_price") && same("supplier") && names_supplier(&*stored)) return true;
  }
  return false;
}

// The prices already recorded from this offer's document take the supplier,
// currency, unit and product now in force: a purchaser's correction says what
// the document always said, so the history shows no price under a name or
// currency that was misread. Prices of a document the offer held before (one
// since replaced) keep their own.
Result<void> follow_corrections(sqlite3* connection, const std::string& offer_id, std::int64_t supplier_id,
                                const Json* quote) {
  auto update = TRY(Statement::prepare(
      connection,
      "UPDATE supplier_prices SET supplier_id=?,currency=?,unit=?,product=? WHERE offer_id=? AND CASE WHEN "
      "json_valid(extracted_data) THEN json_extract(extracted_data,'$.source') END IS ?"));
  update.bind(supplier_id)
      .bind(as_text(member(quote, "currency")))
      .bind(as_text(member(quote, "quantity_unit")))
      .bind(as_text(member(quote, "item")))
      .bind(offer_id)
      .bind(as_text(member(quote, "source")));
  return update.run();
}

// One quote of the document as it is written: its offer row and what its price history needs.
struct OfferRow {
  std::string offer_id;
  std::string comparison_id;
  const Json* quote;
  const Json* evaluation;
  std::optional<std::int64_t> supplier_id;
  std::string quote_text;
  std::string specification;
};

Result<void> upsert_offer(sqlite3* connection, const Clocks& clocks, const OfferRow& row,
                          const std::string& quote_warnings) {
  const Json* quote = row.quote;
  auto offer = TRY(Statement::prepare(connection, upsert_offer_sql));
  offer.bind(row.offer_id)
      .bind(row.comparison_id)
      .bind(row.supplier_id)
      .bind(as_text(member(quote, "quote_number")))
      .bind(as_text(member(quote, "currency")))
      .bind(as_number(member(quote, "quantity")))
      .bind(as_text(member(quote, "quantity_unit")))
      .bind(as_number(member(quote, "unit_price")))
      .bind(as_number(member(quote, "calculated_subtotal")))
      .bind(as_number(member(quote, "shipping")))
      .bind(as_number(member(row.evaluation, "landed")))
      .bind(as_number(member(quote, "minimum_order_quantity")))
      .bind(as_text(member(quote, "lead_time")))
      .bind(as_text(member(quote, "payment_terms")))
      .bind(as_text(member(quote, "validity")))
      .bind(as_text(member(row.evaluation, "incoterm")))
      .bind(as_text(member(quote, "item")))
      .bind(row.specification)
      .bind(as_text(member(quote, "filename")))
      .bind(row.quote_text)
      .bind(quote_warnings)
      .bind(clocks.unix_seconds());
  return offer.run();
}

// Adds the offer's unit price to the supplier's price history under this
// revision, marked when the purchaser entered it, with the specification it
// was quoted for.
Result<void> record_price(sqlite3* connection, const Clocks& clocks, const OfferRow& row, std::int64_t supplier_id,
                          double unit_price, bool price_entered, std::int64_t revision) {
  const Json* quote = row.quote;
  const std::string price_id = row.offer_id + ":" + std::to_string(revision);
  auto price = TRY(Statement::prepare(
      connection,
      "INSERT INTO supplier_prices(id,offer_id,supplier_id,product,price,currency,unit,quantity,timestamp,"
      "extracted_data) VALUES(?,?,?,?,?,?,?,?,?,?)"));
  price.bind(price_id)
      .bind(row.offer_id)
      .bind(supplier_id)
      .bind(as_text(member(quote, "item")))
      .bind(unit_price)
      .bind(as_text(member(quote, "currency")))
      .bind(as_text(member(quote, "quantity_unit")))
      .bind(as_number(member(quote, "quantity")))
      .bind(clocks.unix_seconds())
      .bind(row.quote_text);
  TRY(price.run());

  if (price_entered) {
    auto entered = TRY(Statement::prepare(connection, "INSERT INTO supplier_price_entries(price_id) VALUES(?)"));
    entered.bind(price_id);
    TRY(entered.run());
  }

  const Json* attributes = member(row.evaluation, "spec");
  if (attributes != nullptr && attributes->is_object()) {
    auto kept = TRY(Statement::prepare(
        connection, "INSERT INTO supplier_price_specifications(price_id,specification) VALUES(?,?)"));
    kept.bind(price_id).bind(row.specification);
    TRY(kept.run());
  }
  return {};
}

// Writes the quote at `index` as an offer of the comparison, and its price
// into the history when it changed.
Result<void> save_offer(sqlite3* connection, const Clocks& clocks, const ComparisonSave& save, std::size_t index,
                        std::int64_t revision) {
  const CorrectedQuote corrected = corrected_quote(save.document.at("quotes")[index], save.offers_in_force, index);
  const Json* quote = &corrected.quote;
  const Json* analysis_offers = member(member(&save.document, "analysis"), "offers");
  const Json* evaluation = analysis_offers != nullptr && analysis_offers->is_array() && index < analysis_offers->size()
                               ? &(*analysis_offers)[index]
                               : nullptr;
  std::string offer_id = save.checked.id + ":" + std::to_string(index);
  auto quote_text = TRY(member_text(quote));
  const auto supplier_id = TRY(supplier_of(connection, clocks, quote));
  OfferDifference difference = TRY(offer_difference(connection, offer_id, quote));
  if (difference.price_changed && TRY(held_elsewhere(connection, save.checked.id, offer_id, quote))) {
    difference.price_changed = false;
  }
  auto specification = TRY(member_text(member(evaluation, "spec")));
  auto quote_warnings = TRY(member_text(member(quote, "warnings")));
  const OfferRow row{
      .offer_id = std::move(offer_id),
      .comparison_id = save.checked.id,
      .quote = quote,
      .evaluation = evaluation,
      .supplier_id = supplier_id,
      .quote_text = std::move(quote_text),
      .specification = std::move(specification),
  };
  TRY(upsert_offer(connection, clocks, row, quote_warnings));

  if (supplier_id && difference.names_changed) TRY(follow_corrections(connection, row.offer_id, *supplier_id, quote));
  const auto unit_price = as_number(member(quote, "unit_price"));
  if (!supplier_id || !unit_price || !difference.price_changed || save.priced_by_total) return {};
  return record_price(connection, clocks, row, *supplier_id, *unit_price, corrected.price_entered, revision);
}

}  // namespace

Result<void> Store::save_comparison(const Json& document, const Json& offers_in_force) {
  auto user = TRY(require_user());
  auto checked = TRY(check_document(document));
  TRY(check_offers_in_force(offers_in_force, document));

  // Member texts that could fail are made before the transaction starts.
  const Json* options = member(&document, "options");
  auto comparison_warnings = TRY(member_text(member(&document, "warnings")));
  const ComparisonSave save{
      .document = document,
      .checked = checked,
      .user = user,
      .options = options,
      .offers_in_force = offers_in_force,
      .priced_by_total = as_text(member(options, "priceBasis")) == std::optional<std::string>("total"),
      .comparison_warnings = std::move(comparison_warnings),
  };
  auto summary = compact_text(comparison_summary(document));
  if (!summary) return failure(error_keys::input);

  return with_connection([&](sqlite3* connection) {
    return write_transaction(connection, [&](Transaction&) -> Result<void> {
      TRY(check_owner(connection, checked.id, user));
      // The list's summary carries the save time it was made for, so one
      // written by another program version is recognised as out of date.
      const std::int64_t saved_at = clocks_.unix_seconds();
      TRY(upsert_comparison(connection, clocks_, save, saved_at));
      TRY(write_comparison_summary(connection, checked.id, saved_at, *summary));
      const std::int64_t revision = TRY(add_revision(connection, clocks_, checked));
      for (std::size_t index = 0; index < document.at("quotes").size(); ++index) {
        TRY(save_offer(connection, clocks_, save, index, revision));
      }
      return {};
    });
  });
}

Result<Json> Store::load_comparison(std::string_view id) {
  auto user = TRY(require_user());
  return with_connection([&](sqlite3* connection) -> Result<Json> {
    auto statement =
        TRY(Statement::prepare(connection, "SELECT data,updated_at FROM comparisons WHERE id=? AND user_id=?"));
    statement.bind(id).bind(user);
    auto row = TRY(statement.step());
    // Another user's comparison reads like an unknown one.
    if (!row) return Json(nullptr);
    return stored_document(statement.text(0), statement.integer(1));
  });
}

Result<Json> Store::list_comparisons() {
  auto user = TRY(require_user());
  return with_connection([&](sqlite3* connection) -> Result<Json> {
    auto statement = TRY(Statement::prepare(
        connection, "SELECT data,updated_at FROM comparisons WHERE user_id=? ORDER BY updated_at DESC"));
    statement.bind(user);
    Json documents = Json::array();
    while (true) {
      auto row = TRY(statement.step());
      if (!row) break;
      auto document = TRY(stored_document(statement.text(0), statement.integer(1)));
      documents.push_back(std::move(document));
    }
    return documents;
  });
}

Result<Json> Store::comparison_revisions(std::string_view id) {
  auto user = TRY(require_user());
  return with_connection([&](sqlite3* connection) -> Result<Json> {
    auto statement = TRY(Statement::prepare(
        connection,
        "SELECT r.revision_number,r.timestamp,r.data FROM comparison_revisions r JOIN comparisons c ON "
        "c.id=r.comparison_id WHERE c.id=? AND c.user_id=? ORDER BY r.revision_number DESC"));
    statement.bind(id).bind(user);
    Json revisions = Json::array();
    while (true) {
      auto row = TRY(statement.step());
      if (!row) break;
      Json revision = Json::object();
      revision["number"] = statement.integer(0);
      revision["timestamp"] = statement.integer(1);
      revision["data"] = parsed_or_null(statement.text(2));
      revisions.push_back(std::move(revision));
    }
    return revisions;
  });
}

Result<Json> Store::supplier_history() {
  auto user = TRY(require_user());
  return with_connection([&](sqlite3* connection) -> Result<Json> {
    auto statement = TRY(Statement::prepare(
        connection,
        "SELECT s.name,p.product,p.price,p.currency,p.unit,p.quantity,p.timestamp,t.specification,CASE WHEN "
        "t.specification IS NULL THEN p.extracted_data END,e.price_id IS NOT NULL FROM supplier_prices p JOIN "
        "suppliers s ON s.id=p.supplier_id JOIN offers o ON o.id=p.offer_id JOIN comparisons c ON "
        "c.id=o.comparison_id LEFT JOIN supplier_price_specifications t ON t.price_id=p.id LEFT JOIN "
        "supplier_price_entries e ON e.price_id=p.id WHERE c.user_id=? ORDER BY p.timestamp,p.rowid"));
    statement.bind(user);
    Json observations = Json::array();
    while (true) {
      auto row = TRY(statement.step());
      if (!row) break;
      Json observation = Json::object();
      observation["supplier"] = text_column(statement, 0);
      observation["product"] = text_column(statement, 1);
      observation["price"] = number_column(statement, 2);
      observation["currency"] = text_column(statement, 3);
      observation["unit"] = text_column(statement, 4);
      observation["quantity"] = number_column(statement, 5);
      observation["timestamp"] = statement.is_null(6) ? Json(nullptr) : Json(statement.integer(6));
      // The attributes kept at the save stand for the quote; a price saved
      // without them (by an earlier version) comes with its whole quote.
      Json attributes = statement.is_null(7) ? Json(nullptr) : parsed_or_null(statement.text(7));
      if (attributes.is_object()) {
        observation["attributes"] = std::move(attributes);
        observation["quote"] = nullptr;
      } else {
        observation["attributes"] = nullptr;
        observation["quote"] = statement.is_null(8) ? Json(nullptr) : parsed_or_null(statement.text(8));
      }
      // A price the purchaser entered rather than one read from the document.
      observation["entered"] = statement.integer(9) != 0;
      observations.push_back(std::move(observation));
    }
    return observations;
  });
}

}  // namespace tendrix::storage
