#include <string>
#include <utility>
#include <vector>

#include "base/try.hpp"
#include "storage/comparison_summary.hpp"
#include "storage/json_text.hpp"
#include "storage/statement.hpp"
#include "storage/store.hpp"
#include "storage/stored_document.hpp"

namespace tendrix::storage {
namespace {

// A summary is current when it was made for the comparison's latest save; a
// missing or older one (a save by a program that kept no summaries, or kept
// them without the purchaser's entries) is made anew.
constexpr const char* listing_sql =
    "SELECT c.id,c.updated_at,s.summary FROM comparisons c LEFT JOIN corrected_comparison_summaries s ON "
    "s.comparison_id=c.id AND s.updated_at=c.updated_at WHERE c.user_id=? ORDER BY c.updated_at DESC";

struct MadeSummary {
  std::string comparison_id;
  std::int64_t saved_at;
  std::string text;
};

Result<Json> summary_from_document(sqlite3* connection, const std::string& comparison_id, std::int64_t saved_at) {
  auto statement = TRY(Statement::prepare(connection, "SELECT data FROM comparisons WHERE id=?"));
  statement.bind(comparison_id);
  auto row = TRY(statement.step());
  if (!row) return failure(error_keys::storage);
  auto document = TRY(stored_document(statement.text(0), saved_at));
  return comparison_summary(document);
}

}  // namespace

Result<void> write_comparison_summary(sqlite3* connection, std::string_view comparison_id, std::int64_t saved_at,
                                      std::string_view summary_text) {
  auto statement = TRY(Statement::prepare(
      connection,
      "INSERT INTO corrected_comparison_summaries VALUES(?,?,?) ON CONFLICT(comparison_id) DO UPDATE SET "
      "updated_at=excluded.updated_at,summary=excluded.summary"));
  statement.bind(comparison_id).bind(saved_at).bind(summary_text);
  return statement.run();
}

// One entry of the listing: the summary's own members, then the row's id (the
// one that opens the comparison, whatever the document says) and time of the
// latest save. A summary kept from an earlier save may name an id of its own;
// the later member wins when the page reads the text.
void append_entry(std::string& listing, std::string_view summary_text, const std::string& comparison_id,
                  std::int64_t saved_at) {
  listing += listing.size() > 1 ? "," : "";
  listing.append(summary_text.substr(0, summary_text.size() - 1));
  listing += summary_text.size() > 2 ? ",\"id\":" : "\"id\":";
  listing += Json(comparison_id).dump(-1, ' ', false, Json::error_handler_t::replace);
  listing += ",\"updatedAt\":" + std::to_string(saved_at) + "}";
}

// A kept summary is used as the text it is, once it is known to be a whole JSON object.
bool is_object_text(std::string_view text) {
  return text.size() >= 2 && text.front() == '{' && text.back() == '}' && Json::accept(text.begin(), text.end());
}

Result<std::string> Store::comparison_summaries_text() {
  auto user = TRY(require_user());
  return with_connection([&](sqlite3* connection) -> Result<std::string> {
    auto statement = TRY(Statement::prepare(connection, listing_sql));
    statement.bind(user);
    // The listing is written as text, never taken apart: at ten thousand
    // comparisons, parsing and writing the summaries again took most of its time.
    std::string listing = "[";
    std::vector<MadeSummary> made;
    while (true) {
      auto row = TRY(statement.step());
      if (!row) break;
      const std::string comparison_id = statement.text(0);
      const std::int64_t saved_at = statement.integer(1);
      if (statement.is_null(2)) {
        auto fresh = TRY(summary_from_document(connection, comparison_id, saved_at));
        // A summary that cannot be kept as it is is still listed, its faulty text replaced.
        auto text = compact_text(fresh);
        if (!text) {
          append_entry(listing, fresh.dump(-1, ' ', false, Json::error_handler_t::replace), comparison_id, saved_at);
          continue;
        }
        append_entry(listing, *text, comparison_id, saved_at);
        made.push_back({comparison_id, saved_at, std::move(*text)});
      } else {
        const std::string stored = statement.text(2);
        if (!is_object_text(stored)) return failure(error_keys::storage);
        append_entry(listing, stored, comparison_id, saved_at);
      }
    }
    listing += "]";
    // Keeping the summaries made here spares the next listing from reading
    // those documents again. The listing is complete without them, so a
    // failure to keep them is not the listing's failure.
    if (!made.empty()) {
      (void)write_transaction(connection, [&](Transaction&) -> Result<void> {
        for (const MadeSummary& summary : made) {
          if (auto written =
                  write_comparison_summary(connection, summary.comparison_id, summary.saved_at, summary.text);
              !written) {
            return written;
          }
        }
        return {};
      });
    }
    return listing;
  });
}

}  // namespace tendrix::storage
