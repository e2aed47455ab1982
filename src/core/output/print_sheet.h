// The printed sheet: every tile of the board with its registration crosses, frame, layers,
// solder-stop mask and drill plan, drawn on a canvas whose mapping the caller has set. The same
// drawing makes the page on the printer and the page in the print dialog's preview.
#pragma once

#include <string>

#include "core/document/element.h"
#include "core/output/print_setup.h"
#include "core/view/canvas.h"

namespace kuprova {

// The part of the canvas's mapping the sheet moves from tile to tile.
class SheetWindow {
 public:
  virtual ~SheetWindow() = default;
  // The logical point that appears at the mapping's viewport origin (the page's corner).
  virtual void SetWindowOrigin(int x, int y) = 0;
};

// Window origin of tile (row i, column j), both from 1: columns follow each other to the right
// (to the left when mirrored), rows downwards, gap mm apart. Computed in 32 bits and not clamped,
// so that every tile sits at its true place however far across the page it lies.
SheetOrigin TileOrigin(SheetOrigin sheet, int i, int j, int boardWidth, int boardHeight,
                       double gapMm);

// The drill plan's label: the hole diameter 2r in millimetres, up to 8 significant digits and
// no trailing zeros ("0.8", "1", "1.25"), at most 10 characters.
std::string DrillLabel(int holeRadius, char decimalSeparator = '.');

// Draws all tiles.
void DrawSheet(Canvas& c, SheetWindow& window, const ElementList& elements, int boardWidth,
               int boardHeight, const PrintSettings& p, SheetOrigin origin);

}  // namespace kuprova
