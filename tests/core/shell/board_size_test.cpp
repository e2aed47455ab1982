/*
 * Checks how the board-size field text becomes a board side at 100 units per millimetre, and how a
 * side becomes the whole millimetres a field shows.
 */
#include "core/shell/board_size.h"

#include <gtest/gtest.h>

namespace kuprova {
namespace {

TEST(BoardSize, FieldTextToBoardSide) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> side;
  };
  // Accepted values run from 10 to 300 mm, with spaces, a leading plus sign and a comma or point
  // before the fraction. The fraction is cut off rather than rounded: "299.99" gives 29900. The
  // range is checked before that cut, so "300.5" fails even though 300 passes.
  const Case cases[] = {
      {"160", 16000},        {"10", 1000},          {"300", 30000},         {" 100 ", 10000},
      {"5", std::nullopt},   {"301", std::nullopt}, {"9.99", std::nullopt}, {"300.5", std::nullopt},
      {"10.5", 1000},        {"10,9", 1000},        {"299.99", 29900},      {"", std::nullopt},
      {"abc", std::nullopt}, {"12a", std::nullopt}, {"1e2", std::nullopt},  {"-160", std::nullopt},
      {"+160", 16000},       {".", std::nullopt},   {"0x20", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardSideFromField(c.text), c.side) << c.text;
}

TEST(BoardSize, FieldsShowWholeMillimetres) {
  EXPECT_EQ(BoardFieldMm(16000), 160);
  EXPECT_EQ(BoardFieldMm(10000), 100);
  EXPECT_EQ(BoardFieldMm(1050), 10);  // a board from a file may hold parts of a millimetre
}

}  // namespace
}  // namespace kuprova
