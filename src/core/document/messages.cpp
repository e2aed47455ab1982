/*
 * Replaces %1 to %9 in a pattern with the given parts.
 */
#include "core/document/messages.h"

namespace kuprova::msg {

std::string Fill(std::string_view pattern, std::span<const std::string_view> parts) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A number past the parts, %0 or a lone % is copied as written, and "%12" is part 1 followed
      // by "2".
      if (n < parts.size()) {
        out += parts[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace kuprova::msg
