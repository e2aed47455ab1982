#include "core/shell/board_size.h"

#include <cmath>

namespace kuprova {

double BoardFieldValue(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return 0;
  const auto last = text.find_last_not_of(" \t");
  const std::string_view s = text.substr(first, last - first + 1);
  // Digits by hand: strtod would follow the locale's decimal separator (Qt sets the user's) and
  // take hex, "inf" and exponents, which no one types for a board size.
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  double value = 0;
  double scale = 0;  // 0 before the separator, then the weight of the next decimal
  bool digit = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else if ((c == '.' || c == ',') && scale == 0) {
      scale = 0.1;
    } else {
      return 0;
    }
  }
  if (!digit) return 0;
  return negative ? -value : value;
}

std::optional<std::int32_t> BoardSideFromField(std::string_view text) {
  const double v = BoardFieldValue(text);
  if (v < kMinBoardSideMm || v > kMaxBoardSideMm) return std::nullopt;
  return static_cast<std::int32_t>(std::trunc(v)) * 100;
}

int BoardFieldMm(std::int32_t side) {
  return side / 100;
}

}  // namespace kuprova
