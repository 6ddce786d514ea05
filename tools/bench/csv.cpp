// CSVReader on generated tables of 1,000, 10,000 and 100,000 lines (the last about 7.5 MiB),
// beside a plain split of the same bytes on commas and line feeds into strings (the least any
// reader of the table must do).
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/CSVReader.h"

namespace {

// A table shaped like the game's: a header, ids, numbers, short words, some empty cells and
// a few quoted texts with commas and doubled quotes.
const std::string& Table(int lines) {
  static std::map<int, std::string> tables;
  std::string& text = tables[lines];
  if (text.empty()) {
    const char* words[] = {"rod", "line", "bait", "float", "Golden Carp", "river", "sea", "lake", "item_01"};
    std::mt19937 rng(7);
    std::string t = "idx,name,grade,price,currency,level,power,speed,desc,icon,count,flag\n";
    for (int id = 0; id < lines; ++id) {
      t += std::to_string(100000 + id) + ',';
      t += words[rng() % 9];
      t += ',' + std::to_string(rng() % 4) + ',' + std::to_string(rng() % 100000) + ',';
      t += (rng() % 2 ? "1," : "0,");
      t += std::to_string(rng() % 99) + ',' + std::to_string(rng() % 1000) + '.' +
           std::to_string(rng() % 10) + ',';
      t += (rng() % 5 == 0 ? "" : "1.5") + std::string(",");
      t += (rng() % 8 == 0 ? "\"A \"\"fine\"\" catch, landed at dawn\"" : "A plain description of the item");
      t += ",icon_" + std::to_string(rng() % 500) + ',' + std::to_string(rng() % 10) + ",\n";
    }
    text = std::move(t);
  }
  return text;
}

void BM_CSVReader(benchmark::State& state) {
  const std::string& text = Table(static_cast<int>(state.range(0)));
  CSVReader reader;
  for (auto _ : state) {
    reader.parse(text, false);
    benchmark::DoNotOptimize(reader.row());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CSVReader)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Stores its fields as the reader does: one vector of strings per line, sized by the line before.
void BM_PlainSplit(benchmark::State& state) {
  const std::string& text = Table(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::vector<std::string>> rows;
    std::size_t previous = 0;
    std::string_view rest = text;
    for (;;) {
      const std::size_t lf = rest.find('\n');
      std::string_view line = rest.substr(0, lf);
      auto& fields = rows.emplace_back();
      fields.reserve(previous);
      for (;;) {
        const std::size_t comma = line.find(',');
        fields.emplace_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
      }
      previous = fields.size();
      if (lf == std::string_view::npos) break;
      rest.remove_prefix(lf + 1);
    }
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainSplit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
