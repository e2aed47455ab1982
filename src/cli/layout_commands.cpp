// info and resave.
#include <array>
#include <cstdio>
#include <set>
#include <vector>

#include "cli/commands.h"
#include "core/document/layout_file.h"
#include "core/document/macro_file.h"
#include "core/view/bounds.h"

namespace kuprova::cli {

namespace {

// The count must match exactly, and here even a lone "-" is rejected as an option.
void ExpectArgs(const Args& args, std::size_t n) {
  if (args.size() != n)
    throw UsageError("expects " + std::to_string(n) + " file name" + (n == 1 ? "" : "s"));
  for (const std::string& a : args)
    if (!a.empty() && a[0] == '-') throw UsageError("unknown option '" + a + "'");
}

// Indexed by PrintCounts' row: a kind from kLine to kTrack by its own value, anything else row 0.
const char* const kKindNames[] = {"other", "line", "pad", "text", "area", "ring", "track"};

// Macro files share the layout's header; their extension tells them apart.
bool IsMacroName(const std::string& path) {
  // Only ASCII letters are upper-cased before comparing, so "board.lmk" and "board.Lmk" both count
  // as macros.
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return ext == ".LMK";
}

// Counts per kind (rows) and layer (a column for each named layer from firstLayer on, then
// "other").
void PrintCounts(const ElementList& list, int firstLayer, std::vector<const char*> layerNames) {
  // n is also the index of the "other" column; counts holds five columns, room for at most four
  // named layers. With two names, as for a macro, layers kCopperNoSide and the next fill columns 0
  // and 1, everything else column 2.
  const int n = static_cast<int>(layerNames.size());
  std::array<std::array<int, 5>, 7> counts{};
  // groups gathers every group id any element belongs to, while outermost takes only each grouped
  // element's outermost id, so nested groups raise the first total but not the second.
  std::set<int> groups, outermost;
  long long vertices = 0;
  for (const Element& e : list) {
    const int row = e.kind >= kLine && e.kind <= kTrack ? e.kind : 0;
    const int col = e.layer >= firstLayer && e.layer < firstLayer + n ? e.layer - firstLayer : n;
    ++counts[row][col];
    vertices += static_cast<long long>(e.vertices.size());
    groups.insert(e.groups.begin(), e.groups.end());
    if (e.IsGrouped()) outermost.insert(e.OutermostGroup());
  }
  std::printf("elements:  %zu\n", list.size());
  std::printf("vertices:  %lld\n", vertices);
  std::printf("groups:    %zu (%zu outermost)\n", groups.size(), outermost.size());
  // layerNames is a copy, so appending the header of the "other" column leaves the caller's list
  // alone.
  layerNames.push_back("other");
  std::printf("%-8s", "kind");
  for (const char* name : layerNames) std::printf(" %8s", name);
  std::printf("\n");
  // Kinds are printed in order with the catch-all row last, and that row only when something fell
  // into it.
  for (int row : {1, 2, 3, 4, 5, 6, 0}) {
    const auto& c = counts[row];
    int total = 0;
    for (int col = 0; col <= n; ++col) total += c[col];
    if (row == 0 && total == 0) continue;
    std::printf("%-8s", kKindNames[row]);
    for (int col = 0; col <= n; ++col) std::printf(" %8d", c[col]);
    std::printf("\n");
  }
}

int MacroInfo(const std::string& path) {
  ElementList list;
  const int version = ReadMacro(path, list);
  std::printf("file:      %s\n", path.c_str());
  std::printf("macro:     version %d\n", version);
  // An empty macro prints no extent; otherwise the box starts from the first element with bounds
  // and each later one widens it by union.
  if (!list.empty()) {
    Rect box{};
    bool any = false;
    for (const Element& e : list) {
      if (!HasBounds(e)) continue;
      Rect b = ElementBounds(e);
      NormaliseRect(b);
      box = any ? UnionRect(box, b) : b;
      any = true;
    }
    // Coordinates are in hundredths of a millimetre, so 1250 prints as 12.50.
    std::printf("extent:    %.2f .. %.2f x %.2f .. %.2f mm around the reference point\n",
                box.left / 100.0, box.right / 100.0, box.top / 100.0, box.bottom / 100.0);
  }
  PrintCounts(list, kCopperNoSide, {"copper", "print"});
  return 0;
}

}  // namespace

// Macro files take their own report, chosen by extension alone; layouts report their version,
// board size and counts over four layers from kCopper1.
int Info(const Args& args) {
  ExpectArgs(args, 1);
  if (IsMacroName(args[0])) return MacroInfo(args[0]);
  Document doc;
  const int version = ReadLayout(args[0], doc);
  std::printf("file:      %s\n", args[0].c_str());
  std::printf("version:   %d\n", version);
  // A width of 30000 units prints as 300.00 mm.
  std::printf("board:     %.2f x %.2f mm (%d x %d units)\n", doc.boardWidth / 100.0,
              doc.boardHeight / 100.0, static_cast<int>(doc.boardWidth),
              static_cast<int>(doc.boardHeight));
  PrintCounts(doc.elements, kCopper1, {"layer 1", "layer 2", "layer 3", "layer 4"});
  return 0;
}

// Resave writes back whatever ReadLayout loaded; read errors leave the output file untouched
// because reading comes first.
int Resave(const Args& args) {
  ExpectArgs(args, 2);
  Document doc;
  ReadLayout(args[0], doc);
  WriteLayout(args[1], doc);
  return 0;
}

}  // namespace kuprova::cli
