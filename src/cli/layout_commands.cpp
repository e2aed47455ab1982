// info and resave.
#include <array>
#include <cstdio>
#include <set>

#include "cli/commands.h"
#include "core/document/layout_file.h"

namespace kuprova::cli {

namespace {

void ExpectArgs(const Args& args, std::size_t n) {
  if (args.size() != n)
    throw UsageError("expects " + std::to_string(n) + " file name" + (n == 1 ? "" : "s"));
  for (const std::string& a : args)
    if (!a.empty() && a[0] == '-') throw UsageError("unknown option '" + a + "'");
}

const char* const kKindNames[] = {"other", "line", "pad", "text", "area", "ring", "track"};

}  // namespace

int Info(const Args& args) {
  ExpectArgs(args, 1);
  Document doc;
  const int version = ReadLayout(args[0], doc);

  // Rows: kinds 1..6 and "other"; columns: layers 1..4 and "other".
  std::array<std::array<int, 5>, 7> counts{};
  std::set<int> groups, outermost;
  long long vertices = 0;
  for (const Element& e : doc.elements) {
    const int row = e.kind >= kLine && e.kind <= kTrack ? e.kind : 0;
    const int col = e.layer >= 1 && e.layer <= 4 ? e.layer - 1 : 4;
    ++counts[row][col];
    vertices += static_cast<long long>(e.vertices.size());
    groups.insert(e.groups.begin(), e.groups.end());
    if (e.IsGrouped()) outermost.insert(e.OutermostGroup());
  }

  std::printf("file:      %s\n", args[0].c_str());
  std::printf("version:   %d\n", version);
  std::printf("board:     %.2f x %.2f mm (%d x %d units)\n", doc.boardWidth / 100.0,
              doc.boardHeight / 100.0, static_cast<int>(doc.boardWidth),
              static_cast<int>(doc.boardHeight));
  std::printf("elements:  %zu\n", doc.elements.size());
  std::printf("vertices:  %lld\n", vertices);
  std::printf("groups:    %zu (%zu outermost)\n", groups.size(), outermost.size());
  std::printf("%-8s %8s %8s %8s %8s %8s\n", "kind", "layer 1", "layer 2", "layer 3", "layer 4",
              "other");
  for (int row : {1, 2, 3, 4, 5, 6, 0}) {
    const auto& c = counts[row];
    if (row == 0 && c[0] + c[1] + c[2] + c[3] + c[4] == 0) continue;
    std::printf("%-8s %8d %8d %8d %8d %8d\n", kKindNames[row], c[0], c[1], c[2], c[3], c[4]);
  }
  return 0;
}

int Resave(const Args& args) {
  ExpectArgs(args, 2);
  Document doc;
  ReadLayout(args[0], doc);
  WriteLayout(args[1], doc);
  return 0;
}

}  // namespace kuprova::cli
