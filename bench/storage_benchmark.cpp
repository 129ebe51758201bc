#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "storage_documents.hpp"

namespace tendrix::storage::benchmarks {
namespace {

// About 130 KB: five quotes with some 24,000 characters of PDF text each.
constexpr std::size_t typical_source_bytes = 24'000;

void save_repeatedly(benchmark::State& state, Json document) {
  ScratchFolder folder;
  auto store = signed_in_store(folder.path());
  const std::size_t bytes = document.dump().size();
  long number = 0;
  for (auto _ : state) {
    // An autosave after an edit: the decision note changes every time.
    document["decisionSummary"] = "edit " + std::to_string(++number);
    if (!store->save_comparison(document)) state.SkipWithError("save failed");
  }
  state.counters["document_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_SaveTypicalComparison(benchmark::State& state) {
  save_repeatedly(state, comparison_document("typical", 5, typical_source_bytes));
  state.SetLabel("goal 10 ms");
}
BENCHMARK(BM_SaveTypicalComparison)->Unit(benchmark::kMillisecond);

void BM_SaveLargestComparison(benchmark::State& state) {
  Json document = comparison_document("largest", 5, typical_source_bytes);
  // Grow the quotes' text until the document is exactly at the 2,000,000-byte limit
  // (the edit below adds a few bytes, which the padding leaves room for).
  document["decisionSummary"] = "edit 000000";
  const std::size_t frame = document.dump().size();
  const std::size_t extra = 2'000'000 - frame;
  for (int i = 0; i < 5; ++i) {
    const std::size_t share = extra / 5 + (i == 0 ? extra % 5 : 0);
    document["quotes"][i]["source"] = document["quotes"][i]["source"].get<std::string>() + quote_text(share, 10 + i);
  }
  // Line breaks take two bytes in JSON text: trim the last quote to the limit.
  auto& last_source = document["quotes"][4]["source"].get_ref<std::string&>();
  last_source.resize(last_source.size() - (document.dump().size() - 2'000'000));
  save_repeatedly(state, document);
  state.SetLabel("goal 60 ms");
}
BENCHMARK(BM_SaveLargestComparison)->Unit(benchmark::kMillisecond);

// The argument is the PDF text per quote: small documents (about 8 KB) and
// typical ones (about 130 KB).
void BM_ListThousandComparisons(benchmark::State& state) {
  ScratchFolder folder;
  auto store = signed_in_store(folder.path());
  const auto source_bytes = static_cast<std::size_t>(state.range(0));
  for (int i = 0; i < 1000; ++i) {
    if (!store->save_comparison(comparison_document("comparison-" + std::to_string(i), 5, source_bytes))) {
      state.SkipWithError("set-up save failed");
      return;
    }
  }
  for (auto _ : state) {
    auto listed = store->list_comparisons();
    if (!listed || listed->size() != 1000) state.SkipWithError("list failed");
    benchmark::DoNotOptimize(listed);
  }
}
BENCHMARK(BM_ListThousandComparisons)->Arg(1'000)->Arg(typical_source_bytes)->Unit(benchmark::kMillisecond);

// What the history list reads: the summaries of the user's comparisons. Arguments:
// the number of comparisons and the PDF text per quote (typical documents of some
// 130 KB and 25 KB).
void BM_ListComparisonSummaries(benchmark::State& state) {
  ScratchFolder folder;
  auto store = signed_in_store(folder.path());
  const auto count = static_cast<int>(state.range(0));
  const auto source_bytes = static_cast<std::size_t>(state.range(1));
  for (int i = 0; i < count; ++i) {
    if (!store->save_comparison(comparison_document("comparison-" + std::to_string(i), 5, source_bytes))) {
      state.SkipWithError("set-up save failed");
      return;
    }
  }
  std::size_t bytes = 0;
  // The command sends the listing's text as the store writes it.
  for (auto _ : state) {
    auto listed = store->comparison_summaries_text();
    if (!listed) state.SkipWithError("list failed");
    bytes = listed ? listed->size() : 0;
    benchmark::DoNotOptimize(listed);
  }
  state.counters["answer_bytes"] = static_cast<double>(bytes);
  state.SetLabel(count > 1000 ? "part of the 1 s goal for opening the page"
                              : "part of the 400 ms goal for opening the page");
}
BENCHMARK(BM_ListComparisonSummaries)
    ->Args({1'000, typical_source_bytes})
    ->Args({10'000, 4'000})
    ->Unit(benchmark::kMillisecond);

std::int64_t database_bytes(Store& store) {
  auto size = store.with_connection([](sqlite3* connection) -> Result<std::int64_t> {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT page_count*page_size FROM pragma_page_count(),pragma_page_size()", -1,
                       &statement, nullptr);
    std::int64_t bytes = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) bytes = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return bytes;
  });
  return size.value_or(-1);
}

// Growth of the file per autosave of a typical document: every save keeps a
// full revision of the document.
void BM_DatabaseGrowthPerAutosave(benchmark::State& state) {
  ScratchFolder folder;
  auto store = signed_in_store(folder.path());
  Json document = comparison_document("growth", 5, typical_source_bytes);
  if (!store->save_comparison(document)) state.SkipWithError("first save failed");
  const std::int64_t before = database_bytes(*store);
  long saves = 0;
  for (auto _ : state) {
    document["decisionSummary"] = "edit " + std::to_string(++saves);
    if (!store->save_comparison(document)) state.SkipWithError("save failed");
  }
  const std::int64_t after = database_bytes(*store);
  state.counters["growth_bytes_per_save"] = saves > 0 ? static_cast<double>(after - before) / saves : 0.0;
  state.counters["document_bytes"] = static_cast<double>(document.dump().size());
}
BENCHMARK(BM_DatabaseGrowthPerAutosave)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace tendrix::storage::benchmarks
