/*
 * Converts the print settings into canvas mappings and page positions, and applies the dialog's
 * edits back onto them. The mapping functions read s, hc, vc and mirror. The scale bar, dragging
 * and offset entry change offX and offY, always through ClampCoord, which keeps them within
 * ±32000.
 */
#include "core/output/print_setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/view/geometry.h"

namespace kuprova {

int ClampCoord(long long v) {
  if (v > kCoordLimit) return kCoordLimit;
  if (v < -kCoordLimit) return -kCoordLimit;
  return static_cast<int>(v);
}

SheetOrigin SheetOriginFor(const PrintSettings& p, int pageWidthMm) {
  if (!p.mirror) return {p.offX, p.offY};
  // The half page width scaled by s: an A4 page of 210 mm at s = 1 gives 10500 + offX, and at s =
  // 10 it gives 105000.
  return {Round(p.s * pageWidthMm * 50) + p.offX, p.offY};
}

SheetMapping PrinterMapping(double dpiX, double dpiY, const PrintSettings& p) {
  SheetMapping m;
  // Pixels per centimetre kept exact: rounded to whole pixels (118 at 300 dpi, 472 at 1200 dpi)
  // every print came out 0.09 % small, a tenth of a millimetre over a board.
  m.viewportX = dpiX * 10 / 25.4;
  m.viewportY = -dpiY * 10 / 25.4;
  // One centimetre of board is 1000 units at true size. At hc = 1.01 this becomes 990 units per
  // centimetre, so the print comes out 1 % wider.
  m.windowX = Round(p.s * 1000 / p.hc);
  m.windowY = Round(p.s * 1000 / p.vc);
  if (p.mirror) m.windowX = -m.windowX;
  return m;
}

SheetMapping PreviewMapping(int pw, int ph, int pageWidthMm, int pageHeightMm,
                            const PrintSettings& p) {
  SheetMapping m;
  // The whole preview of pw pixels covers pageWidthMm * 100 * s units, the same page area the
  // printer mapping shows.
  m.viewportX = Round(pw / p.s / 2);
  m.viewportY = Round(ph / p.s / 2);
  m.windowX = pageWidthMm * 50;
  m.windowY = -pageHeightMm * 50;
  if (p.mirror) m.windowX = -m.windowX;
  return m;
}

PreviewBox PreviewBoxFor(int clientWidth, int clientHeight, int pageWidthPx, int pageHeightPx) {
  const int cw = clientWidth - 20;
  const int ch = clientHeight - 20;
  if (cw <= 0 || ch <= 0 || pageWidthPx <= 0 || pageHeightPx <= 0) return {};
  // The page is fitted to the height first and refitted to the width only if it is then too wide.
  // For a panel of 420 x 320 and a page of 2000 x 3000: the ratio is 10, which gives 200 x 300 at
  // left 110, top 10.
  float ratio = static_cast<float>(pageHeightPx) / static_cast<float>(ch);
  int pw = static_cast<int>(pageWidthPx / static_cast<double>(ratio));
  int ph = static_cast<int>(pageHeightPx / static_cast<double>(ratio));
  if (pw > cw) {
    ratio = static_cast<float>(pageWidthPx) / static_cast<float>(cw);
    pw = static_cast<int>(pageWidthPx / static_cast<double>(ratio));
    ph = static_cast<int>(pageHeightPx / static_cast<double>(ratio));
  }
  return {cw / 2 - pw / 2 + 10, ch / 2 - ph / 2 + 10, pw, ph};
}

std::string ScaleBarChange(PrintSettings& p, int position) {
  if (position < 1) position = 1;
  const double old = p.s;
  p.s = 10.0 / position;
  // Offsets are scaled in proportion to s. Going from position 10 to 5 makes s = 2 and turns offX
  // 1000 into 2000, and the text becomes "50%".
  p.offX = ClampCoord(Round(p.s * p.offX / old));
  p.offY = ClampCoord(Round(p.s * p.offY / old));
  return std::to_string(position * 10) + "%";
}

void DragBoard(PrintSettings& p, int fromX, int fromY, int toX, int toY) {
  // The movement times 100 in 32 bits: a fast mouse over a large preview may cover more than
  // the 327 pixels a 16-bit product holds, and the board would jump the other way.
  const long long dx = static_cast<long long>(fromX - toX) * 100;
  const long long dy = static_cast<long long>(fromY - toY) * 100;
  const long long mx = Round(p.s * static_cast<double>(dx));
  // Without mirroring, dragging 3 pixels right at s = 1 lowers offX by 300. Mirrored x runs the
  // other way, so the sign flips.
  p.offX = ClampCoord(p.mirror ? p.offX - mx : p.offX + mx);
  p.offY = ClampCoord(p.offY - static_cast<long long>(Round(p.s * static_cast<double>(dy))));
}

void SetOffsetMm(PrintSettings& p, double xMm, double yMm) {
  // The clamp keeps very large inputs within a range that Round can take before ClampCoord limits
  // them.
  const double x = std::clamp(p.s * xMm * 100, -1e9, 1e9);
  const double y = std::clamp(p.s * yMm * 100, -1e9, 1e9);
  // The window origin moves against the board, so the unmirrored x is negated: 5 mm at s = 1 gives
  // offX -500.
  p.offX = ClampCoord(p.mirror ? Round(x) : -Round(x));
  p.offY = ClampCoord(Round(y));
}

double ParseCorrection(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);
  // from_chars does not accept a leading '+', so the sign is removed here.
  if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
  // Only the plain decimal forms: from_chars alone would also take "inf" and "nan".
  std::size_t k = 0;
  if (k < rest.size() && rest[k] == '-') ++k;
  int digits = 0;
  auto isDigit = [&](std::size_t at) {
    return at < rest.size() && rest[at] >= '0' && rest[at] <= '9';
  };
  while (isDigit(k)) ++k, ++digits;
  if (k < rest.size() && rest[k] == '.') {
    ++k;
    while (isDigit(k)) ++k, ++digits;
  }
  // Digits may stand on either side of the point: ".5" gives 0.5, while "-" or "." gives 0.
  if (digits == 0) return 0.0;
  if (k < rest.size() && (rest[k] == 'e' || rest[k] == 'E')) {
    ++k;
    if (k < rest.size() && (rest[k] == '+' || rest[k] == '-')) ++k;
    if (!isDigit(k)) return 0.0;
    while (isDigit(k)) ++k;
  }
  if (k != rest.size()) return 0.0;
  double v = 0.0;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  if (ec != std::errc() || end != rest.data() + rest.size()) return 0.0;
  return v;
}

bool CorrectionInRange(double hc, double vc) {
  // The bounds are inclusive: 0.8 and 1.2 both pass.
  return !(vc > 1.2 || vc < 0.8 || hc > 1.2 || hc < 0.8);
}

std::string FormatCorrection(double v) {
  char buf[64];
  // Fixed notation with five decimals: 1.015 gives "1.01500".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 5);
  std::string s(buf, ec == std::errc() ? end : buf);
  if (s.size() < 6) s.insert(0, 6 - s.size(), ' ');
  return s;
}

}  // namespace kuprova
