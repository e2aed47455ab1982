// The settings of a print and the arithmetic around them: the page mapping of the printer and of
// the preview, the sheet origin, the preview's box on its panel, the scale bar, dragging the board
// on the page and the correction factors' texts.
#pragma once

#include <string>
#include <string_view>

#include "core/view/canvas.h"

namespace kuprova {

// Everything the print dialog and its two small dialogs decide; lengths in logical units
// (0.01 mm) unless named otherwise. The initial values are those of a fresh program start.
struct PrintSettings {
  int side = 1;                  // 1 prints layers 1 and 2, 2 prints layers 3 and 4
  bool copper = true;            // WillsteLayout
  bool componentPrint = false;   // WillsteBestueckung
  bool solderStop = false;       // WillsteLoetStopp
  bool drillPlan = false;        // WillsteBohrplan
  Colour copperColour = kBlack;  // L_Shape
  Colour printColour = kRed;     // B_Shape
  Colour maskColour = kBlack;    // S_Shape
  Colour drillColour = kBlack;   // P_Shape
  bool mirror = false;           // Spiegeln
  bool crosses = false;          // Passkreuze
  bool frame = false;            // Rahmen
  // The chosen layers white on the layer colour inside the board, for negative resist.
  bool negative = false;

  // Scale divisor: the print is 1/s of true size.
  double s = 1.0;
  // Shift of the board on the page, each within -32000..32000.
  int offX = 0;
  int offY = 0;
  // Printer correction factors, 0.8..1.2.
  double hc = 1.0;
  double vc = 1.0;

  int tilesAcross = 1;  // KachelX
  int tilesDown = 1;    // KachelY
  double gapMm = 0.0;   // Abstand

  // Decimal separator of the drill plan's hole sizes (the system's).
  char decimalSeparator = '.';
};

inline constexpr int kCoordLimit = 32000;

// Limits a value to -32000..32000.
int ClampCoord(long long v);

// The logical point the first tile puts at the upper left corner of the page. Mirrored, the
// board's left edge lands at half the page width; computed in 32 bits (the page of a 10 % print
// is wider than 16-bit units reach).
struct SheetOrigin {
  int x = 0;
  int y = 0;
  friend bool operator==(const SheetOrigin&, const SheetOrigin&) = default;
};
SheetOrigin SheetOriginFor(const PrintSettings& p, int pageWidthMm);

// An anisotropic mapping: device = (logical - window origin) * viewport / window extent.
struct SheetMapping {
  double viewportX = 1;
  double viewportY = 1;
  int windowX = 1;
  int windowY = 1;
};

// The printed page: pixels per centimetre over s * 1000 / correction logical units, y up, x
// negated when mirrored.
SheetMapping PrinterMapping(double dpiX, double dpiY, const PrintSettings& p);
// The preview of pw x ph pixels showing a page of pageWidthMm x pageHeightMm; no correction.
SheetMapping PreviewMapping(int pw, int ph, int pageWidthMm, int pageHeightMm,
                            const PrintSettings& p);

// The page's box on the preview panel: as large as fits into the panel less 10 pixels all round,
// centred, with the page's proportions.
struct PreviewBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PreviewBox&, const PreviewBox&) = default;
};
PreviewBox PreviewBoxFor(int clientWidth, int clientHeight, int pageWidthPx, int pageHeightPx);

// The scale bar S_Wert (1..100) moved to position: s = 10 / position, the page offset scaled
// with it so that the board's origin corner keeps its place on the page. Returns L_Scale's text.
std::string ScaleBarChange(PrintSettings& p, int position);
// The board dragged on the preview by the mouse from `from` to `to` (pixels): one pixel moves it
// by s * 100 units, in the direction of the movement, whatever the size of the preview.
void DragBoard(PrintSettings& p, int fromX, int fromY, int toX, int toY);
// The page offset that moves the board x mm to the right and y mm down on the page.
void SetOffsetMm(PrintSettings& p, double xMm, double yMm);

// A correction factor as typed: leading blanks, a sign, digits with a full stop and an exponent;
// any text that is not entirely such a number counts as 0.
double ParseCorrection(std::string_view text);
bool CorrectionInRange(double hc, double vc);
// Five decimals in a field of at least six characters: "1.00000".
std::string FormatCorrection(double v);

}  // namespace kuprova
