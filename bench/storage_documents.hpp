/*
 * Builds the fixtures the storage benchmarks share: a throwaway data folder, a store opened in it
 * with a freshly created account, and comparison documents of a chosen size whose quote texts come
 * from a seeded generator. A benchmark first makes a ScratchFolder, then opens the store in its
 * path, then saves documents from comparison_document. The folder is declared before the store, so
 * the store is destroyed first and the folder's destructor deletes the files last.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "storage/store.hpp"

namespace tendrix::storage::benchmarks {

// A data folder of its own, removed afterwards.
class ScratchFolder {
 public:
  // mkdtemp writes the created name into the XXXXXX part of the buffer in place, which is why the
  // pattern is passed through data() and then read back.
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tendrix-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  // The error_code overload keeps the destructor from throwing; a failed removal is dropped.
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store on a fresh file with a signed-in account.
inline std::unique_ptr<Store> signed_in_store(const std::filesystem::path& folder) {
  // A benchmark cannot go on without a store, so a failed open becomes an exception carrying the
  // error key.
  auto store = Store::open(folder);
  if (!store) throw std::runtime_error(store.error().key);
  if (!(*store)->create_account("Bench", "bench", "benchmark password")) throw std::runtime_error("account");
  // The store is moved out of the expected, leaving it empty.
  return std::move(*store);
}

// Quote text that looks like a supplier PDF: words, numbers and line breaks.
inline std::string quote_text(std::size_t bytes, int seed) {
  // There are 18 entries, so the index taken below is in the range 0 to 17.
  static const char* words[] = {"Quotation", "Item", "Hex",  "bolt",    "M8x40", "A2",  "stainless", "EUR", "pcs",
                                "Delivery",  "14",   "days", "Payment", "30",    "net", "Incoterms", "DAP", "valid"};
  std::string text;
  // The longest word plus its separator is 10 bytes, and a word is added only while the text is
  // still short, so the text never outgrows this reservation.
  text.reserve(bytes + 16);
  // The state depends only on the seed, so a seed always gives the same text and different seeds
  // give different texts; unsigned arithmetic wraps instead of overflowing.
  unsigned state = static_cast<unsigned>(seed) * 2654435761u + 1;
  while (text.size() < bytes) {
    state = state * 1103515245u + 12345u;
    text += words[(state >> 16) % (sizeof words / sizeof *words)];
    // The line breaks only when all three bits under 0x700 are zero, so about one word in eight
    // ends a line.
    text += (state & 0x700) == 0 ? '\n' : ' ';
  }
  // The text is cut to exactly `bytes`, possibly in the middle of a word; zero gives an empty
  // text.
  text.resize(bytes);
  return text;
}

// One comparison document in its saved form: `quote_count` quotes, each with
// `source_bytes` of PDF text, and an analysis entry per quote.
inline Json comparison_document(const std::string& id, int quote_count, std::size_t source_bytes) {
  Json quotes = Json::array();
  Json evaluations = Json::array();
  for (int i = 0; i < quote_count; ++i) {
    Json quote = Json::object();
    quote["filename"] = "supplier-" + std::to_string(i) + ".pdf";
    quote["supplier"] = "Supplier " + std::to_string(i) + " s.r.o.";
    quote["quote_number"] = "Q-2026-" + std::to_string(100 + i);
    quote["currency"] = "EUR";
    quote["item"] = "Hex bolt M8x40, A2 stainless";
    quote["quantity"] = 10000;
    quote["quantity_unit"] = "pcs";
    quote["unit_price"] = 0.42 + 0.01 * i;
    quote["total_price"] = 4200 + 100 * i;
    quote["shipping"] = 35.5;
    quote["other_costs"] = nullptr;
    quote["minimum_order_quantity"] = 5000;
    quote["lead_time"] = "14 days";
    quote["payment_terms"] = "30 days net";
    quote["validity"] = "2026-12-31";
    quote["calculated_subtotal"] = 4200 + 100 * i;
    quote["source"] = quote_text(source_bytes, i);
    Json evidence = Json::object();
    // Each of these six fields gets the same evidence entry on page 1.
    for (const char* field : {"supplier", "currency", "unit_price", "quantity", "lead_time", "payment_terms"}) {
      evidence[field] = Json{{"text", "…matching line of the quote…"}, {"page", 1}};
    }
    quote["evidence"] = evidence;
    quote["warnings"] = Json::array({"review.unitPrice"});
    quote["technical_details"] = Json{{"material", "A2"}, {"thread", "M8"}, {"length", "40 mm"}};
    quotes.push_back(quote);
    // There is one analysis entry for each quote, in the same order, with landed = 4235.5 + i.
    evaluations.push_back(Json{{"landed", 4235.5 + i}, {"incoterm", "DAP"}, {"spec", Json{{"material", "A2"}}}});
  }
  Json document = Json::object();
  document["id"] = id;
  document["title"] = "Bolts for line 3";
  document["quotes"] = quotes;
  document["options"] =
      Json::parse(R"({"quantity":10000,"unit":"pcs","currency":"EUR","rates":{"USD":0.92},"reference":0,"fees":{},)"
                  R"("confirmed":[],"rateSource":"manual","rateTimestamp":"2027-01-15T09:00:00.000Z"})");
  // The summary always recommends the quote at index 0.
  document["analysis"] = Json{{"offers", evaluations}, {"summary", Json{{"status", "ready"}, {"recommended", 0}}}};
  return document;
}

}  // namespace tendrix::storage::benchmarks
