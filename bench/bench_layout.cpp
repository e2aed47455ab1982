// Reading and writing the large example layout, each beside a raw read or write of the same
// number of bytes; the undo snapshot beside parsing the same layout from memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/document/layout_file.h"

namespace {

// Shared by every benchmark here, so each read, write and raw baseline works on the same file and
// byte count.
const std::string kLarge = KUPROVA_EXAMPLES_DIR "/large.LAY";

// Reads the whole file into memory; the benchmarks use it for the byte count in their throughput
// and as the bytes to write or parse.
std::vector<std::uint8_t> FileBytes() {
  std::ifstream in(kLarge, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The process id in the name keeps two concurrent runs from writing the same temporary layout.
std::string TempPath() {
  return "/tmp/kuprova-bench-" + std::to_string(::getpid()) + ".LAY";
}

void BM_RawRead(benchmark::State& state) {
  // The size is measured once, before the loop, so each iteration times only open, read and close.
  const std::size_t size = FileBytes().size();
  std::vector<char> buf(size);
  for (auto _ : state) {
    std::FILE* f = std::fopen(kLarge.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buf.data(), 1, size, f));
    std::fclose(f);
  }
  // Bytes per iteration times iterations gives a throughput that compares directly with
  // BM_ReadLayout's.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_ReadLayout(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh Document in each iteration, so ReadLayout never starts from a board that an earlier
    // iteration has already filled.
    kuprova::Document doc;
    kuprova::ReadLayout(kLarge, doc);
    benchmark::DoNotOptimize(doc.elements.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes().size()));
}
BENCHMARK(BM_ReadLayout)->Unit(benchmark::kMillisecond);

// Raw write with the same atomic discipline (temporary file, fsync, rename) as the layout writer.
void BM_RawWrite(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = FileBytes();
  const std::string path = TempPath(), temp = path + ".tmp";
  for (auto _ : state) {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // The stdio buffer is handed to the kernel first; fsync alone would not reach data still held
    // in it.
    std::fflush(f);
    ::fsync(fileno(f));
    std::fclose(f);
    // The rename puts the finished file in place of the old one, as the layout writer does after
    // its own temporary file.
    std::rename(temp.c_str(), path.c_str());
  }
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);

void BM_WriteLayout(benchmark::State& state) {
  // The board is read once, outside the loop, so only WriteLayout is timed.
  kuprova::Document doc;
  kuprova::ReadLayout(kLarge, doc);
  const std::string path = TempPath();
  for (auto _ : state) kuprova::WriteLayout(path, doc);
  std::remove(path.c_str());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes().size()));
}
BENCHMARK(BM_WriteLayout)->Unit(benchmark::kMillisecond);

void BM_ParseLayoutFromMemory(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = FileBytes();
  for (auto _ : state) {
    // Parsing from the bytes already in memory leaves out file opening and reading; w and h
    // receive the board size, which is not used here.
    kuprova::MemorySource src(bytes.data(), bytes.size());
    std::int32_t w, h;
    kuprova::ElementList list;
    kuprova::ParseLayout(src, w, h, list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_ParseLayoutFromMemory)->Unit(benchmark::kMillisecond);

void BM_TakeUndoSnapshot(benchmark::State& state) {
  kuprova::Document doc;
  kuprova::ReadLayout(kLarge, doc);
  for (auto _ : state) {
    doc.undoSnapshot.clear();  // a fresh snapshot each time, as after an undo had swapped it
    doc.TakeUndoSnapshot();
    benchmark::DoNotOptimize(doc.undoSnapshot.data());
  }
}
BENCHMARK(BM_TakeUndoSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
