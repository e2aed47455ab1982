// Making, copying, selecting, grouping and moving elements.
#pragma once

#include <span>
#include <string_view>

#include "core/document/element.h"
#include "core/view/geometry.h"

namespace kuprova {

// Told which elements need repainting; the drawing area implements it, tests may record calls.
class Invalidator {
 public:
  virtual ~Invalidator() = default;
  virtual void InvalidateElement(const Element& e) = 0;
};

// No tool makes lines; they come from files (and from the example generator).
Element NewLine(Vertex from, Vertex to, int width, int layer);
Element NewTrack(int width, int layer);
Element NewArea(int width, int layer);
Element NewPad(Vertex centre, int outerRadius, int holeRadius, int layer, int shape);
Element NewRing(Vertex centre, int outerRadius, int innerRadius, int layer, int shape);
Element NewText(Vertex point, std::string_view text, int layer, Vertex corner, int fontHeight,
                int rotation);

void AppendVertex(Element& e, Vertex v);
void AppendGroupId(Element& e, std::int16_t id);

// Deep copy. An area copy is marked filled; the copy always has a group list.
Element CopyElement(const Element& source);

// Sets or clears the selection of one element and of its whole outermost group.
void SelectWithGroup(ElementList& list, std::size_t index, bool flag, Invalidator* inv = nullptr);
// SelectWithGroup for each index in turn (a rubber band takes thousands at once).
void SelectWithGroups(ElementList& list, std::span<const std::size_t> indices, bool flag,
                      Invalidator* inv = nullptr);
void DeselectAll(ElementList& list, Invalidator* inv = nullptr);

// Removes every selected element. The caller takes the undo snapshot first.
void RemoveSelected(ElementList& list, Invalidator* inv = nullptr);

// Union of the boxes of the selected elements; r stays as given when nothing is selected.
void SelectionBounds(const ElementList& list, Rect& r);

// 1 + the largest outermost group id in use, or 1.
int NextGroupId(const ElementList& list);
void GroupSelection(ElementList& list);
void UngroupSelection(ElementList& list);
// Renumbers the group ids in use to 1, 2, 3 ... keeping their order.
void CompactGroupIds(ElementList& list);
// Removes tracks and areas with fewer than two vertices.
void DropDegenerate(ElementList& list);
// Moves an element; additions wrap around in 16 bits.
void OffsetElement(Element& e, int dx, int dy);

}  // namespace kuprova
