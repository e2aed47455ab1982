// The long soak: soak [--seed N] [--actions N] [--runs N] [--from LAYOUT]; each run uses seed,
// seed+1, ...; --from opens a layout before the first action instead of beginning a new one.
// Prints the figures of each run; on a failure the seed and the shrunk action list, exit 1.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/core/soak/soak.h"

int main(int argc, char** argv) {
  using namespace kuprova::soak;
  Options o;
  int runs = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    const unsigned long long v = std::strtoull(argv[i + 1], nullptr, 10);
    if (a == "--seed") {
      o.seed = v;
    } else if (a == "--actions") {
      o.actions = v;
    } else if (a == "--runs") {
      runs = static_cast<int>(v);
    } else if (a == "--from") {
      o.startLayout = argv[i + 1];
    } else {
      std::fprintf(stderr, "usage: soak [--seed N] [--actions N] [--runs N] [--from LAYOUT]\n");
      return 2;
    }
  }
  o.scratchFile = ScratchFile("kuprova-soak");
  int failed = 0;
  for (int r = 0; r < runs; ++r, ++o.seed) {
    const auto t0 = std::chrono::steady_clock::now();
    const Result res = RunSoak(o);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("seed %llu: %zu actions, largest list %zu, %zu saves, %.1f s: %s\n",
                static_cast<unsigned long long>(o.seed), res.performed, res.largestList, res.saves,
                s, res.ok ? "ok" : res.failure.c_str());
    if (!res.ok) {
      ++failed;
      std::printf("shortest failing list (%zu of %zu actions):\n", res.shrunk.size(),
                  res.failing.size());
      for (const Action& a : res.shrunk) std::printf("  %s\n", Describe(a).c_str());
    }
    std::fflush(stdout);
  }
  std::filesystem::remove(o.scratchFile);
  return failed ? 1 : 0;
}
