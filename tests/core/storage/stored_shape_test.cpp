// What a save may store: every case here was once written to the database or
// into the price history. Each is refused with error.input and leaves the
// database as it was.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comparison_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

// One refused input: the label is streamed into each failed expectation, and change edits a copy
// of the valid document so that it differs in one respect.
struct ShapeCase {
  std::string label;
  std::function<void(Json&)> change;
};

// Adds a snapshot of the stored data, which the refusal test compares before and after every
// refused save.
class StoredShapes : public ComparisonTest {
 protected:
  // The whole database as text: any row written, changed or removed shows.
  std::string database_text() {
    // A separate SQLite connection is opened for each snapshot, so it reads the database file
    // itself rather than anything held inside the store's own connection.
    Inspector inspector(database_path());
    std::string text = row_counts();
    // Each query folds one column of a whole table into a single '|'-joined line; on an empty
    // table group_concat yields NULL, which Inspector::text turns into an empty line, so every
    // table still adds exactly one line.
    for (const char* query :
         {"SELECT group_concat(id||title||data,'|') FROM comparisons", "SELECT group_concat(name,'|') FROM suppliers",
          "SELECT group_concat(price,'|') FROM supplier_prices", "SELECT group_concat(value,'|') FROM settings"}) {
      text += inspector.text(query) + "\n";
    }
    return text;
  }
};

// Parses JSON text so that cases with unusual keys or nesting can be written as literal JSON.
Json corrections(const char* text) { return Json::parse(text); }

// 2^63 is one more than the largest signed 64-bit integer. It is kept as decimal text and parsed
// at the point of use, so the case gets the number from its digits and not from a C++ literal.
const std::string two_to_the_63 = "9223372036854775808";

// Builds the refused list anew on each call. Every change assumes the shape of the valid document
// used in the test: an "options" object and a first quote at index 0.
std::vector<ShapeCase> refused_cases() {
  std::vector<ShapeCase> cases = {
      {"quote_number", [](Json& d) { d["quotes"] = Json::array({5}); }},
      {"quote_text", [](Json& d) { d["quotes"] = Json::array({"s"}); }},
      {"quote_null", [](Json& d) { d["quotes"] = Json::array({nullptr}); }},
      {"options_number", [](Json& d) { d["options"] = 5; }},
      {"options_text", [](Json& d) { d["options"] = "x"; }},
      {"options_array", [](Json& d) { d["options"] = Json::array(); }},
      {"options_null", [](Json& d) { d["options"] = nullptr; }},
      {"quantity_as_text", [](Json& d) { d["options"]["quantity"] = "10"; }},
      {"quantity_negative", [](Json& d) { d["options"]["quantity"] = -1; }},
      {"quantity_huge", [](Json& d) { d["options"]["quantity"] = 1e308; }},
      {"base_currency_no_code", [](Json& d) { d["options"]["currency"] = "euro"; }},
      {"rates_not_numbers",
       [](Json& d) {
         d["options"]["rates"] = Json{{"USD", "1.1"}};
       }},
      {"confirmed_not_indices", [](Json& d) { d["options"]["confirmed"] = Json::array({-1}); }},
      {"fees_not_figures",
       [](Json& d) {
         d["options"]["fees"] = Json{{"0", -3}};
       }},
      {"id_white_space_only", [](Json& d) { d["id"] = " \t "; }},
      {"id_with_nul", [](Json& d) { d["id"] = std::string("c-1\0x", 5); }},
      {"id_with_right_to_left_override", [](Json& d) { d["id"] = "c-\u202e1"; }},
      {"title_with_nul", [](Json& d) { d["title"] = std::string("Bolts\0", 6); }},
      {"title_with_right_to_left_override", [](Json& d) { d["title"] = "Bolts \u202efdp.exe"; }},
      {"title_with_line_separator", [](Json& d) { d["title"] = "Bolts\u2028line 3"; }},
      {"title_with_c1_control", [](Json& d) { d["title"] = "Bolts\u0085"; }},
      {"title_with_isolate", [](Json& d) { d["title"] = "Bolts \u2067x\u2069"; }},
      {"title_with_malformed_utf8", [](Json& d) { d["title"] = std::string("Bolts \xff"); }},
      {"price_negative", [](Json& d) { d["quotes"][0]["unit_price"] = -5; }},
      {"price_huge", [](Json& d) { d["quotes"][0]["unit_price"] = 1e308; }},
      {"price_two_to_the_63", [](Json& d) { d["quotes"][0]["unit_price"] = Json::parse(two_to_the_63); }},
      {"price_of_the_limit", [](Json& d) { d["quotes"][0]["unit_price"] = 1e12; }},
      {"price_as_text", [](Json& d) { d["quotes"][0]["unit_price"] = "0.42"; }},
      {"shipping_negative", [](Json& d) { d["quotes"][0]["shipping"] = -0.5; }},
      {"supplier_of_1_5_megabytes", [](Json& d) { d["quotes"][0]["supplier"] = std::string(1'500'000, 's'); }},
      {"supplier_of_501_characters", [](Json& d) { d["quotes"][0]["supplier"] = std::string(501, 's'); }},
      {"supplier_with_control", [](Json& d) { d["quotes"][0]["supplier"] = "Acme\x01 Ltd"; }},
      {"supplier_with_embedding", [](Json& d) { d["quotes"][0]["supplier"] = "\u202bAcme"; }},
      {"supplier_as_number", [](Json& d) { d["quotes"][0]["supplier"] = 7; }},
      {"rate_dates_as_list", [](Json& d) { d["options"]["rateDates"] = Json::array(); }},
      {"rate_date_of_no_code",
       [](Json& d) {
         d["options"]["rateDates"] = Json{{"pound", "2026-12-14T09:30:00.000Z"}};
       }},
      {"rate_date_as_number",
       [](Json& d) {
         d["options"]["rateDates"] = Json{{"GBP", 1800000000}};
       }},
      {"rate_date_of_no_moment",
       [](Json& d) {
         d["options"]["rateDates"] = Json{{"GBP", "14.12.2026"}};
       }},
      {"rate_date_with_control",
       [](Json& d) {
         d["options"]["rateDates"] = Json{{"GBP", "2026-12-14T09:30:00.000Z\x01"}};
       }},
      {"carried_rates_as_object",
       [](Json& d) {
         d["options"]["carriedRates"] = Json{{"GBP", true}};
       }},
      {"carried_rate_of_no_code",
       [](Json& d) {
         d["options"]["carriedRates"] = Json::array({"GBP", 5});
       }},
      {"corrections_not_an_object", [](Json& d) { d["options"]["corrections"] = Json::array(); }},
      {"correction_entry_not_an_object",
       [](Json& d) { d["options"]["corrections"] = corrections(R"({"0":"damaged"})"); }},
      {"correction_of_an_unknown_member",
       [](Json& d) { d["options"]["corrections"] = corrections(R"({"0":{"x":1}})"); }},
      {"correction_price_negative",
       [](Json& d) { d["options"]["corrections"] = corrections(R"({"0":{"unit_price":-4}})"); }},
      {"correction_quantity_as_text",
       [](Json& d) { d["options"]["corrections"] = corrections(R"({"0":{"quantity":"many"}})"); }},
      {"correction_supplier_with_nul",
       [](Json& d) {
         d["options"]["corrections"] = Json{{"0", Json{{"supplier", std::string("A\0B", 3)}}}};
       }},
      // Two entries under the limit whose product is about 10^24.
      {"correction_subtotal_too_large",
       [](Json& d) {
         // Each factor is one below 10^12, the price refused alone in price_of_the_limit, so only
         // a check on the product of quantity and price can refuse this entry.
         d["options"]["corrections"] = corrections(R"({"0":{"quantity":999999999999,"unit_price":999999999999}})");
       }},
      // An entered price with the quantity read (1,000).
      {"correction_price_times_read_quantity_too_large",
       [](Json& d) { d["options"]["corrections"] = corrections(R"({"0":{"unit_price":5e9}})"); }},
  };
  // An offer without a document claims nothing read: every value it shows is entered.
  const std::vector<std::pair<std::string, std::function<void(Json&)>>> claims_of_a_document = {
      {"text", [](Json& q) { q["source"] = "Quote text"; }},
      {"read_price", [](Json& q) { q["unit_price"] = 2.0; }},
      {"read_supplier", [](Json& q) { q["supplier"] = "Acme"; }},
      {"read_unit", [](Json& q) { q["quantity_unit"] = "pcs"; }},
      {"evidence",
       [](Json& q) {
         q["evidence"] = Json{{"supplier", "Acme"}};
       }},
      {"lines",
       [](Json& q) {
         q["lines"] = Json::array({Json{{"item", "Oak"}, {"amount", 10}}});
       }},
      {"technical_details", [](Json& q) { q["technical_details"] = "27 mm"; }},
      {"scanned", [](Json& q) { q["scanned"] = true; }},
      {"mark_as_text", [](Json& q) { q["withoutDocument"] = "yes"; }},
      {"no_name", [](Json& q) { q["filename"] = ""; }},
      {"name_of_white_space", [](Json& q) { q["filename"] = " \t"; }},
      {"name_with_control", [](Json& q) { q["filename"] = "Phone\x01 quote"; }},
      {"name_as_number", [](Json& q) { q["filename"] = 7; }},
  };
  // Turns each claim into a case: a fresh telephone_quote() gets that one claim and is appended as
  // a second quote, while the first quote stays valid.
  for (const auto& [label, claim] : claims_of_a_document) {
    // The claim is captured by value because claims_of_a_document is destroyed when refused_cases
    // returns, while the cases built here outlive it.
    cases.push_back({"without_document_" + label, [claim](Json& d) {
                       Json quote = telephone_quote();
                       claim(quote);
                       d["quotes"].push_back(quote);
                     }});
  }
  // Correction keys are quote indices as decimal text without leading zeros.
  for (const char* key : {"abc", "-1", "1e0", "00", " 0", "0 ", "01", "1", "+0", ""}) {
    // The valid document has a single quote, so "1" is well-formed yet names no quote and must be
    // refused too; "0" is the only key accepted here. The labels come out like correction_key_01.
    cases.push_back({std::string("correction_key_") + key, [key](Json& d) {
                       d["options"]["corrections"] = Json{{key, Json{{"unit_price", 1.0}}}};
                     }});
  }
  return cases;
}

// One snapshot taken after a single valid save serves every case. A case that wrongly writes
// therefore also breaks the comparison for every later case, so the first failing label is the one
// to look at.
TEST_F(StoredShapes, EachBadShapeIsRefusedAndNothingIsWritten) {
  Json valid = sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)}));
  save(valid);
  const std::string before = database_text();
  for (const ShapeCase& shape : refused_cases()) {
    // Each case starts from a fresh copy, so the changes never pile up and each refusal can be
    // traced to one change.
    Json document = valid;
    shape.change(document);
    // error_of maps a success to the word "success", so a wrongly accepted document shows that
    // word beside its label.
    EXPECT_EQ(error_of(store().save_comparison(document)), "error.input") << shape.label;
    EXPECT_EQ(database_text(), before) << shape.label;
  }
}

// The opposite of the refusal test: each shape here must save. Every case builds its own document
// with the same id "c-1" and checks only the result, not the stored rows.
TEST_F(StoredShapes, WhatThePageWritesIsTaken) {
  struct Case {
    std::string label;
    std::function<void(Json&)> change;
  };
  const std::vector<Case> taken = {
      {"right_to_left_letters",
       [](Json& d) {
         // Right-to-left letters are accepted, while direction overrides, embeddings and isolates
         // are refused among the bad shapes: letters pass, and invisible direction marks do not.
         d["title"] = "עסקה שורה 3";
         d["quotes"][0]["supplier"] = "شركة الأمل";
       }},
      {"options_absent", [](Json& d) { d.erase("options"); }},
      {"numbers_null", [](Json& d) { d["quotes"][0]["unit_price"] = nullptr; }},
      {"price_just_below_the_limit",
       [](Json& d) {
         // Just under 10^12, the value refused by price_of_the_limit; quantity 1 keeps the product
         // under the limit as well.
         d["quotes"][0]["unit_price"] = 999999999999.99;
         d["quotes"][0]["quantity"] = 1;
       }},
      {"supplier_of_500_characters", [](Json& d) { d["quotes"][0]["supplier"] = std::string(500, 's'); }},
      {"corrections_of_every_quote",
       [](Json& d) {
         // A second quote is added so that correction keys "0" and "1" both name a quote, unlike
         // the refused correction_key_1 case, which has a single quote.
         d["quotes"].push_back(sample_quote("Beta SE", 3.0));
         d["options"]["corrections"] =
             Json::parse(R"({"0":{"supplier":"Alpha AG","currency":"EUR","unit_price":2.5,"quantity":10},)"
                         R"("1":{"shipping":0,"lead_time":"3 weeks","validity":"2026-12-31"}})");
         d["options"]["fees"] = Json{{"1", 12.5}};
         // Both indices exist, unlike the refused -1.
         d["options"]["confirmed"] = Json::array({0, 1});
         d["options"]["priceBasis"] = "total";
         // What the page writes for a rate or a quantity typed as no number.
         d["options"]["rates"] = Json{{"USD", 0.92}, {"CZK", nullptr}};
         d["options"]["quantity"] = nullptr;
       }},
      {"offer_without_document_with_its_entries",
       [](Json& d) {
         // Two offers without a document land at indices 1 and 2. Only index 1 gets entered
         // values, so an offer with no entries at all is accepted too.
         d["quotes"].push_back(telephone_quote());
         d["quotes"].push_back(telephone_quote("Telephone or e-mail quote 2"));
         d["options"]["corrections"] =
             Json::parse(R"({"1":{"supplier":"Gamma Timber","currency":"EUR","unit_price":1.8,"quantity":500,)"
                         R"("quantity_unit":"pcs","shipping":0,"validity":"2027-04-04"}})");
         d["options"]["fees"] = Json{{"1", 0}};
       }},
      {"offer_marked_as_having_a_document", [](Json& d) { d["quotes"][0]["withoutDocument"] = false; }},
      {"rates_with_their_dates",
       [](Json& d) {
         d["options"]["rates"] = Json{{"GBP", 1.17}, {"USD", 0.92}};
         d["options"]["rateDates"] = Json{{"GBP", "2026-12-14T09:30:00.000Z"}, {"USD", "2026-12-15T02:10:05.123Z"}};
         // carriedRates is a list of currency codes. An object, or a list holding a number, is
         // refused among the bad shapes.
         d["options"]["carriedRates"] = Json::array({"GBP"});
       }},
  };
  for (const Case& shape : taken) {
    Json document = sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)}));
    shape.change(document);
    EXPECT_EQ(error_of(store().save_comparison(document, offers_as_read(document))), "success") << shape.label;
  }
}

}  // namespace
}  // namespace tendrix::storage::testing
