// The Gerber export of the large example board beside writing the same number of bytes of text
// through the same atomic file writer, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/document/file_io.h"
#include "core/document/layout_file.h"
#include "core/output/gerber_export.h"
#include "core/output/gerber_file.h"

namespace {

using namespace kuprova;

struct Board {
  Board() {
    ReadLayout(std::string(KUPROVA_EXAMPLES_DIR) + "/large.LAY", doc);
    const auto dir = std::filesystem::temp_directory_path();
    out = (dir / ("kuprova_bench_" + std::to_string(::getpid()) + ".gbr")).string();
    // The size of the file the export writes, measured once.
    TGerberFile gf;
    gf.Path = out;
    gf.mirror = true;
    gf.mirrorWidth = static_cast<std::int16_t>(doc.boardWidth);
    gf.Open(GerberLayerName(GerberLayer::kK1));
    PlotLayer(gf, doc.elements, doc.boardWidth, doc.boardHeight,
              DefaultGerberOptions(GerberLayer::kK1));
    bytes = gf.Contents().size();
  }
  ~Board() { std::remove(out.c_str()); }
  Document doc;
  std::string out;
  std::size_t bytes = 0;
};

Board& TheBoard() {
  static Board b;
  return b;
}

void BM_GerberExportLarge(benchmark::State& state) {
  Board& b = TheBoard();
  const GerberOptions o = DefaultGerberOptions(GerberLayer::kK1);
  for (auto _ : state) {
    if (!PlotteGerberfile(b.out, b.doc.elements, b.doc.boardWidth, b.doc.boardHeight, o))
      state.SkipWithError("cannot create the output file");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.bytes));
  state.counters["file_bytes"] = static_cast<double>(b.bytes);
  state.counters["elements"] = static_cast<double>(b.doc.elements.size());
}

// Baseline: the same number of bytes as lines of coordinate-like text, already formatted, written
// line by line and put in place the same way.
void BM_WriteSameBytesOfText(benchmark::State& state) {
  Board& b = TheBoard();
  const std::string line = "X12345Y-6789D01*\r\n";
  for (auto _ : state) {
    AtomicFile f(b.out);
    std::size_t left = b.bytes;
    while (left >= line.size()) {
      f.Write(line);
      left -= line.size();
    }
    f.Write(line.substr(0, left));
    f.Commit();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.bytes));
  state.counters["file_bytes"] = static_cast<double>(b.bytes);
}

BENCHMARK(BM_WriteSameBytesOfText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerberExportLarge)->Unit(benchmark::kMillisecond);

}  // namespace
