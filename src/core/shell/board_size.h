// The board size dialog's rules: what the two fields may hold and what the board becomes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kuprova {

inline constexpr int kMinBoardSideMm = 10;
inline constexpr int kMaxBoardSideMm = 300;

// A decimal number as the fields take it (blanks around it allowed, a comma as well as a full
// stop before the decimals); a text that is no number counts as 0.
double BoardFieldValue(std::string_view text);

// The board side in logical units for a field's text, or nothing when the number lies outside
// 10..300 mm. The board takes whole millimetres: a fractional part is dropped after the check,
// so 10.5 gives 10 mm and 300.5 is refused.
std::optional<std::int32_t> BoardSideFromField(std::string_view text);

// The text a field starts with for a board side in logical units: whole millimetres.
int BoardFieldMm(std::int32_t side);

}  // namespace kuprova
