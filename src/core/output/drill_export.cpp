#include "core/output/drill_export.h"

#include <algorithm>
#include <charconv>

#include "core/document/file_io.h"

namespace kuprova {

namespace {

// Every pad with a hole is drilled, whatever its shape byte says: an unknown shape only leaves
// the pad figure undrawn, and a missing hole would spoil the board.
bool IsDrilled(const Element& e) {
  return e.kind == kPad && e.y2 > 0;
}

void AppendInt(std::string& s, long long v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, r.ptr);
}

// Thousandths of a millimetre from hundredths: one more digit, except for zero.
void AppendCoord(std::string& s, long long hundredths) {
  AppendInt(s, hundredths);
  if (hundredths != 0) s += '0';
}

}  // namespace

std::vector<std::int16_t> DrillTools(const ElementList& elements) {
  std::vector<std::int16_t> tools;
  for (const Element& e : elements) {
    if (IsDrilled(e) && std::find(tools.begin(), tools.end(), e.y2) == tools.end())
      tools.push_back(e.y2);
  }
  return tools;
}

std::string DrillFileText(const ElementList& elements, std::int32_t width, std::int32_t height,
                          bool fromCopper) {
  const std::vector<std::int16_t> tools = DrillTools(elements);
  std::string s = "M48\r\nMETRIC,TZ,000.000\r\n";
  for (std::size_t n = 0; n < tools.size(); ++n) {
    // Diameter in millimetres with three decimals: 2 * radius hundredths = diameter hundredths.
    const int d = 2 * tools[n];
    s += 'T';
    AppendInt(s, static_cast<long long>(n + 1));
    s += 'C';
    AppendInt(s, d / 100);
    s += '.';
    s += static_cast<char>('0' + d % 100 / 10);
    s += static_cast<char>('0' + d % 10);
    s += "0\r\n";
  }
  s += "%\r\nG05\r\nM71\r\n";
  // The hits of each tool, collected in one walk of the list, in list order.
  std::vector<std::string> hits(tools.size());
  for (const Element& e : elements) {
    if (!IsDrilled(e)) continue;
    const auto n = std::find(tools.begin(), tools.end(), e.y2) - tools.begin();
    const long long x = fromCopper ? static_cast<long long>(width) - e.x1 : e.x1;
    const long long y = static_cast<long long>(height) + e.y1;
    std::string& h = hits[static_cast<std::size_t>(n)];
    h += 'X';
    AppendCoord(h, x);
    h += 'Y';
    AppendCoord(h, y);
    h += "\r\n";
  }
  for (std::size_t n = 0; n < tools.size(); ++n) {
    s += 'T';
    AppendInt(s, static_cast<long long>(n + 1));
    s += "\r\n";
    s += hits[n];
  }
  s += "M30\r\n";
  return s;
}

void WriteDrillFile(const std::string& path, const ElementList& elements, std::int32_t width,
                    std::int32_t height, bool fromCopper) {
  const std::string text = DrillFileText(elements, width, height, fromCopper);
  AtomicFile f(path);
  f.Write(text);
  f.Commit();
}

}  // namespace kuprova
