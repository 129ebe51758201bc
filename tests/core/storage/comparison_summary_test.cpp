/*
 * Tests comparison_summary, which cuts a saved document down to the members the comparison list
 * shows and searches, and the store's listing built from kept summaries. The parameterised cases
 * fix which members survive, how elements of the wrong type keep their index as null, and which
 * corrections are carried. The fixture tests write rows by hand through Inspector to stand for
 * older programs or other users. They check that comparison_summaries_text lists only the
 * signed-in user's comparisons, newest first, and rebuilds and keeps a summary that is missing or
 * outdated. They also check that it appends the row's id and updatedAt after the kept text, and
 * fails with error.storage when a document or summary does not parse as one object.
 */
#include "storage/comparison_summary.hpp"

#include <chrono>

#include "base/try.hpp"
#include "comparison_fixture.hpp"
#include "storage/json_text.hpp"

namespace tendrix::storage::testing {
namespace {

using namespace std::chrono_literals;

struct SummaryCase {
  std::string label;
  std::string document;
  std::string expected;
};

// Shows a case by its label in test output instead of printing its long document text.
void PrintTo(const SummaryCase& value, std::ostream* out) { *out << value.label; }

class SummaryOfADocument : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryOfADocument, KeepsOnlyWhatTheListShowsAndSearches) {
  // Compared as dumped text, so the member order of the summary is checked along with the values.
  EXPECT_EQ(comparison_summary(Json::parse(GetParam().document)).dump(), GetParam().expected);
}

// Cases shown: options keeps only currency and well-formed corrections, and quotes keep supplier,
// filename, quote_number and item. analysis keeps recommended, best and offers with comparisonCost
// and landed. A non-object gives {}, and a correction is kept only for a listed name, under the
// index of an existing quote, as a plain value within length. The last argument makes each label
// the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryOfADocument,
    ::testing::Values(
        SummaryCase{"whole_document",
                    R"({"id":"c","title":"Bolts","quotes":[{"supplier":"North","filename":"n.pdf","quote_number":"Q1",)"
                    R"("item":"Bolt","unit_price":2,"source":"long text"}],"options":{"currency":"EUR","quantity":5},)"
                    R"("decisionSummary":"Faster","analysis":{"offers":[{"comparisonCost":10,"landed":11,"spec":{}}],)"
                    R"("recommended":0,"best":[0],"eligible":[0]}})",
                    R"({"id":"c","title":"Bolts","decisionSummary":"Faster","options":{"currency":"EUR"},)"
                    R"("quotes":[{"supplier":"North","filename":"n.pdf","quote_number":"Q1","item":"Bolt"}],)"
                    R"("analysis":{"recommended":0,"best":[0],"offers":[{"comparisonCost":10,"landed":11}]}})"},
        SummaryCase{"not_an_object", R"([{"id":"c"}])", "{}"}, SummaryCase{"null", "null", "{}"},
        SummaryCase{"missing_members_stay_absent", R"({"id":"c","quotes":[{}],"analysis":{}})",
                    R"({"id":"c","quotes":[{}],"analysis":{}})"},
        // Positions count: the analysis names quotes by index.
        SummaryCase{
            "elements_that_are_no_objects_keep_their_place",
            R"({"quotes":[null,"x",{"supplier":"S"}],"analysis":{"offers":[7,{"landed":3}],"best":[{"i":1},1]}})",
            R"({"quotes":[null,null,{"supplier":"S"}],"analysis":{"best":[null,1],"offers":[null,{"landed":3}]}})"},
        SummaryCase{"plain_values_of_the_wrong_type_are_kept_as_stored",
                    R"({"title":7,"quotes":[{"supplier":42,"item":null}],"analysis":{"recommended":"1"}})",
                    R"({"title":7,"quotes":[{"supplier":42,"item":null}],"analysis":{"recommended":"1"}})"},
        SummaryCase{"structured_values_where_plain_ones_belong_are_left_out",
                    R"({"title":{"a":1},"options":[1],"quotes":[{"supplier":["S"],"item":{"x":1}}],)"
                    R"("analysis":{"recommended":[0],"best":{"0":0},"offers":{"0":{}}}})",
                    R"({"quotes":[{}],"analysis":{}})"},
        SummaryCase{"analysis_and_quotes_of_the_wrong_shape", R"({"quotes":{"0":{}},"analysis":"broken"})", "{}"},
        // The entries for the names the list shows, under the index of a quote
        // the document holds; the page judges them with its own rules.
        SummaryCase{"entries_for_the_listed_names",
                    R"({"quotes":[{"supplier":"Nrth"},{"supplier":"B"}],"options":{"currency":"EUR","corrections":)"
                    R"({"0":{"supplier":"Foo Bar","unit_price":2,"item":"Bolt","filename":"f.pdf"},)"
                    R"("1":{"quote_number":["Q"],"shipping":0},"2":{"supplier":"No quote"},"01":{"supplier":"X"}}}})",
                    R"({"options":{"currency":"EUR","corrections":{"0":{"supplier":"Foo Bar","filename":"f.pdf",)"
                    R"("item":"Bolt"}}},"quotes":[{"supplier":"Nrth"},{"supplier":"B"}]})"},
        SummaryCase{"entries_of_the_wrong_shape_or_too_long",
                    R"({"quotes":[{},{}],"options":{"corrections":{"0":"Foo","1":{"supplier":")" +
                        std::string(2001, 's') + R"(","item":7}}}})",
                    R"({"options":{"corrections":{"1":{"item":7}}},"quotes":[{},{}]})"},
        SummaryCase{"entries_without_quotes", R"({"options":{"corrections":{"0":{"supplier":"Foo"}}}})",
                    R"({"options":{}})"}),
    [](const auto& info) { return info.param.label; });

class ComparisonSummaries : public ComparisonTest {
 protected:
  // The listing as the page reads it.
  Result<Json> listing() {
    // The store's failure is passed on unchanged; SignedOutCannotListOrLoad expects
    // error.loginRequired through here.
    auto text = TRY(store().comparison_summaries_text());
    auto parsed = parse_text(text);
    // Text that does not parse fails with a key other than error.storage, so a test expecting
    // error.storage shows that the store itself failed.
    if (!parsed) return failure("the listing is no JSON text");
    return std::move(*parsed);
  }

  Json summaries() {
    auto listed = listing();
    EXPECT_TRUE(listed.has_value()) << listed.error().key;
    // On failure the test is marked failed and null is returned, so later checks fail instead of
    // reading a missing value.
    return listed.value_or(Json(nullptr));
  }

  // Writes a comparison as a program without summaries would have.
  void add_comparison_without_summary(const std::string& id, std::int64_t user, std::int64_t updated_at,
                                      const std::string& data) {
    Inspector inspector(database_path());
    // The values are placed between single quotes as they stand, so callers pass data without a
    // single quote in it.
    inspector.run("INSERT INTO comparisons(id,user_id,title,created_at,updated_at,data) VALUES('" + id + "'," +
                  std::to_string(user) + ",'T',1," + std::to_string(updated_at) + ",'" + data + "')");
  }
};

TEST_F(ComparisonSummaries, EachSaveKeepsTheSummaryTheListShowsNewestFirst) {
  // 50,000 bytes of source text let the later search for "sss" show that the source is left out of
  // the list.
  Json first = sample_document("first", Json::array({sample_quote("North Metal", 0.42, std::string(50'000, 's'))}));
  save(first);
  clocks_.advance(10s);
  Json second = sample_document("second", Json::array({sample_quote("Beta", 1.5), sample_quote(nullptr, 2)}));
  save(second);
  clocks_.advance(5s);
  first["title"] = "Bolts, revised";
  save(first);

  Json expected_first = comparison_summary(first);
  // The fixture clock starts at 1800000000; first is saved again after 10s and then 5s, so its
  // updatedAt is 1800000015.
  expected_first["updatedAt"] = 1800000015;
  Json expected_second = comparison_summary(second);
  expected_second["updatedAt"] = 1800000010;
  // first was saved last, so it leads although it was created before second.
  EXPECT_EQ(summaries(), Json::array({expected_first, expected_second}));
  // The source text never travels with the list.
  EXPECT_EQ(summaries().dump().find("sss"), std::string::npos);
  // Two rows, not three: saving first again replaced its kept summary.
  EXPECT_EQ(Inspector(database_path()).integer("SELECT COUNT(*) FROM corrected_comparison_summaries"), 2);
}

TEST_F(ComparisonSummaries, OtherUsersComparisonsAreNeitherListedNorLoaded) {
  save(sample_document("mine", Json::array({sample_quote("North", 1)})));
  {
    Inspector inspector(database_path());
    inspector.run("INSERT INTO users(id,name,username,password_hash,created_at) VALUES(77,'Bob','bob','x',1)");
  }
  // A kept summary for the foreign row too, so the test shows filtering by owner and not only by a
  // missing summary.
  add_comparison_without_summary("theirs", 77, 1800000100, R"({"id":"theirs","title":"Secret"})");
  {
    Inspector inspector(database_path());
    inspector.run("INSERT INTO corrected_comparison_summaries VALUES('theirs',1800000100,'{\"title\":\"Secret\"}')");
  }

  const Json listed = summaries();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["id"], "mine");
  auto loaded = store().load_comparison("theirs");
  ASSERT_TRUE(loaded.has_value());
  // Another user's comparison loads as null, the same answer as an unknown id.
  EXPECT_TRUE(loaded->is_null());
}

TEST_F(ComparisonSummaries, MissingOrOutdatedSummariesAreMadeFromTheDocumentAndKept) {
  save(sample_document("current", Json::array({sample_quote("North", 1)})));
  // A save by an older program: the document changed, its summary did not.
  save(sample_document("outdated", Json::array({sample_quote("Old name", 1)})));
  Json changed = sample_document("outdated", Json::array({sample_quote("New name", 1)}));
  {
    Inspector inspector(database_path());
    // Only the comparison row changes, so the kept summary's updated_at no longer matches it.
    inspector.run("UPDATE comparisons SET updated_at=1800000050,data='" + changed.dump() + "' WHERE id='outdated'");
  }
  add_comparison_without_summary("older", 1, 1799999000,
                                 R"({"title":"Never summarised","quotes":[{"filename":"a.pdf"}]})");
  // A stored null document yields a summary holding only the row's id and updatedAt.
  add_comparison_without_summary("empty", 1, 1799998000, "null");

  const Json listed = summaries();
  ASSERT_EQ(listed.size(), 4u);
  // outdated now has the newest updated_at, 1800000050, and its summary is rebuilt from the
  // changed document.
  EXPECT_EQ(listed[0]["id"], "outdated");
  EXPECT_EQ(listed[0]["quotes"][0]["supplier"], "New name");
  EXPECT_EQ(listed[0]["updatedAt"], 1800000050);
  // The row's id opens the comparison, also when the document lacks one.
  EXPECT_EQ(listed[2].dump(),
            R"({"title":"Never summarised","quotes":[{"filename":"a.pdf"}],"id":"older","updatedAt":1799999000})");
  EXPECT_EQ(listed[3].dump(), R"({"id":"empty","updatedAt":1799998000})");

  Inspector inspector(database_path());
  // The join on both id and updated_at counts only summaries made for the current documents: all
  // four after one listing.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM corrected_comparison_summaries s JOIN comparisons c ON "
                              "c.id=s.comparison_id AND c.updated_at=s.updated_at"),
            4);
  // A second listing reads the summaries kept by the first and must give the same result.
  EXPECT_EQ(summaries(), listed);
}

// Summaries an earlier version kept lack the purchaser's entries: they are
// left to that version, and the list makes its own from the document.
TEST_F(ComparisonSummaries, ASummaryKeptByAnEarlierVersionIsNotListed) {
  Json document = sample_document("c-1", Json::array({sample_quote("Nrth", 1)}));
  document["options"]["corrections"] = Json::parse(R"({"0":{"supplier":"Foo Bar"}})");
  {
    Inspector inspector(database_path());
    inspector.run(
        "INSERT INTO comparisons(id,user_id,title,created_at,updated_at,data) VALUES('c-1',1,'T',1,"
        "1800000000,'" +
        document.dump() + "')");
    // An up-to-date row in comparison_summaries that lacks the corrections; the list ignores it
    // and builds from the document.
    inspector.run(R"(INSERT INTO comparison_summaries VALUES('c-1',1800000000,'{"quotes":[{"supplier":"Nrth"}]}'))");
  }
  const Json listed = summaries();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["options"]["corrections"], Json::parse(R"({"0":{"supplier":"Foo Bar"}})"));
  // The summary made from the document is kept in corrected_comparison_summaries.
  EXPECT_EQ(Inspector(database_path()).integer("SELECT COUNT(*) FROM corrected_comparison_summaries"), 1);
}

TEST_F(ComparisonSummaries, AStoredDocumentThatIsNoObjectOrNoJsonFailsTheList) {
  // A JSON array, a JSON string and text that does not parse.
  for (const std::string data : {"[1,2]", "\"text\"", "{broken"}) {
    SCOPED_TRACE(data);
    Inspector inspector(database_path());
    // Both tables are emptied each round so that only the bad row is listed.
    inspector.run("DELETE FROM corrected_comparison_summaries");
    inspector.run("DELETE FROM comparisons");
    add_comparison_without_summary("bad", 1, 1800000000, data);
    EXPECT_EQ(error_of(listing()), "error.storage");
    EXPECT_EQ(error_of(store().load_comparison("bad")), "error.storage");
  }
}

TEST_F(ComparisonSummaries, AKeptSummaryIsListedAsItsTextWithTheRowsIdWinning) {
  save(sample_document("c-1", Json::array({sample_quote("North", 1)})));
  {
    // A summary that names another id, as a document copied under a new id would.
    Inspector inspector(database_path());
    inspector.run(R"(UPDATE corrected_comparison_summaries SET summary='{"id":"copied-from","title":"Bolts ½\""}')");
  }
  auto text = store().comparison_summaries_text();
  ASSERT_TRUE(text.has_value()) << text.error().key;
  // The kept text goes out unchanged with id and updatedAt appended, so the text holds id twice;
  // the parsed listing below shows the row's id.
  EXPECT_EQ(*text, R"([{"id":"copied-from","title":"Bolts ½\"","id":"c-1","updatedAt":1800000000}])");
  EXPECT_EQ(summaries()[0]["id"], "c-1");
}

TEST_F(ComparisonSummaries, AKeptSummaryThatIsNoWholeObjectFailsTheList) {
  save(sample_document("c-1", Json::array({sample_quote("North", 1)})));
  // Covers non-objects, an unfinished object, text after an object, two objects and empty text;
  // each must fail rather than be placed into the list.
  for (const std::string kept : {"[1]", "\"text\"", "{\"title\":", "{\"a\":1}x", "{\"a\":1}{\"b\":2}", "{", ""}) {
    SCOPED_TRACE(kept);
    Inspector inspector(database_path());
    inspector.run("UPDATE corrected_comparison_summaries SET summary='" + kept + "'");
    EXPECT_EQ(error_of(store().comparison_summaries_text()), "error.storage");
  }
}

TEST_F(ComparisonSummaries, LoadingGivesTheWholeDocumentWithItsSaveTime) {
  const Json document = sample_document("c-1", Json::array({sample_quote("North", 0.42, "Full source text")}));
  save(document);
  auto loaded = store().load_comparison("c-1");
  ASSERT_TRUE(loaded.has_value());
  Json expected = document;
  // The loaded document is the saved one with the save time added as updatedAt.
  expected["updatedAt"] = 1800000000;
  EXPECT_EQ(*loaded, expected);

  auto unknown = store().load_comparison("c-2");
  ASSERT_TRUE(unknown.has_value());
  // An id with no comparison loads as null rather than as an error.
  EXPECT_TRUE(unknown->is_null());
}

TEST_F(ComparisonSummaries, SignedOutCannotListOrLoad) {
  save(sample_document("c-1", Json::array({sample_quote("North", 1)})));
  ASSERT_TRUE(store().logout().has_value());
  EXPECT_EQ(error_of(listing()), "error.loginRequired");
  EXPECT_EQ(error_of(store().load_comparison("c-1")), "error.loginRequired");
}

TEST_F(ComparisonSummaries, AFailedSaveLeavesTheSummaryOfTheLastSave) {
  save(sample_document("c-1", Json::array({sample_quote("North", 1)})));
  const std::string before = Inspector(database_path()).text("SELECT summary FROM corrected_comparison_summaries");
  {
    // A fault after the summary is written: the offers table refuses every write.
    Inspector inspector(database_path());
    inspector.run("CREATE TRIGGER refuse BEFORE UPDATE ON offers BEGIN SELECT RAISE(ABORT,'no'); END");
  }
  clocks_.advance(5s);
  EXPECT_EQ(error_of(store().save_comparison(sample_document("c-1", Json::array({sample_quote("South", 2)})))),
            "error.storage");
  // The summary written before the refused offer update is rolled back with the rest of the save.
  EXPECT_EQ(Inspector(database_path()).text("SELECT summary FROM corrected_comparison_summaries"), before);
}

}  // namespace
}  // namespace tendrix::storage::testing
