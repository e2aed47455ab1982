// Which layers the user sees and which one is active; the editor window owns one and hands it to
// painting and picking.
#pragma once

#include <array>

namespace kuprova {

struct LayerView {
  int activeLayer = 1;
  // Indexed by layer 1..4; index 0 is unused.
  std::array<bool, 5> visible{true, true, true, true, true};

  // Layers 1..4 by their check box; 5 and 6 (macro layers without a side) always.
  bool IsVisible(int layer) const {
    if (layer >= 1 && layer <= 4) return visible[layer];
    return layer == 5 || layer == 6;
  }
  // Side 1 when the active layer is 1 or 2, side 2 otherwise.
  bool OnActiveSide(int layer) const { return (activeLayer <= 2) == (layer <= 2); }
  // May be picked or selected: visible and on the active side.
  bool Eligible(int layer) const { return IsVisible(layer) && OnActiveSide(layer); }
};

}  // namespace kuprova
