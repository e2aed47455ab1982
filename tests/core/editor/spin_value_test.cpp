/*
 * Checks the helpers behind the numeric spin edits: reading a decimal text into a float, clamping
 * a value to an edit's limits and formatting it with a fixed count of decimals. The value-list
 * tests reuse the same helpers in their fake edits, so these cases also fix what the panels see
 * when a text is typed or written.
 */
#include "core/editor/spin_value.h"

#include <gtest/gtest.h>

namespace kuprova {
namespace {

TEST(SpinValue, ParsesOnlyWholeDecimalTexts) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1.5", 1.5f},  {"  2.0", 2.0f}, {"+0.3", 0.3f}, {"-4", -4.0f},  {".5", 0.5f},
      {"5.", 5.0f},   {"1e1", 10.0f},  {"", 0.0f},     {"1.5x", 0.0f}, {"1,5", 0.0f},
      {"2.0 ", 0.0f}, {"inf", 0.0f},   {"0x10", 0.0f}, {"-", 0.0f},    {".", 0.0f},
  };
  // Parsing accepts leading blanks, a sign, a bare leading or trailing stop and an exponent, but a
  // trailing blank, a comma, hex, "inf" or a lone sign or stop all give 0; commas must first go
  // through CommasToStops, which replaces every one.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ParseSpinText(c.text), c.value) << c.text;
  EXPECT_EQ(CommasToStops("1,5,0"), "1.5.0");
}

TEST(SpinValue, ClampsOnlyWithDistinctBounds) {
  EXPECT_FLOAT_EQ(ClampSpinValue(0.5f, 0.64f, 99.99f), 0.64f);
  EXPECT_FLOAT_EQ(ClampSpinValue(120.0f, 0.64f, 99.99f), 99.99f);
  // Equal bounds mean no limits at all, so -7 survives bounds of 0 and 0, and 1234 survives bounds
  // of 3 and 3.
  EXPECT_FLOAT_EQ(ClampSpinValue(-7.0f, 0.0f, 0.0f), -7.0f);
  EXPECT_FLOAT_EQ(ClampSpinValue(1234.0f, 3.0f, 3.0f), 1234.0f);
}

TEST(SpinValue, FormatsWithTheGivenDecimals) {
  EXPECT_EQ(FormatSpinValue(1.0f, 1), "1.0");
  EXPECT_EQ(FormatSpinValue(0.64f, 2), "0.64");
  EXPECT_EQ(FormatSpinValue(5.0f, 0), "5");
  EXPECT_EQ(FormatSpinValue(99.99f, 2), "99.99");
  // The single-precision sum of 0.3 and 0.1 is not 0.4 exactly, the text is.
  EXPECT_EQ(FormatSpinValue(0.3f + 0.1f, 1), "0.4");
  // A tiny negative remainder must print as "0.0", not as a negative zero.
  EXPECT_EQ(FormatSpinValue(0.1f - 0.1f - 0.0000001f, 1), "0.0");
}

}  // namespace
}  // namespace kuprova
