/*
 * Tests save_comparison and the reads built on it: list_comparisons, comparison_revisions and
 * supplier_history. A save writes the comparison row and a numbered revision, and one offer row
 * per quote with id "<comparison>:<index>". It adds a supplier row per exact name not yet known
 * and a price row "<offer>:<revision>". A price row is added only for a quote with both a supplier
 * and a unit price that is new, or whose unit price or source text changed. The tests check the
 * column mapping, nulls, ownership, input limits, the values in force the page sends with
 * corrections, and that a failure partway through leaves every table as it was.
 */
#include "comparison_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

using namespace std::chrono_literals;

class Comparisons : public ComparisonTest {};

TEST_F(Comparisons, FirstSaveWritesTheComparisonRevisionOffersSuppliersAndPrices) {
  Json document =
      sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42), sample_quote(nullptr, 0.40),
                                          sample_quote("Supplier B GmbH", nullptr)}));
  // selectedOffer as the text "0" is stored in selected_offer_id;
  // MembersBlankOrAbsentAreStoredAsNull shows a number 0 stored as NULL.
  document["selectedOffer"] = "0";
  document["decisionSummary"] = "Cheapest with acceptable lead time";
  save(document);

  Inspector inspector(database_path());
  const std::string text = document.dump();
  // requested_quantity prints 1000.0 because options.quantity 1000 is stored as a real; warnings
  // prints null because the document has none.
  EXPECT_EQ(inspector.text(
                "SELECT id||'|'||title||'|'||created_at||'|'||updated_at||'|'||base_currency||'|'||"
                "requested_quantity||'|'||selected_offer_id||'|'||decision_summary||'|'||warnings FROM comparisons"),
            "c-1|Bolts for line 3|1800000000|1800000000|EUR|1000.0|0|Cheapest with acceptable lead time|null");
  EXPECT_EQ(inspector.text("SELECT typeof(requested_quantity) FROM comparisons"), "real");
  // The data column holds the document text as dumped, and the first revision holds the same text.
  EXPECT_EQ(inspector.text("SELECT data FROM comparisons"), text);
  EXPECT_EQ(inspector.text("SELECT comparison_id||'|'||revision_number||'|'||timestamp FROM comparison_revisions"),
            "c-1|1|1800000000");
  EXPECT_EQ(inspector.text("SELECT data FROM comparison_revisions"), text);

  // Each quote gets an offer row, including the one without a supplier.
  EXPECT_EQ(inspector.text("SELECT group_concat(id, ',') FROM (SELECT id FROM offers ORDER BY id)"),
            "c-1:0,c-1:1,c-1:2");
  EXPECT_EQ(inspector.text("SELECT group_concat(name, ',') FROM (SELECT name FROM suppliers ORDER BY id)"),
            "Supplier A s.r.o.,Supplier B GmbH");
  // Only the quote with both a supplier and a unit price has a price row.
  EXPECT_EQ(inspector.text("SELECT group_concat(id, ',') FROM supplier_prices"), "c-1:0:1");
  EXPECT_EQ(inspector.text(
                "SELECT offer_id||'|'||product||'|'||price||'|'||currency||'|'||unit||'|'||quantity||'|'||timestamp "
                "FROM supplier_prices"),
            "c-1:0|Hex bolt M8x40, A2 stainless|0.42|EUR|pcs|1000.0|1800000000");
  // extracted_data of the price holds the quote exactly as sent.
  EXPECT_EQ(inspector.text("SELECT extracted_data FROM supplier_prices"), document["quotes"][0].dump());
}

// A database whose offer and price tables gained a column (a later version,
// a repair by hand) still takes every save, each value in its own column.
TEST_F(Comparisons, TablesWithAnAddedColumnStillTakeEverySave) {
  {
    Inspector inspector(database_path());
    // The save still succeeds with the extra columns, which stay NULL.
    inspector.run("ALTER TABLE offers ADD COLUMN note TEXT");
    inspector.run("ALTER TABLE supplier_prices ADD COLUMN note TEXT");
  }
  save(sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)})));
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT id||'|'||unit_price||'|'||product||'|'||created_at||'|'||quote(note) FROM offers"),
            "c-1:0|0.42|Hex bolt M8x40, A2 stainless|1800000000|NULL");
  EXPECT_EQ(inspector.text("SELECT offer_id||'|'||price||'|'||unit||'|'||timestamp||'|'||quote(note) FROM "
                           "supplier_prices"),
            "c-1:0|0.42|pcs|1800000000|NULL");
}

TEST_F(Comparisons, OfferColumnsFollowTheMapping) {
  save(sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)})));
  Inspector inspector(database_path());
  const std::string columns =
      "comparison_id,supplier_id,offer_number,currency,quantity,unit,unit_price,goods_total,shipping,calculated_total,"
      "moq,delivery,payment_terms,validity,incoterm,product,specification,source_file,warnings,created_at";
  std::string expression;
  // Builds quote(a)||'|'||quote(b)... from the column list. SQLite's quote() shows text in single
  // quotes, NULL as NULL and reals with a decimal point, so storage types are checked too.
  for (std::size_t start = 0; start < columns.size();) {
    const std::size_t end = std::min(columns.find(',', start), columns.size());
    expression +=
        (expression.empty() ? "" : "||'|'||") + std::string("quote(") + columns.substr(start, end - start) + ")";
    start = end + 1;
  }
  // calculated_total 435.5 is the analysis's landed value for offer 0. goods_total 420.0 and moq
  // 500.0 are stored as reals, and the offer's warnings are the quote's.
  EXPECT_EQ(
      inspector.text("SELECT " + expression + " FROM offers"),
      "'c-1'|1|'Q-2026-17'|'EUR'|1000.0|'pcs'|0.42|420.0|15.5|435.5|500.0|'14 days'|'30 days net'|'2026-12-31'|"
      "'DAP'|'Hex bolt M8x40, A2 stainless'|'{\"material\":\"A2\"}'|'quote.pdf'|'[\"review.unitPrice\"]'|1800000000");
  EXPECT_EQ(inspector.text("SELECT extracted_data FROM offers"), sample_quote("Supplier A s.r.o.", 0.42).dump());
}

TEST_F(Comparisons, MembersBlankOrAbsentAreStoredAsNull) {
  Json quote = Json::object();
  // A supplier of spaces alone counts as blank: no supplier row and a NULL supplier_id.
  quote["supplier"] = "   ";
  quote["quantity"] = nullptr;
  Json document = sample_document("c-1", Json::array({quote}));
  // Without analysis, calculated_total and incoterm are NULL and specification is the text null.
  document.erase("analysis");
  document["options"].erase("currency");
  document["options"].erase("quantity");
  // A number here, unlike the text "0", is stored as NULL.
  document["selectedOffer"] = 0;
  document["warnings"] = Json::array({"x"});
  save(document);

  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT quote(base_currency)||quote(requested_quantity)||quote(selected_offer_id)||"
                           "quote(decision_summary)||'|'||warnings FROM comparisons"),
            "NULLNULLNULLNULL|[\"x\"]");
  EXPECT_EQ(inspector.text("SELECT quote(supplier_id)||quote(offer_number)||quote(currency)||quote(quantity)||"
                           "quote(unit_price)||quote(calculated_total)||quote(incoterm)||quote(source_file)||'|'||"
                           "specification||'|'||warnings FROM offers"),
            "NULLNULLNULLNULLNULLNULLNULLNULL|null|null");
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM suppliers"), 0);
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM supplier_prices"), 0);
}

TEST_F(Comparisons, SavingTheSameDocumentAgainAddsARevisionButNoPrice) {
  const Json document = sample_document(
      "c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42), sample_quote("Supplier B GmbH", 0.45)}));
  save(document);
  // Sixty seconds later, updated_at and revision 2 take the new time while created_at and the
  // offers' created_at keep the first.
  clocks_.advance(60s);
  save(document);

  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT created_at||'|'||updated_at FROM comparisons"), "1800000000|1800000060");
  EXPECT_EQ(inspector.text("SELECT group_concat(revision_number||':'||timestamp, ',') FROM comparison_revisions"),
            "1:1800000000,2:1800000060");
  // The offers keep their rows, and unchanged prices and suppliers gain no new row.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM offers"), 2);
  EXPECT_EQ(inspector.integer("SELECT MIN(created_at) FROM offers"), 1800000000);
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM supplier_prices"), 2);
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM suppliers"), 2);
}

// Removing an offer moves the ones after it up a position: their prices are
// recorded once, not again under their new positions.
TEST_F(Comparisons, AnOfferMovedUpByARemovalAddsNoPrice) {
  Json document = sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42, "A's quote"),
                                                      sample_quote("Supplier B GmbH", 0.45, "B's quote"),
                                                      sample_quote("Supplier C a.s.", 0.47, "C's quote")}));
  save(document);
  // C now sits at index 1, where B's offer was; the price ids stay those of the first save, so the
  // move is not taken for a new price.
  document["quotes"].erase(1);
  save(document);
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT group_concat(id, ',') FROM (SELECT id FROM supplier_prices ORDER BY rowid)"),
            "c-1:0:1,c-1:1:1,c-1:2:1");

  // The same document from the same supplier is still a new observation at a new price.
  document["quotes"][1]["unit_price"] = 0.44;
  save(document);
  // Only the changed unit price adds a row, the fourth.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM supplier_prices"), 4);
}

struct ChangeCase {
  std::string label;
  Json replacement;
  std::string price_rows;  // ids of all price rows after the third save
};

void PrintTo(const ChangeCase& value, std::ostream* out) { *out << value.label; }

class OfferChanges : public ComparisonTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(OfferChanges, OnlyANewUnitPriceOrSourceAddsAPriceRow) {
  Json document = sample_document(
      "c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42), sample_quote("Supplier B GmbH", 0.45)}));
  // Two saves first, so the third save is revision 3 and any new price id ends in :3.
  save(document);
  save(document);
  document["quotes"][1] = GetParam().replacement;
  save(document);
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT group_concat(id, ',') FROM (SELECT id FROM supplier_prices ORDER BY rowid)"),
            GetParam().price_rows);
}

// A new unit price or new source text adds c-1:1:3. A changed lead time, a removed unit price or a
// removed supplier adds no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferChanges,
    ::testing::Values(ChangeCase{"new_unit_price", sample_quote("Supplier B GmbH", 0.39), "c-1:0:1,c-1:1:1,c-1:1:3"},
                      ChangeCase{"new_source_text", sample_quote("Supplier B GmbH", 0.45, "Revised quote text"),
                                 "c-1:0:1,c-1:1:1,c-1:1:3"},
                      ChangeCase{"same_price_as_integer", sample_quote("Supplier B GmbH", 0.45), "c-1:0:1,c-1:1:1"},
                      ChangeCase{"other_member_changed",
                                 [] {
                                   // Only lead_time differs from the stored quote.
                                   Json quote = sample_quote("Supplier B GmbH", 0.45);
                                   quote["lead_time"] = "21 days";
                                   return quote;
                                 }(),
                                 "c-1:0:1,c-1:1:1"},
                      ChangeCase{"unit_price_removed", sample_quote("Supplier B GmbH", nullptr), "c-1:0:1,c-1:1:1"},
                      ChangeCase{"supplier_removed", sample_quote(nullptr, 0.39), "c-1:0:1,c-1:1:1"}),
    [](const auto& info) { return info.param.label; });

TEST_F(Comparisons, UnreadableStoredOfferCountsAsChanged) {
  const Json document = sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)}));
  save(document);
  {
    Inspector inspector(database_path());
    // The damaged stored quote cannot be compared, so the unchanged quote counts as changed and
    // gets price c-1:0:2.
    inspector.run("UPDATE offers SET extracted_data='{damaged'");
  }
  save(document);
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT group_concat(id, ',') FROM supplier_prices"), "c-1:0:1,c-1:0:2");
}

TEST_F(Comparisons, SuppliersAreMatchedByExactName) {
  save(sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)})));
  // Names differing only in case or a leading space are kept as different suppliers.
  save(sample_document("c-2",
                       Json::array({sample_quote("supplier a s.r.o.", 0.41), sample_quote("Supplier A s.r.o.", 0.43),
                                    sample_quote(" Supplier A s.r.o.", 0.44)})));
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT group_concat(name, '|') FROM (SELECT name FROM suppliers ORDER BY id)"),
            "Supplier A s.r.o.|supplier a s.r.o.| Supplier A s.r.o.");
  // Offers sort as c-1:0, c-2:0, c-2:1, c-2:2: the exact name maps to supplier 1 twice, and the
  // other two get 2 and 3.
  EXPECT_EQ(inspector.text("SELECT group_concat(supplier_id, ',') FROM (SELECT supplier_id FROM offers ORDER BY id)"),
            "1,2,1,3");
}

struct InputCase {
  std::string label;
  std::function<void(Json&)> change;
  std::string expected;
};

void PrintTo(const InputCase& value, std::ostream* out) { *out << value.label; }

class DocumentChecks : public ComparisonTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(DocumentChecks, RefuseBadDocumentsWithoutWriting) {
  Json document = sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)}));
  // The change edits a valid document; a refused case must leave every table empty.
  GetParam().change(document);
  EXPECT_EQ(error_of(store().save_comparison(document)), GetParam().expected);
  if (GetParam().expected != "success") {
    EXPECT_EQ(
        row_counts(),
        "comparisons=0 comparison_revisions=0 suppliers=0 offers=0 supplier_prices=0 supplier_price_specifications=0 ");
  }
}

// Pads the title's neighbour so that the compact document text is `bytes` long.
std::function<void(Json&)> document_of_length(std::size_t bytes) {
  // Measures the dump with empty padding, then adds bytes minus that many ASCII characters, one
  // byte each, so the compact text is exactly bytes long.
  return [bytes](Json& document) {
    document["padding"] = "";
    const std::size_t current = document.dump().size();
    document["padding"] = std::string(bytes - current, 'p');
  };
}

// The limits shown are one to five quotes, and a title under 200 bytes that is not blank, with
// full-width and no-break spaces counting as blank and surrounding spaces kept. The id must be
// under 100 bytes, the compact document at most 2,000,000 bytes, and the top level an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentChecks,
    ::testing::Values(InputCase{"valid", [](Json&) {}, "success"},
                      InputCase{"five_quotes",
                                [](Json& d) {
                                  d["quotes"] = Json::array();
                                  for (int quote = 0; quote < 5; ++quote) d["quotes"].push_back(sample_quote("S", 1.0));
                                },
                                "success"},
                      InputCase{"six_quotes",
                                [](Json& d) {
                                  // Refused on count alone; its elements are not even objects.
                                  d["quotes"] = Json::array({1, 2, 3, 4, 5, 6});
                                },
                                "error.input"},
                      InputCase{"no_quotes", [](Json& d) { d["quotes"] = Json::array(); }, "error.input"},
                      InputCase{"quotes_not_an_array", [](Json& d) { d["quotes"] = Json::object(); }, "error.input"},
                      InputCase{"quotes_missing", [](Json& d) { d.erase("quotes"); }, "error.input"},
                      InputCase{"title_of_199_bytes", [](Json& d) { d["title"] = std::string(199, 't'); }, "success"},
                      InputCase{"title_of_200_bytes", [](Json& d) { d["title"] = std::string(200, 't'); },
                                "error.input"},
                      InputCase{"blank_title", [](Json& d) { d["title"] = " \t\u3000\u00a0"; }, "error.input"},
                      InputCase{"empty_title", [](Json& d) { d["title"] = ""; }, "error.input"},
                      InputCase{"title_not_text", [](Json& d) { d["title"] = 7; }, "error.input"},
                      InputCase{"title_with_spaces_kept", [](Json& d) { d["title"] = "  Bolts  "; }, "success"},
                      InputCase{"id_of_99_bytes", [](Json& d) { d["id"] = std::string(99, 'i'); }, "success"},
                      InputCase{"id_of_100_bytes", [](Json& d) { d["id"] = std::string(100, 'i'); }, "error.input"},
                      InputCase{"empty_id", [](Json& d) { d["id"] = ""; }, "error.input"},
                      InputCase{"id_not_text", [](Json& d) { d["id"] = 12; }, "error.input"},
                      InputCase{"document_of_2000000_bytes", document_of_length(2'000'000), "success"},
                      InputCase{"document_of_2000001_bytes", document_of_length(2'000'001), "error.input"},
                      InputCase{"not_an_object", [](Json& d) { d = Json::array({d}); }, "error.input"}),
    [](const auto& info) { return info.param.label; });

TEST_F(Comparisons, SignedOutCannotSaveOrRead) {
  ASSERT_TRUE(store().logout().has_value());
  // Each call answers error.loginRequired and row_counts shows that nothing was written.
  EXPECT_EQ(error_of(store().save_comparison(sample_document("c-1", Json::array({Json::object()})))),
            "error.loginRequired");
  EXPECT_EQ(error_of(store().list_comparisons()), "error.loginRequired");
  EXPECT_EQ(error_of(store().comparison_revisions("c-1")), "error.loginRequired");
  EXPECT_EQ(error_of(store().supplier_history()), "error.loginRequired");
  EXPECT_EQ(
      row_counts(),
      "comparisons=0 comparison_revisions=0 suppliers=0 offers=0 supplier_prices=0 supplier_price_specifications=0 ");
}

TEST_F(Comparisons, DocumentIsStoredAsReceivedWithItsMemberOrder) {
  // Member order and the non-ASCII character must survive byte for byte in the stored text and the
  // offer's extracted_data.
  const std::string sent =
      R"({"title":"Zinc plates","id":"c-9","zeta":1,"alpha":{"y":2,"b":[3,{"k":"ä"}]},"quotes":[{"unit_price":12.5,"supplier":"Z"}],)"
      R"("options":{"currency":"CZK","quantity":2.25}})";
  save(Json::parse(sent));
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT data FROM comparisons"), sent);
  EXPECT_EQ(inspector.text("SELECT extracted_data FROM offers"), R"({"unit_price":12.5,"supplier":"Z"})");
  auto listed = store().list_comparisons();
  ASSERT_TRUE(listed.has_value());
  // updatedAt is appended as the document's last member.
  EXPECT_EQ((*listed)[0].dump(), sent.substr(0, sent.size() - 1) + R"(,"updatedAt":1800000000})");
}

class Ownership : public ComparisonTest {
 protected:
  // A second user and a comparison of theirs, written as another installation would have.
  void add_foreign_comparison() {
    Inspector inspector(database_path());
    inspector.run("INSERT INTO users(id,name,username,password_hash,created_at) VALUES(77,'Bob','bob','x',1)");
    inspector.run(
        "INSERT INTO comparisons(id,user_id,title,created_at,updated_at,data) "
        "VALUES('theirs',77,'T',5,5,'{\"id\":\"theirs\"}')");
    inspector.run("INSERT INTO comparison_revisions VALUES('theirs',1,5,'{\"id\":\"theirs\"}')");
    inspector.run("INSERT INTO suppliers(id,name,created_at) VALUES(50,'Their supplier',5)");
    inspector.run(
        "INSERT INTO offers(id,comparison_id,supplier_id,extracted_data,created_at) "
        "VALUES('theirs:0','theirs',50,'{}',5)");
    inspector.run("INSERT INTO supplier_prices VALUES('theirs:0:1','theirs:0',50,'P',1.0,'EUR','pcs',1.0,5,'{}')");
  }
};

TEST_F(Ownership, AnotherAccountsComparisonIsNeitherWrittenNorShown) {
  add_foreign_comparison();
  const std::string before = row_counts();
  // Saving under an id owned by user 77 is refused with error.loginRequired and changes no table.
  EXPECT_EQ(error_of(store().save_comparison(sample_document("theirs", Json::array({sample_quote("Mine", 1.0)})))),
            "error.loginRequired");
  EXPECT_EQ(row_counts(), before);

  auto revisions = store().comparison_revisions("theirs");
  ASSERT_TRUE(revisions.has_value());
  EXPECT_EQ(revisions->dump(), "[]");
  auto listed = store().list_comparisons();
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->dump(), "[]");
  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  EXPECT_EQ(history->dump(), "[]");
}

TEST_F(Comparisons, ListIsNewestFirstWithTheSaveTime) {
  save(sample_document("older", Json::array({Json::object()})));
  clocks_.advance(10s);
  Json newer = sample_document("newer", Json::array({Json::object()}));
  // A stale updatedAt in the document is replaced by the save time in the list.
  newer["updatedAt"] = "stale";
  save(newer);

  auto listed = store().list_comparisons();
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_EQ((*listed)[0]["id"], "newer");
  EXPECT_EQ((*listed)[0]["updatedAt"], 1800000010);
  EXPECT_EQ((*listed)[1]["id"], "older");
  EXPECT_EQ((*listed)[1]["updatedAt"], 1800000000);
  EXPECT_EQ((*listed)[1].back(), 1800000000);  // added at the end
}

TEST_F(Comparisons, ListTurnsANullDocumentIntoAnEmptyObjectAndFailsOnDamage) {
  save(sample_document("c-1", Json::array({Json::object()})));
  {
    Inspector inspector(database_path());
    // A stored null lists as an object holding only updatedAt; text that does not parse fails the
    // whole list below.
    inspector.run("UPDATE comparisons SET data='null'");
  }
  auto listed = store().list_comparisons();
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->dump(), R"([{"updatedAt":1800000000}])");
  {
    Inspector inspector(database_path());
    inspector.run("UPDATE comparisons SET data='{\"id\":'");
  }
  EXPECT_EQ(error_of(store().list_comparisons()), "error.storage");
}

TEST_F(Comparisons, RevisionsAreNewestFirstAndUnreadableOnesAreNull) {
  Json document = sample_document("c-1", Json::array({Json::object()}));
  save(document);
  clocks_.advance(5s);
  document["title"] = "Second";
  save(document);
  clocks_.advance(5s);
  document["title"] = "Third";
  save(document);
  {
    Inspector inspector(database_path());
    // A damaged revision lists with data null instead of failing, unlike damaged data in
    // list_comparisons.
    inspector.run("UPDATE comparison_revisions SET data='not json' WHERE revision_number=2");
  }
  auto revisions = store().comparison_revisions("c-1");
  ASSERT_TRUE(revisions.has_value());
  ASSERT_EQ(revisions->size(), 3u);
  EXPECT_EQ((*revisions)[0]["number"], 3);
  EXPECT_EQ((*revisions)[0]["timestamp"], 1800000010);
  EXPECT_EQ((*revisions)[0]["data"]["title"], "Third");
  EXPECT_EQ((*revisions)[1].dump(), R"({"number":2,"timestamp":1800000005,"data":null})");
  EXPECT_EQ((*revisions)[2]["data"]["title"], "Bolts for line 3");

  auto unknown = store().comparison_revisions("no-such-id");
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->dump(), "[]");
}

TEST_F(Comparisons, SupplierHistoryIsOldestFirstInInsertionOrder) {
  save(sample_document("c-1", Json::array({sample_quote("Zeta Ltd", 2.0), sample_quote("Alpha AG", 1.0)})));
  clocks_.advance(1s);
  Json second = sample_document("c-2", Json::array({sample_quote("Alpha AG", 0.9)}));
  save(second);

  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 3u);
  // Insertion order: c-1's quotes in document order, then c-2's one second later.
  EXPECT_EQ((*history)[0]["supplier"], "Zeta Ltd");
  EXPECT_EQ((*history)[1]["supplier"], "Alpha AG");
  EXPECT_EQ((*history)[2]["price"], 0.9);
  EXPECT_EQ((*history)[2]["timestamp"], 1800000001);
  const Json& first = (*history)[0];
  // With saved attributes the quote is null, and entered is false because no values in force were
  // sent.
  EXPECT_EQ(first.dump(), Json({{"supplier", "Zeta Ltd"},
                                {"product", "Hex bolt M8x40, A2 stainless"},
                                {"price", 2.0},
                                {"currency", "EUR"},
                                {"unit", "pcs"},
                                {"quantity", 1000.0},
                                {"timestamp", 1800000000},
                                {"attributes", Json{{"material", "A2"}}},
                                {"quote", nullptr},
                                {"entered", false}})
                              .dump());
}

// The price history compares the technical attributes the analysis read at the
// save; only a price kept without them needs its quote, document text and all.
TEST_F(Comparisons, SupplierHistorySendsTheSavedAttributesInsteadOfTheQuote) {
  Json document = sample_document("c-1", Json::array({sample_quote("Zeta Ltd", 2.0, "EN 10270-1 SH, 2.5 mm"),
                                                      sample_quote("Alpha AG", 1.0), sample_quote("Beta SE", 3.0)}));
  // Offer 0 gets attributes, offer 1 none and offer 2 a string; only the object is saved as a
  // specification.
  document["analysis"]["offers"][0]["spec"] = Json{{"standard", "EN10270-1"}, {"grade", "SH"}};
  document["analysis"]["offers"][1].erase("spec");
  document["analysis"]["offers"][2]["spec"] = "not attributes";
  save(document);
  {
    Inspector inspector(database_path());
    EXPECT_EQ(inspector.text("SELECT group_concat(price_id||'='||specification, ' ') FROM "
                             "supplier_price_specifications"),
              R"(c-1:0:1={"standard":"EN10270-1","grade":"SH"})");
  }

  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 3u);
  EXPECT_EQ((*history)[0]["attributes"].dump(), R"({"standard":"EN10270-1","grade":"SH"})");
  EXPECT_TRUE((*history)[0]["quote"].is_null());
  for (const Json* without : {&(*history)[1], &(*history)[2]}) {
    EXPECT_TRUE((*without)["attributes"].is_null());
    // Each price without attributes carries its whole quote instead.
    EXPECT_EQ((*without)["quote"], document["quotes"][without == &(*history)[1] ? 1 : 2]);
  }

  // Damaged attributes count as unknown: the quote is not sent for them either.
  {
    Inspector inspector(database_path());
    inspector.run("UPDATE supplier_price_specifications SET specification='{'");
  }
  history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  // The specification row still exists, so its price counts as having attributes even though they
  // cannot be read.
  EXPECT_TRUE((*history)[0]["attributes"].is_null());
  EXPECT_TRUE((*history)[0]["quote"].is_null());
}

// Only the exact text "total" means the offers were compared by their quoted totals.
TEST_F(Comparisons, OffersComparedByTheirTotalsRecordNoUnitPrice) {
  // Each case pairs a priceBasis with the number of price rows expected; each document has its own
  // id and source text so no case reuses another's offers.
  const std::vector<std::pair<Json, std::size_t>> cases = {
      {"total", 0}, {"unit", 1}, {"Total", 1}, {"", 1}, {" total", 1}};
  int number = 0;
  for (const auto& [basis, prices] : cases) {
    const std::string id = "c-" + std::to_string(++number);
    Json document = sample_document(id, Json::array({sample_quote("Zeta Ltd", 2.0, "Quote text " + id)}));
    document["options"]["priceBasis"] = basis;
    save(document);
    Inspector inspector(database_path());
    EXPECT_EQ(inspector.text("SELECT count(*) FROM supplier_prices p JOIN offers o ON o.id=p.offer_id WHERE "
                             "o.comparison_id='" +
                             id + "'"),
              std::to_string(prices))
        << basis.dump();
    EXPECT_EQ(inspector.text("SELECT count(*) FROM offers WHERE comparison_id='" + id + "'"), "1") << basis.dump();
  }
}

TEST_F(Comparisons, SupplierHistoryShowsNonFiniteNumbersAndDamagedQuotesAsNull) {
  save(sample_document("c-1", Json::array({sample_quote("Zeta Ltd", 2.0)})));
  {
    Inspector inspector(database_path());
    // 9e999 reads as infinity in SQLite; non-finite reals have no JSON number form and come back
    // null.
    inspector.run("UPDATE supplier_prices SET price=9e999, quantity=-9e999, product=NULL, extracted_data='{'");
  }
  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 1u);
  EXPECT_TRUE((*history)[0]["price"].is_null());
  EXPECT_TRUE((*history)[0]["quantity"].is_null());
  EXPECT_TRUE((*history)[0]["product"].is_null());
  EXPECT_TRUE((*history)[0]["quote"].is_null());
  EXPECT_EQ((*history)[0]["supplier"], "Zeta Ltd");
}

struct FaultCase {
  std::string label;
  std::string prepare_sql;  // run on the file before the failing save
};

void PrintTo(const FaultCase& value, std::ostream* out) { *out << value.label; }

class SaveFaults : public ComparisonTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaults, LeaveNothingOfTheFailedSaveBehind) {
  const Json first = sample_document("c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.42)}));
  save(first);
  {
    Inspector inspector(database_path());
    inspector.run(GetParam().prepare_sql);
  }
  const std::string counts_before = row_counts();
  // The second quote fails after the comparison, the revision, a supplier and
  // the first offer have been written.
  Json second = sample_document(
      "c-1", Json::array({sample_quote("Supplier A s.r.o.", 0.40), sample_quote("Supplier B GmbH", 0.38)}));
  second["title"] = "Changed";
  EXPECT_EQ(error_of(store().save_comparison(second)), "error.storage");

  // The counts and the first document's text are unchanged, so every row written before the
  // failure was undone.
  EXPECT_EQ(row_counts(), counts_before);
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT data FROM comparisons"), first.dump());
  EXPECT_EQ(inspector.text("SELECT extracted_data FROM offers WHERE id='c-1:0'"), first["quotes"][0].dump());
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM suppliers WHERE name='Supplier B GmbH'"), 0);
  // The store is still usable afterwards.
  EXPECT_EQ(error_of(store().save_comparison(first)), "success");
}

// The second save is revision 2, so its second offer's price id is c-1:1:2, which the first case
// takes in advance. The other cases break the insert of offer c-1:1 itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFaults,
    ::testing::Values(
        // A price row of another save already holds the id this save needs.
        FaultCase{"price_row_id_taken",
                  "INSERT INTO supplier_prices VALUES('c-1:1:2','c-1:0',1,'P',1.0,'EUR','pcs',1.0,5,'{}')"},
        // The second offer names a comparison that does not exist.
        FaultCase{
            "foreign_key_violation",
            "CREATE TRIGGER misroute BEFORE INSERT ON offers WHEN NEW.id='c-1:1' BEGIN "
            "INSERT INTO offers(id,comparison_id,extracted_data,created_at) VALUES('stray','missing','{}',1); END"},
        FaultCase{
            "statement_aborted",
            "CREATE TRIGGER refuse BEFORE INSERT ON offers WHEN NEW.id='c-1:1' BEGIN SELECT RAISE(ABORT,'no'); END"}),
    [](const auto& info) { return info.param.label; });

// The values the page's correction rules put in force are recorded as sent:
// the offer row and the price history hold them, an entered unit price is
// marked as entered, and the document itself keeps what was read.
TEST_F(Comparisons, ValuesInForceAreRecordedAndAnEnteredPriceIsMarked) {
  // Quote 0 reads no supplier and no currency, so the first save records only Beta's price.
  Json read = sample_quote(nullptr, 2.0, "Offer one");
  read["currency"] = nullptr;
  Json document = sample_document("c-1", Json::array({read, sample_quote("Beta SE", 3.0, "Offer two")}));
  save(document);
  {
    Inspector inspector(database_path());
    EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM supplier_prices"), 1);
  }

  clocks_.advance(10s);
  document["options"]["corrections"] = Json::parse(R"({"0":{"supplier":"Alpha AG","currency":"EUR","unit_price":2.5},)"
                                                   R"("1":{"shipping":0}})");
  Json offers = offers_as_read(document);
  // The page sends the corrected values in force and lists which of them were typed in.
  offers[0].update(Json::parse(R"({"supplier":"Alpha AG","currency":"EUR","unit_price":2.5,"calculated_subtotal":2500,)"
                               R"("entered":["supplier","currency","unit_price"]})"));
  offers[1].update(Json::parse(R"({"shipping":0,"entered":["shipping"]})"));
  save(document, offers);
  {
    Inspector inspector(database_path());
    // goods_total 2500.0 is the sent calculated_subtotal. Shipping stays 15.5 as read for offer 0
    // and becomes 0.0 from the entry for offer 1.
    EXPECT_EQ(inspector.text("SELECT currency||' '||unit_price||' '||goods_total||' '||shipping FROM offers WHERE "
                             "id='c-1:0'"),
              "EUR 2.5 2500.0 15.5");
    EXPECT_EQ(inspector.text("SELECT unit_price||' '||currency||' '||shipping FROM offers WHERE id='c-1:1'"),
              "3.0 EUR 0.0");
    // Only the price with entered values is listed; offer 1's shipping entry adds no price.
    EXPECT_EQ(inspector.text("SELECT group_concat(price_id, ' ') FROM supplier_price_entries"), "c-1:0:2");
  }

  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 2u);
  EXPECT_EQ((*history)[0]["supplier"], "Beta SE");
  EXPECT_EQ((*history)[0]["entered"], false);
  EXPECT_EQ((*history)[1]["supplier"], "Alpha AG");
  EXPECT_EQ((*history)[1]["price"], 2.5);
  EXPECT_EQ((*history)[1]["currency"], "EUR");
  EXPECT_EQ((*history)[1]["entered"], true);

  auto listed = store().list_comparisons();
  ASSERT_TRUE(listed.has_value());
  // The list still shows the document's read values, and the offers sent are not added to it.
  EXPECT_EQ((*listed)[0]["quotes"][0]["unit_price"], 2.0);
  EXPECT_TRUE((*listed)[0]["quotes"][0]["supplier"].is_null());
  EXPECT_FALSE((*listed)[0].contains("offers"));
}

// An offer taken by telephone or e-mail is recorded from what the purchaser entered
// alone: its offer row carries the entries and its name, and its price joins the
// supplier's history marked as entered.
TEST_F(Comparisons, AnOfferWithoutADocumentIsRecordedFromItsEntries) {
  Json document = sample_document("c-1", Json::array({sample_quote("Alpha AG", 2.0), telephone_quote()}));
  document["options"]["corrections"] =
      Json::parse(R"({"1":{"supplier":"Gamma Timber","currency":"EUR","unit_price":1.8,"quantity":500}})");
  Json offers = offers_as_read(document);
  offers[1].update(
      Json::parse(R"({"supplier":"Gamma Timber","currency":"EUR","unit_price":1.8,"quantity":500,)"
                  R"("calculated_subtotal":900,"entered":["supplier","currency","unit_price","quantity"]})"));
  save(document, offers);
  {
    Inspector inspector(database_path());
    // source_file is the quote's filename, here the telephone name, and goods_total is the entered
    // subtotal 900.
    EXPECT_EQ(inspector.text("SELECT currency||' '||unit_price||' '||goods_total||' '||source_file FROM offers WHERE "
                             "id='c-1:1'"),
              "EUR 1.8 900.0 Telephone or e-mail quote");
    // The price id ends in :1 because this is the comparison's first revision.
    EXPECT_EQ(inspector.text("SELECT group_concat(price_id, ' ') FROM supplier_price_entries"), "c-1:1:1");
  }
  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 2u);
  EXPECT_EQ((*history)[1]["supplier"], "Gamma Timber");
  EXPECT_EQ((*history)[1]["price"], 1.8);
  EXPECT_EQ((*history)[1]["entered"], true);

  // The stored offer itself still claims nothing read.
  auto listed = store().list_comparisons();
  ASSERT_TRUE(listed.has_value());
  EXPECT_TRUE((*listed)[0]["quotes"][1]["supplier"].is_null());
  EXPECT_EQ((*listed)[0]["quotes"][1]["withoutDocument"], true);
}

// The core applies no correction rules of its own: an entry the page's rules
// refuse (a currency "ABC" that is no code) reaches the history only when the
// page sends it as in force, and the page sends what it kept instead.
TEST_F(Comparisons, AnEntryThePageDidNotPutInForceIsNotRecorded) {
  Json document = sample_document("c-1", Json::array({sample_quote("Alpha AG", 2.0)}));
  // The offers go as read, so neither ABC nor whenever is in force.
  document["options"]["corrections"] = Json::parse(R"({"0":{"currency":"ABC","lead_time":"whenever"}})");
  save(document, offers_as_read(document));
  auto history = store().supplier_history();
  ASSERT_TRUE(history.has_value());
  ASSERT_EQ(history->size(), 1u);
  EXPECT_EQ((*history)[0]["currency"], "EUR");
  EXPECT_EQ(Inspector(database_path()).text("SELECT delivery FROM offers"), "14 days");
}

// A correction says what the document always said: the prices already
// recorded from it follow the supplier and currency in force, without a new
// price; prices of a document since replaced keep their own.
TEST_F(Comparisons, PricesOfTheSameDocumentFollowTheNamesInForce) {
  Json misread = sample_quote("Nrth Mtl", 2.0, "Offer one");
  misread["currency"] = nullptr;
  Json document = sample_document("c-1", Json::array({misread, sample_quote("Beta SE", 3.0, "Offer two")}));
  save(document);

  clocks_.advance(10s);
  document["options"]["corrections"] = Json::parse(R"({"0":{"supplier":"Foo Bar","currency":"EUR"}})");
  Json offers = offers_as_read(document);
  offers[0].update(Json::parse(R"({"supplier":"Foo Bar","currency":"EUR","entered":["supplier","currency"]})"));
  // Same document, so the Nrth Mtl price takes the names Foo Bar and EUR without a new price row.
  save(document, offers);

  clocks_.advance(10s);
  // A new source text makes a new document: it adds a price, and the Foo Bar price keeps its
  // names.
  document["quotes"][0] = sample_quote("Other AG", 2.2, "Replacing offer");
  document["options"].erase("corrections");
  save(document);
  // A rename within the same document moves its existing price to the new name without a fourth
  // row.
  document["quotes"][0]["supplier"] = "Other Group AG";
  save(document);

  const auto observations = [&] {
    auto history = store().supplier_history();
    EXPECT_TRUE(history.has_value());
    std::string listed;
    for (const Json& price : history.value_or(Json::array())) {
      listed +=
          price["supplier"].get<std::string>() + " " + price["currency"].dump() + " " + price["price"].dump() + ";";
    }
    return listed;
  };
  // Three observations in insertion order, each with the names in force.
  EXPECT_EQ(observations(), R"(Foo Bar "EUR" 2.0;Beta SE "EUR" 3.0;Other Group AG "EUR" 2.2;)");
}

class OffersInForceChecks : public ComparisonTest, public ::testing::WithParamInterface<InputCase> {};

// `change` edits {"document": …, "offers": …}; offers start as the values read.
TEST_P(OffersInForceChecks, RefuseValuesOfTheWrongTypeRangeOrSizeWithoutWriting) {
  // The document and offers are bundled so that one change function can edit either.
  Json sent = Json::object();
  sent["document"] = sample_document("c-1", Json::array({sample_quote("Alpha AG", 2.0), sample_quote("Beta", 3.0)}));
  sent["document"]["options"]["corrections"] = Json::parse(R"({"0":{"supplier":"Foo Bar"}})");
  sent["offers"] = offers_as_read(sent["document"]);
  GetParam().change(sent);
  EXPECT_EQ(error_of(store().save_comparison(sent["document"], sent["offers"])), GetParam().expected);
  if (GetParam().expected != "success") {
    EXPECT_EQ(
        row_counts(),
        "comparisons=0 comparison_revisions=0 suppliers=0 offers=0 supplier_prices=0 supplier_price_specifications=0 ");
  }
}

std::function<void(Json&)> first_offer(const char* name, Json value) {
  // name and value are captured by copy, so the returned function stays usable after this call.
  return [name, value](Json& sent) { sent["offers"][0][name] = value; };
}

// The offers in force must match the quote count and hold each member exactly once. Numbers must
// be numbers, unit_price from 0 up to below 1e12, and texts within length and without control
// characters. entered must list known members once, and null offers are accepted only without
// corrections.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffersInForceChecks,
    ::testing::Values(
        InputCase{"as_read", [](Json&) {}, "success"},
        InputCase{"entered_supplier", first_offer("entered", Json::array({"supplier"})), "success"},
        InputCase{"nulls", first_offer("unit_price", nullptr), "success"},
        InputCase{"none_sent_with_corrections", [](Json& sent) { sent["offers"] = nullptr; }, "error.input"},
        InputCase{"none_sent_without_corrections",
                  [](Json& sent) {
                    sent["offers"] = nullptr;
                    sent["document"]["options"].erase("corrections");
                  },
                  "success"},
        InputCase{"not_an_array", [](Json& sent) { sent["offers"] = Json::object(); }, "error.input"},
        InputCase{"one_offer_too_few", [](Json& sent) { sent["offers"].erase(1); }, "error.input"},
        InputCase{"one_offer_too_many", [](Json& sent) { sent["offers"].push_back(sent["offers"][0]); }, "error.input"},
        InputCase{"offer_not_an_object", [](Json& sent) { sent["offers"][1] = "Beta"; }, "error.input"},
        InputCase{"member_missing", [](Json& sent) { sent["offers"][0].erase("validity"); }, "error.input"},
        InputCase{"unknown_member", first_offer("source", "text"), "error.input"},
        InputCase{"price_as_text", first_offer("unit_price", "2.5"), "error.input"},
        InputCase{"negative_price", first_offer("unit_price", -1), "error.input"},
        InputCase{"price_of_a_trillion", first_offer("unit_price", 1e12), "error.input"},
        InputCase{"subtotal_as_text", first_offer("calculated_subtotal", "2500"), "error.input"},
        InputCase{"currency_as_number", first_offer("currency", 978), "error.input"},
        InputCase{"validity_of_1001_characters", first_offer("validity", std::string(1001, 'v')), "error.input"},
        InputCase{"supplier_of_501_characters", first_offer("supplier", std::string(501, 's')), "error.input"},
        InputCase{"supplier_with_a_control_character", first_offer("supplier", "Foo\aBar"), "error.input"},
        InputCase{"entered_not_an_array", first_offer("entered", "supplier"), "error.input"},
        InputCase{"entered_unknown_member", first_offer("entered", Json::array({"source"})), "error.input"},
        InputCase{"entered_twice", first_offer("entered", Json::array({"supplier", "supplier"})), "error.input"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace tendrix::storage::testing
