/*
 * Builds the JSON inputs the comparison tests send to save_comparison, and a fixture that saves
 * them under a signed-in account. sample_quote gives a fully read quote and telephone_quote gives
 * one with every read value null. sample_document wraps quotes with fixed options and one analysis
 * offer per quote, and offers_as_read derives the values in force from a document's quotes with
 * nothing marked as entered. ComparisonTest creates the account in SetUp, so each test starts
 * signed in, and row_counts joins the counts of every table a save writes into one string.
 */
#pragma once

#include <string>

#include "store_fixture.hpp"

namespace tendrix::storage::testing {

// One extracted quote as the interface sends it.
inline Json sample_quote(const Json& supplier, const Json& unit_price, const std::string& source = "Quote text") {
  Json quote = Json::object();
  quote["filename"] = "quote.pdf";
  quote["supplier"] = supplier;
  quote["quote_number"] = "Q-2026-17";
  quote["currency"] = "EUR";
  quote["item"] = "Hex bolt M8x40, A2 stainless";
  quote["quantity"] = 1000;
  quote["quantity_unit"] = "pcs";
  quote["unit_price"] = unit_price;
  // total_price and calculated_subtotal stay 420 whatever unit_price is passed; 420 equals 1000
  // pcs at 0.42.
  quote["total_price"] = 420;
  quote["shipping"] = 15.5;
  quote["other_costs"] = nullptr;
  quote["minimum_order_quantity"] = 500;
  quote["lead_time"] = "14 days";
  quote["payment_terms"] = "30 days net";
  quote["validity"] = "2026-12-31";
  quote["calculated_subtotal"] = 420;
  quote["source"] = source;
  quote["evidence"] = Json::object();
  // One warning key, which the offer row keeps as its warnings text ["review.unitPrice"].
  quote["warnings"] = Json::array({"review.unitPrice"});
  quote["technical_details"] = Json::object();
  return quote;
}

// An offer taken by telephone or e-mail as the interface sends it: nothing read, no text.
inline Json telephone_quote(const std::string& name = "Telephone or e-mail quote") {
  Json quote = Json::object();
  for (const char* member :
       {"supplier", "quote_number", "currency", "item", "quantity", "unit_price", "total_price", "shipping",
        "other_costs", "minimum_order_quantity", "lead_time", "payment_terms", "validity"}) {
    // All thirteen read members are null, so this quote names no supplier or price until the page
    // sends entered values.
    quote[member] = nullptr;
  }
  quote["filename"] = name;
  quote["source"] = "";
  quote["evidence"] = Json::object();
  quote["warnings"] = Json::array();
  quote["calculated_subtotal"] = nullptr;
  quote["quantity_unit"] = nullptr;
  quote["technical_details"] = nullptr;
  // withoutDocument marks the offer as taken without a document; the listing returns it as stored.
  quote["withoutDocument"] = true;
  return quote;
}

// A comparison document in its saved form, with one analysis entry per quote.
inline Json sample_document(const std::string& id, const Json& quotes) {
  Json document = Json::object();
  document["id"] = id;
  document["title"] = "Bolts for line 3";
  document["quotes"] = quotes;
  document["options"] = Json::parse(
      R"({"quantity":1000,"unit":"pcs","currency":"EUR","rates":{},"rateSource":"manual","reference":0,"fees":{},)"
      R"("confirmed":[],"rateTimestamp":"2026-03-02T09:00:00.000Z"})");
  Json offers = Json::array();
  // The landed value rises by one per position: 435.5 for quote 0 and 436.5 for quote 1. The offer
  // row takes it as calculated_total, and incoterm and specification also come from this entry.
  for (std::size_t i = 0; i < quotes.size(); ++i) {
    offers.push_back(
        Json{{"landed", 435.5 + static_cast<double>(i)}, {"incoterm", "DAP"}, {"spec", Json{{"material", "A2"}}}});
  }
  document["analysis"] = Json{{"offers", offers}, {"summary", Json{{"status", "ready"}}}};
  return document;
}

// The values in force of each quote as the page sends them with a save: here
// the values read, nothing entered.
inline Json offers_as_read(const Json& document) {
  Json offers = Json::array();
  for (const Json& quote : document.at("quotes")) {
    Json offer = Json::object();
    for (const char* name :
         {"supplier", "quote_number", "item", "currency", "quantity", "quantity_unit", "unit_price", "total_price",
          "shipping", "minimum_order_quantity", "lead_time", "payment_terms", "validity", "calculated_subtotal"}) {
      // A member the quote lacks becomes null rather than absent, because save_comparison refuses
      // an offer with a missing member.
      offer[name] = quote.contains(name) ? quote.at(name) : Json(nullptr);
    }
    // An empty entered list means that no value in force was typed in by the purchaser.
    offer["entered"] = Json::array();
    offers.push_back(std::move(offer));
  }
  return offers;
}

class ComparisonTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    create_signed_in_account();
  }

  // The default null offers_in_force is accepted only while the document has no corrections.
  // ASSERT_TRUE stops only this helper and prints the failing key.
  void save(const Json& document, const Json& offers_in_force = Json()) {
    auto saved = store().save_comparison(document, offers_in_force);
    ASSERT_TRUE(saved.has_value()) << saved.error().key;
  }

  // Counts rows of every table that a save writes, for all-or-nothing checks.
  std::string row_counts() {
    Inspector inspector(database_path());
    std::string counts;
    // The order and the trailing space after each count are part of the expected strings the tests
    // compare against.
    for (const char* table : {"comparisons", "comparison_revisions", "suppliers", "offers", "supplier_prices",
                              "supplier_price_specifications"}) {
      counts += std::string(table) + "=" +
                std::to_string(inspector.integer(std::string("SELECT COUNT(*) FROM ") + table)) + " ";
    }
    return counts;
  }
};

}  // namespace tendrix::storage::testing
