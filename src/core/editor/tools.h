// Tool switching, the current drawing parameters and how they follow the selection.
#pragma once

#include <cstdint>
#include <optional>

#include "core/document/document.h"
#include "core/editor/editor_state.h"
#include "core/view/geometry.h"

namespace kuprova {

// Switches to a tool: sets it, clears the gesture flag and, for every tool but the pointer,
// deselects everything (the pointer keeps the selection so it can act on it).
void SelectTool(EditorState& state, Document& doc, Tool tool);

// The pad size spin edits show diameters; the state keeps radii, halved and rounded.
inline std::int16_t RadiusFromDiameter(int diameter) {
  return static_cast<std::int16_t>(Round(diameter / 2.0));
}

// What one drawing parameter looks like across the selected elements.
struct SharedValue {
  enum State : std::uint8_t { kNone, kCommon, kMixed };
  State state = kNone;
  int value = 0;

  void Add(int v);
};

struct SelectionParameters {
  SharedValue width;        // tracks, lines and areas
  SharedValue outerRadius;  // pads and rings
  SharedValue innerRadius;  // pads and rings
  SharedValue shape;        // pads only
};

// Collects the parameters the selected elements share; texts contribute nothing.
SelectionParameters CollectSelectionParameters(const ElementList& elements);

// What taking over the selection shows in the tool panel. An empty value leaves its spin edit
// alone (the selection disagrees); a parameter no selected element has is shown again as it is.
struct TakeOverPlan {
  std::optional<int> trackWidth;     // logical units
  std::optional<int> outerDiameter;  // logical units
  std::optional<int> innerDiameter;  // logical units
  // Pads of different shapes: the pad button loses its glyph and the current shape stays.
  bool blankShapeGlyph = false;
  int padShape = kDefaultPadShape;
};

TakeOverPlan PlanTakeOver(const EditorState& state, const ElementList& elements);

}  // namespace kuprova
