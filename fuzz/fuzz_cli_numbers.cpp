// The numbers of the command line's options (--zoom, --active-layer, --show) on arbitrary text:
// a number in range or a UsageError naming the option, nothing else.
// Input: the first byte picks the option, the rest is its text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/commands.h"
#include "cli/numbers.h"
#include "core/view/zoom.h"

using namespace kuprova;
using namespace kuprova::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 256) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: {
        const int z = ParseNumber("--zoom", text, kMinZoomPosition, kMaxZoomPosition);
        if (z < kMinZoomPosition || z > kMaxZoomPosition) std::abort();
        // The number shown back reads as itself.
        if (ParseNumber("--zoom", std::to_string(z), kMinZoomPosition, kMaxZoomPosition) != z)
          std::abort();
        break;
      }
      case 1: {
        const int layer = ParseNumber("--active-layer", text, 1, 4);
        if (layer < 1 || layer > 4) std::abort();
        break;
      }
      default: {
        const LayerView v = ParseShow(text, 1);
        if (v.visible[0]) std::abort();  // index 0 is no layer
        break;
      }
    }
  } catch (const UsageError& e) {
    const std::string m = e.what();
    if (m.rfind("--", 0) != 0 || m.find("expects a number from") == std::string::npos) std::abort();
  }
  return 0;
}
