/*
 * Switches tools and derives what the tool panel shows from the selected elements.
 * CollectSelectionParameters folds each selected element's width, radii or pad shape into a
 * SharedValue, and PlanTakeOver turns those into panel values, doubling radii into diameters and
 * falling back to the current state where nothing selected has the parameter.
 */
#include "core/editor/tools.h"

namespace kuprova {

void SelectTool(EditorState& state, Document& doc, Tool tool) {
  state.tool = tool;
  state.gesture = false;
  if (tool != Tool::kPointer) doc.DeselectAll();
}

// Once kMixed the state stays mixed; repeating the common value keeps kCommon.
void SharedValue::Add(int v) {
  if (state == kNone) {
    state = kCommon;
    value = v;
  } else if (state == kCommon && value != v) {
    state = kMixed;
  }
}

SelectionParameters CollectSelectionParameters(const ElementList& elements) {
  SelectionParameters p;
  for (const Element& e : elements) {
    if (!e.selected) continue;
    switch (e.kind) {
      case kTrack:
      case kLine:
      case kArea:
        p.width.Add(e.width);
        break;
      case kPad:
        p.outerRadius.Add(e.x2);
        p.innerRadius.Add(e.y2);
        p.shape.Add(e.shape);
        break;
      case kRing:
        p.outerRadius.Add(e.x2);
        p.innerRadius.Add(e.y2);
        break;
      default:
        break;
    }
  }
  return p;
}

TakeOverPlan PlanTakeOver(const EditorState& state, const ElementList& elements) {
  const SelectionParameters p = CollectSelectionParameters(elements);
  TakeOverPlan plan;
  if (p.width.state != SharedValue::kMixed)
    plan.trackWidth = p.width.state == SharedValue::kCommon ? p.width.value : state.trackWidth;
  if (p.outerRadius.state != SharedValue::kMixed)
    plan.outerDiameter = 2 * (p.outerRadius.state == SharedValue::kCommon ? p.outerRadius.value
                                                                          : state.padOuterRadius);
  if (p.innerRadius.state != SharedValue::kMixed)
    plan.innerDiameter = 2 * (p.innerRadius.state == SharedValue::kCommon ? p.innerRadius.value
                                                                          : state.padInnerRadius);
  // The current shape stays unless every selected pad has the same one.
  plan.padShape = state.padShape;
  if (p.shape.state == SharedValue::kMixed)
    plan.blankShapeGlyph = true;
  else if (p.shape.state == SharedValue::kCommon)
    plan.padShape = p.shape.value;
  return plan;
}

}  // namespace kuprova
