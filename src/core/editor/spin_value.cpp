#include "core/editor/spin_value.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace kuprova {

std::string CommasToStops(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Accepts [sign] digits [. digits] [e [sign] digits] with at least one digit in the mantissa;
// strtod alone would also take hexadecimal, "inf" and "nan", which no user types as a width.
bool IsPlainDecimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

float ParseSpinText(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  const std::string s(text.substr(start));
  if (!IsPlainDecimal(s)) return 0.0f;
  // strtod follows the C locale, which nothing in the program changes: the stop is the separator.
  return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

std::string FormatSpinValue(float v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  std::string s(buf);
  // "-0.0" is what printf makes of a tiny negative sum; the field shows the value, which is 0.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace kuprova
