/*
 * Builds elements of each kind, copies them, and changes selection, grouping and position over an
 * ElementList. Group membership is read from each element's groups list, whose last id is the
 * outermost group: selecting works on whole outermost groups, grouping appends a new outermost id
 * and ungrouping pops it. Functions that change what is shown report each changed element to an
 * optional Invalidator, before erasing where elements are removed.
 */
#include "core/document/element_ops.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/view/bounds.h"

namespace kuprova {

namespace {

// Tracks and areas start without coordinates; their points come later through AppendVertex,
// bounded by the list capacity.
Element NewListElement(int kind, int width, int layer) {
  Element e;
  e.kind = static_cast<std::uint8_t>(kind);
  e.width = static_cast<std::int16_t>(width);
  e.layer = static_cast<std::uint8_t>(layer);
  e.selected = 0;
  return e;
}

// For pads and rings x2 and y2 hold the outer and inner radius, not a second point, which is why
// OffsetElement moves only x1 and y1 for them.
Element NewRound(int kind, Vertex centre, int outer, int inner, int layer, int shape) {
  Element e;
  e.kind = static_cast<std::uint8_t>(kind);
  e.x1 = centre.x;
  e.y1 = centre.y;
  e.x2 = static_cast<std::int16_t>(outer);
  e.y2 = static_cast<std::int16_t>(inner);
  e.layer = static_cast<std::uint8_t>(layer);
  e.shape = static_cast<std::uint8_t>(shape);
  return e;
}

void Invalidate(Invalidator* inv, const Element& e) {
  if (inv) inv->InvalidateElement(e);
}

}  // namespace

Element NewLine(Vertex from, Vertex to, int width, int layer) {
  Element e = NewListElement(kLine, width, layer);
  e.x1 = from.x;
  e.y1 = from.y;
  e.x2 = to.x;
  e.y2 = to.y;
  return e;
}

Element NewTrack(int width, int layer) {
  return NewListElement(kTrack, width, layer);
}

Element NewArea(int width, int layer) {
  Element e = NewListElement(kArea, width, layer);
  e.filled = 1;
  return e;
}

Element NewPad(Vertex centre, int outerRadius, int holeRadius, int layer, int shape) {
  return NewRound(kPad, centre, outerRadius, holeRadius, layer, shape);
}

Element NewRing(Vertex centre, int outerRadius, int innerRadius, int layer, int shape) {
  return NewRound(kRing, centre, outerRadius, innerRadius, layer, shape);
}

Element NewText(Vertex point, std::string_view text, int layer, Vertex corner, int fontHeight,
                int rotation) {
  Element e;
  e.kind = kText;
  e.x1 = point.x;
  e.y1 = point.y;
  e.x2 = corner.x;
  e.y2 = corner.y;
  e.SetText(text);
  e.layer = static_cast<std::uint8_t>(layer);
  e.width = static_cast<std::int16_t>(fontHeight);
  e.rotation = static_cast<std::int16_t>(rotation);
  return e;
}

void AppendVertex(Element& e, Vertex v) {
  AppendChecked(e.vertices, v);
}

void AppendGroupId(Element& e, std::int16_t id) {
  AppendChecked(e.groups, id);
}

// Vertices of a kind without a vertex list are dropped, so a copy never carries stray points.
Element CopyElement(const Element& source) {
  Element copy = source;
  if (copy.kind == kArea) copy.filled = 1;
  if (!copy.HasVertexList()) copy.vertices.clear();
  copy.hasGroupList = true;
  return copy;
}

void SelectWithGroup(ElementList& list, std::size_t index, bool flag, Invalidator* inv) {
  Element& e = list[index];
  const std::uint8_t value = flag ? 1 : 0;
  // An element already in the wanted state returns here without touching its group.
  if (e.selected == value) return;
  e.selected = value;
  Invalidate(inv, e);
  if (!e.IsGrouped()) return;
  const int g = e.OutermostGroup();
  for (Element& other : list) {
    if (other.OutermostGroup() != g || other.selected == value) continue;
    other.selected = value;
    Invalidate(inv, other);
  }
}

void SelectWithGroups(ElementList& list, std::span<const std::size_t> indices, bool flag,
                      Invalidator* inv) {
  const std::uint8_t value = flag ? 1 : 0;
  // The members of each outermost group, found in one walk instead of one walk per group.
  std::unordered_map<int, std::vector<std::size_t>> members;
  // The member index is built only when the first grouped element changes, so a band over
  // ungrouped elements never walks the list; selecting does not alter groups, so one index serves
  // every later index.
  bool indexed = false;
  for (std::size_t index : indices) {
    Element& e = list[index];
    if (e.selected == value) continue;
    e.selected = value;
    Invalidate(inv, e);
    if (!e.IsGrouped()) continue;
    if (!indexed) {
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].IsGrouped()) members[list[i].OutermostGroup()].push_back(i);
      indexed = true;
    }
    for (std::size_t i : members[e.OutermostGroup()]) {
      Element& other = list[i];
      if (other.selected == value) continue;
      other.selected = value;
      Invalidate(inv, other);
    }
  }
}

void DeselectAll(ElementList& list, Invalidator* inv) {
  // Deselecting every element with its group leaves every element deselected, and those that
  // were selected are the ones that change: one walk does it however many groups there are.
  for (Element& e : list) {
    if (e.selected == 0) continue;
    e.selected = 0;
    Invalidate(inv, e);
  }
}

void RemoveSelected(ElementList& list, Invalidator* inv) {
  for (const Element& e : list)
    if (e.selected) Invalidate(inv, e);
  // Invalidation runs first, since after erase_if the removed elements no longer exist to be
  // reported.
  std::erase_if(list, [](const Element& e) { return e.selected != 0; });
}

void SelectionBounds(const ElementList& list, Rect& r) {
  // The first selected box replaces r outright and later ones widen it.
  bool first = true;
  for (const Element& e : list) {
    if (!e.selected) continue;
    const Rect b = ElementBounds(e);
    r = first ? b : UnionRect(r, b);
    first = false;
  }
}

int NextGroupId(const ElementList& list) {
  int next = 1;
  for (const Element& e : list)
    if (e.IsGrouped() && e.OutermostGroup() >= next) next = e.OutermostGroup() + 1;
  return next;
}

void GroupSelection(ElementList& list) {
  bool any = false, mixed = false;
  int ref = -1;
  for (const Element& e : list) {
    if (!e.selected) continue;
    const int outer = e.OutermostGroup();
    if (!any) {
      ref = outer;
      any = true;
    } else if (outer != ref || outer == -1) {
      mixed = true;
    }
  }
  if (!mixed) return;
  const auto g = static_cast<std::int16_t>(NextGroupId(list));
  for (Element& e : list)
    if (e.selected) AppendGroupId(e, g);
}

void UngroupSelection(ElementList& list) {
  // Only the outermost id goes, so nested groups come apart one level at a time.
  for (Element& e : list)
    if (e.selected && !e.groups.empty()) e.groups.pop_back();
}

void CompactGroupIds(ElementList& list) {
  std::vector<std::int16_t> used;
  for (const Element& e : list) used.insert(used.end(), e.groups.begin(), e.groups.end());
  if (used.empty()) return;
  // Example: ids 3, 7, 7, 9 leave the sorted distinct list 3, 7, 9 and become 1, 2, 2, 3.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  // Ids are renumbered by rank, which lowers every id by the count of unused ids below it.
  for (Element& e : list)
    for (std::int16_t& id : e.groups)
      id = static_cast<std::int16_t>(std::lower_bound(used.begin(), used.end(), id) - used.begin() +
                                     1);
}

void DropDegenerate(ElementList& list) {
  std::erase_if(list, [](const Element& e) { return e.HasVertexList() && e.vertices.size() < 2; });
}

void OffsetElement(Element& e, int dx, int dy) {
  switch (e.kind) {
    case kLine:
    case kText:
      e.x2 = static_cast<std::int16_t>(e.x2 + dx);
      e.y2 = static_cast<std::int16_t>(e.y2 + dy);
      // Lines and texts move their second point too (the text corner), then share the x1, y1 step
      // with pads and rings.
      [[fallthrough]];
    case kPad:
    case kRing:
      e.x1 = static_cast<std::int16_t>(e.x1 + dx);
      e.y1 = static_cast<std::int16_t>(e.y1 + dy);
      break;
    case kTrack:
    case kArea:
      for (Vertex& v : e.vertices) {
        v.x = static_cast<std::int16_t>(v.x + dx);
        v.y = static_cast<std::int16_t>(v.y + dy);
      }
      break;
    default:
      break;
  }
}

}  // namespace kuprova
