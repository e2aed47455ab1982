// The spin edit's text on arbitrary bytes, as a person types it into the width, pad and grid
// fields: reading never crashes and gives a number (0 for anything that is none), and a value
// clamped to a field's limits and shown again reads back as what is shown.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/editor/spin_value.h"

using namespace kuprova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 256) return 0;
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const std::string text = CommasToStops(typed);
  if (text.size() != typed.size() || text.find(',') != std::string::npos) std::abort();
  const float v = ParseSpinText(text);
  if (std::isnan(v)) std::abort();

  struct Field {
    float min, max;
    int decimals;
  };
  for (const Field f : {Field{0.0f, 99.9f, 1}, Field{0.1f, 99.9f, 1}, Field{0.64f, 99.99f, 2}}) {
    const float clamped = ClampSpinValue(v, f.min, f.max);
    if (!(clamped >= f.min && clamped <= f.max)) std::abort();
    const std::string shown = FormatSpinValue(clamped, f.decimals);
    const float back = ParseSpinText(shown);
    // What the field shows is a plain decimal, and showing it again gives the same text.
    if (FormatSpinValue(back, f.decimals) != shown) std::abort();
    if (std::fabs(back - clamped) > 0.51 * std::pow(10.0, -f.decimals)) std::abort();
  }
  return 0;
}
