// macro and place: a side of a layout saved as a macro, and a macro dropped onto a layout.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cli/commands.h"
#include "core/document/macro_file.h"
#include "core/view/view_transform.h"

namespace kuprova::cli {

namespace {

// side defaults to "1"; an empty at or grid means the option was not given.
struct Parsed {
  std::vector<std::string> files;
  std::string side = "1";
  std::string at;
  std::string grid;
};

// Option values are taken as they stand, so "--at -5,3" works, yet a bare "-5" is an unknown
// option. A repeated option overwrites its earlier value, and --at and --grid are unknown to
// macro.
Parsed Parse(const Args& args, bool placing) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a[0] != '-') {
      p.files.push_back(a);
      continue;
    }
    std::string* value = nullptr;
    if (a == "--side") value = &p.side;
    if (placing && a == "--at") value = &p.at;
    if (placing && a == "--grid") value = &p.grid;
    if (!value) throw UsageError("unknown option '" + a + "'");
    if (i + 1 >= args.size()) throw UsageError("option '" + a + "' needs a value");
    *value = args[++i];
  }
  return p;
}

// The active layer a side stands for: its copper layer.
int SideLayer(const std::string& side) {
  if (side == "1") return kCopper1;
  if (side == "2") return kCopper2;
  throw UsageError("--side takes 1 or 2, not '" + side + "'");
}

// A number in millimetres, whole and finite.
double Millimetres(const std::string& s, const char* what) {
  // strtod must consume the whole text: "2.5mm", an empty string, inf or nan are all rejected.
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v))
    throw UsageError(std::string(what) + " is not a number: '" + s + "'");
  return v;
}

}  // namespace

// Macro fails before writing anything if the chosen side holds no element; the count printed is
// what WriteMacro reports.
int Macro(const Args& args) {
  const Parsed p = Parse(args, false);
  if (p.files.size() != 2) throw UsageError("expects 2 file names");
  const int active = SideLayer(p.side);
  Document doc;
  ReadLayout(p.files[0], doc);
  const MacroSaveCheck check = CheckMacroSave(doc.elements, active);
  if (check.activeSideEmpty)
    throw FileError(p.files[0], "side " + p.side + " has no element to save as a macro");
  const std::size_t n = WriteMacro(p.files[1], doc, active, false, kDefaultGridStep);
  std::printf("%zu element%s of side %s saved as a macro\n", n, n == 1 ? "" : "s", p.side.c_str());
  return 0;
}

int Place(const Args& args) {
  const Parsed p = Parse(args, true);
  if (p.files.size() != 3) throw UsageError("expects 3 file names");
  if (p.at.empty()) throw UsageError("--at X,Y is required");
  const int active = SideLayer(p.side);
  // The split is at the first comma, so "1,2,3" leaves "2,3" as Y, which fails.
  const std::size_t comma = p.at.find(',');
  if (comma == std::string::npos) throw UsageError("--at takes X,Y in millimetres");
  const double x = Millimetres(p.at.substr(0, comma), "--at X");
  const double y = Millimetres(p.at.substr(comma + 1), "--at Y");
  double grid = kDefaultGridStep;
  if (!p.grid.empty()) {
    // The grid is given in millimetres and kept in layout units: "1.27" becomes 127.
    grid = Millimetres(p.grid, "--grid") * 100;
    if (grid <= 0) throw UsageError("--grid must be above 0");
  }
  // 327.67 mm is 32767 units, the largest 16-bit value, so the casts below cannot overflow.
  if (std::abs(x) > 327.67 || std::abs(y) > 327.67)
    throw UsageError("--at lies outside the 16-bit coordinates of a layout");
  // The point is converted to units, rounded, then snapped to the grid.
  const Vertex at = SnapToGrid(
      Vertex{static_cast<std::int16_t>(Round(x * 100)), static_cast<std::int16_t>(Round(y * 100))},
      grid);

  Document doc;
  ReadLayout(p.files[0], doc);
  // The macro goes into macroBuffer, where DropMacro takes it from.
  ReadMacro(p.files[1], doc.macroBuffer);
  if (doc.macroBuffer.empty()) throw FileError(p.files[1], "the macro holds no element");
  try {
    DropMacro(doc, active, at);
  } catch (const ListCapacityError& e) {
    throw FileError(p.files[0], std::string("cannot take the macro: ") + e.what());
  }
  WriteLayout(p.files[2], doc);
  // Coordinates print in millimetres after snapping, so they may differ from what --at gave.
  std::printf("%zu element%s placed at %.2f,%.2f mm on side %s\n", doc.macroBuffer.size(),
              doc.macroBuffer.size() == 1 ? "" : "s", at.x / 100.0, at.y / 100.0, p.side.c_str());
  return 0;
}

}  // namespace kuprova::cli
