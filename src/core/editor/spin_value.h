// The number rules of the decimal spin edit: reading its text, clamping, writing it back.
#pragma once

#include <string>
#include <string_view>

namespace kuprova {

// The text with every comma made a full stop; the spin edit puts this back into itself when its
// value is read.
std::string CommasToStops(std::string_view text);

// The whole text as a decimal number with a full stop, leading blanks allowed (a sign, digits,
// an optional fraction and exponent). Anything else, the empty text included, reads as 0.
float ParseSpinText(std::string_view text);

// No bounds at all when min equals max.
inline float ClampSpinValue(float v, float min, float max) {
  if (min == max) return v;
  return v < min ? min : v > max ? max : v;
}

// Exactly `decimals` decimals, a full stop, no leading blanks: 1.0, 0.64, 5.
std::string FormatSpinValue(float v, int decimals);

}  // namespace kuprova
