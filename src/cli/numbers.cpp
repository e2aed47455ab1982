/*
 * Turns option text into checked integers and into the --show layer list. Every failure becomes a
 * UsageError that names the option, the range and the offending text.
 */
#include "cli/numbers.h"

#include "cli/commands.h"

namespace kuprova::cli {

int ParseNumber(const std::string& option, const std::string& text, int lo, int hi) {
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // std::stoi throws when there are no digits or on overflow, and that case is folded into used ==
  // 0. Text with anything left over, such as "5x" (used 1 of 2), is rejected as well.
  if (used == 0 || used != text.size() || v < lo || v > hi)
    throw UsageError(option + " expects a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not '" + text + "'");
  return v;
}

LayerView ParseShow(const std::string& text, int activeLayer) {
  LayerView v;
  v.activeLayer = activeLayer;
  v.visible.fill(false);
  std::size_t start = 0;
  // Every layer starts hidden and each item shows one layer, so an empty text shows none. An empty
  // item, as in "1,,2", fails ParseNumber.
  while (start <= text.size() && !text.empty()) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    v.visible[ParseNumber("--show", item, 1, 4)] = true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return v;
}

}  // namespace kuprova::cli
