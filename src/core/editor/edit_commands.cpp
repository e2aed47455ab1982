/*
 * Implements the geometric commands on the selection and the vertex-menu edits. Each selection
 * command takes an undo snapshot and finds a pivot from the first selected element. It then
 * changes every selected element by kind: lines and texts through their two end points, pads and
 * rings by moving them rigidly with OffsetElement, and tracks and areas vertex by vertex. Each
 * change is wrapped in invalidations, so both the old and the new extent are redrawn. All
 * arithmetic is done in int and narrowed back to the 16-bit coordinates.
 */
#include "core/editor/edit_commands.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/view/view_transform.h"

namespace kuprova {

namespace {

// Narrows int arithmetic back to the stored 16-bit coordinate type.
std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

// With no invalidator attached, nothing is redrawn and the edit still happens.
void Invalidate(Document& doc, const Element& e) {
  if (doc.invalidator) doc.invalidator->InvalidateElement(e);
}

Vertex FirstPoint(const Element& e) {
  // A track or area with no vertices yields a default Vertex rather than reading past the list.
  if (e.HasVertexList()) return e.vertices.empty() ? Vertex{} : e.vertices.front();
  return {e.x1, e.y1};
}

// After rotating or mirroring a line its first point is the left end, or the upper end of a
// vertical line.
void OrderLineEnds(Element& e) {
  // Example: (10,5)-(3,8) becomes (3,8)-(10,5). The vertical line (4,0)-(4,7) becomes (4,7)-(4,0),
  // because y grows upward.
  if (e.x2 < e.x1 || (e.x2 == e.x1 && e.y2 > e.y1)) {
    std::swap(e.x1, e.x2);
    std::swap(e.y1, e.y2);
  }
}

// Runs f on every selected element in list order between two invalidations.
template <typename F>
void ForEachSelected(Document& doc, F f) {
  // Every selected element is marked changed, even one that the kind switch leaves untouched.
  for (Element& e : doc.elements) {
    if (!e.selected) continue;
    Invalidate(doc, e);
    f(e);
    Invalidate(doc, e);
    doc.MarkChanged();
  }
}

}  // namespace

// Only the first selected element in list order counts. On false, pivot is left as it was.
bool SelectionPivot(const ElementList& elements, Vertex& pivot) {
  for (const Element& e : elements) {
    if (!e.selected) continue;
    pivot = FirstPoint(e);
    return true;
  }
  return false;
}

void RotateSelection(Document& doc) {
  // The snapshot comes before the selection check, so a rotation with nothing selected still
  // records one.
  doc.TakeUndoSnapshot();
  Vertex c;
  if (!SelectionPivot(doc.elements, c)) return;
  // (x,y) goes to (cx + (y - cy), cy - (x - cx)). With the pivot at (0,0), (10,0) goes to (0,-10)
  // and (0,10) goes to (10,0): clockwise with y upward.
  auto turn = [c](int x, int y) { return Vertex{I16(c.x + (y - c.y)), I16(c.y - (x - c.x))}; };
  ForEachSelected(doc, [&](Element& e) {
    switch (e.kind) {
      case kLine:
      case kText: {
        const Vertex a = turn(e.x1, e.y1), b = turn(e.x2, e.y2);
        e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
        if (e.kind == kLine) {
          OrderLineEnds(e);
        } else {
          // The angle steps through 0, 90, 180, 270 and back to 0.
          e.rotation = I16(e.rotation + 90 == 360 ? 0 : e.rotation + 90);
        }
        break;
      }
      case kPad:
      case kRing: {
        const Vertex m = turn(e.x1, e.y1);
        // The pad moves so that its first point lands on the turned point; its geometry around
        // that point is left to the shape change below.
        OffsetElement(e, m.x - e.x1, m.y - e.y1);
        if (e.kind == kPad && e.shape >= 4 && e.shape <= 9)
          e.shape = e.shape <= 6 ? e.shape + 3 : e.shape - 3;
        break;
      }
      case kArea:
      case kTrack:
        for (Vertex& v : e.vertices) v = turn(v.x, v.y);
        break;
      default:
        break;
    }
  });
}

namespace {

// Mirrors the selection about the line through the pivot: vertical line when `horizontal`.
void MirrorSelection(Document& doc, bool horizontal) {
  doc.TakeUndoSnapshot();
  Vertex pivot;
  if (!SelectionPivot(doc.elements, pivot)) return;
  // m is the axis coordinate: the pivot's x for a horizontal mirror, its y for a vertical one.
  const int m = horizontal ? pivot.x : pivot.y;
  // The coordinate that mirrors, chosen once so one body serves both directions.
  auto c1 = [horizontal](Element& e) -> std::int16_t& { return horizontal ? e.x1 : e.y1; };
  auto c2 = [horizontal](Element& e) -> std::int16_t& { return horizontal ? e.x2 : e.y2; };
  ForEachSelected(doc, [&](Element& e) {
    switch (e.kind) {
      case kLine:
        // Reflection is 2m - c: with m = 100, x = 130 becomes 70.
        c1(e) = I16(2 * m - c1(e));
        c2(e) = I16(2 * m - c2(e));
        OrderLineEnds(e);
        break;
      case kText: {
        // The ends are reflected and exchanged, so the first coordinate stays on the same side.
        // With m = 100, x1 = 80 and x2 = 140 become x1 = 60 and x2 = 120.
        const int first = c1(e), second = c2(e);
        c1(e) = I16(2 * m - second);
        c2(e) = I16(2 * m - first);
        break;
      }
      case kArea:
      case kTrack:
        for (Vertex& v : e.vertices) {
          std::int16_t& c = horizontal ? v.x : v.y;
          c = I16(2 * m - c);
        }
        break;
      case kPad:
      case kRing: {
        // The pad moves by twice its distance to the axis and is not reflected itself. With m =
        // 100 and x1 = 130, d = -60 and x1 ends at 70.
        const int d = 2 * (m - c1(e));
        OffsetElement(e, horizontal ? d : 0, horizontal ? 0 : d);
        break;
      }
      default:
        break;
    }
  });
}

}  // namespace

void MirrorSelectionHorizontally(Document& doc) {
  MirrorSelection(doc, true);
}

void MirrorSelectionVertically(Document& doc) {
  MirrorSelection(doc, false);
}

// A first walk sets alignMark to the selection on every element. The second walk snaps each marked
// element and clears its mark, so no element moves twice.
void AlignSelectionToGrid(Document& doc, double gridStep) {
  doc.TakeUndoSnapshot();
  for (Element& e : doc.elements) {
    // The mark is a stored byte: clearing one that a file brought along is a change too.
    if (e.selected || e.alignMark) doc.MarkChanged();
    e.alignMark = e.selected;
  }
  // Gives the offset that carries p onto its snapped point.
  auto snapOffset = [gridStep](Vertex p) {
    const Vertex s = SnapToGrid(p, gridStep);
    return Vertex{I16(s.x - p.x), I16(s.y - p.y)};
  };
  // The marked members of each outermost group in list order, found in one walk rather than one
  // walk per group.
  std::unordered_map<int, std::vector<std::size_t>> members;
  // The group index is built only when the first grouped marked element is met, so a selection
  // without groups never pays for it.
  bool indexed = false;
  for (Element& e : doc.elements) {
    if (!e.alignMark) continue;
    if (e.IsGrouped()) {
      if (!indexed) {
        for (std::size_t i = 0; i < doc.elements.size(); ++i)
          if (doc.elements[i].alignMark && doc.elements[i].IsGrouped())
            members[doc.elements[i].OutermostGroup()].push_back(i);
        indexed = true;
      }
      // The offset comes from the first marked member in list order, and every marked member of
      // that outermost group moves by it, keeping their relative places. Clearing each mark makes
      // the outer walk skip the rest of the group.
      const Vertex d = snapOffset(FirstPoint(e));
      for (std::size_t i : members[e.OutermostGroup()]) {
        Element& member = doc.elements[i];
        if (!member.alignMark) continue;
        Invalidate(doc, member);
        OffsetElement(member, d.x, d.y);
        Invalidate(doc, member);
        member.alignMark = 0;
      }
      continue;
    }
    Invalidate(doc, e);
    // A line's two ends snap independently, so its length and direction may change. Every other
    // kind moves rigidly by the offset of its first point.
    if (e.kind == kLine) {
      const Vertex a = SnapToGrid({e.x1, e.y1}, gridStep), b = SnapToGrid({e.x2, e.y2}, gridStep);
      e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
    } else {
      const Vertex d = snapOffset(FirstPoint(e));
      OffsetElement(e, d.x, d.y);
    }
    Invalidate(doc, e);
    e.alignMark = 0;
  }
}

void RemoveVertex(Document& doc, std::size_t element, std::size_t index) {
  // An out-of-range element or index, or an element of two or fewer vertices, leaves the document
  // untouched.
  if (element >= doc.elements.size()) return;
  Element& e = doc.elements[element];
  if (e.vertices.size() <= 2 || index >= e.vertices.size()) return;
  Invalidate(doc, e);
  e.vertices.erase(e.vertices.begin() + static_cast<std::ptrdiff_t>(index));
  Invalidate(doc, e);
  doc.MarkChanged();
}

void InsertVertex(Document& doc, std::size_t element, std::size_t index, double gridStep) {
  if (element >= doc.elements.size()) return;
  Element& e = doc.elements[element];
  if (index >= e.vertices.size()) return;
  // A full vertex list throws before anything is changed or invalidated.
  if (e.vertices.size() >= kListCapacity) throw ListCapacityError();
  Invalidate(doc, e);
  const Vertex v = e.vertices[index];
  Vertex n;
  if (index > 0) {
    const Vertex u = e.vertices[index - 1];
    // Integer division truncates toward zero: u = (0,0) and v = (255,-3) give (127,-1).
    n = {I16((u.x + v.x) / 2), I16((u.y + v.y) / 2)};
  } else {
    // 254 units is one 2.54 mm grid step. Subtracting from x goes left and adding to y goes up,
    // since y grows upward.
    n = {I16(v.x - 254), I16(v.y + 254)};
  }
  // Inserting at `index` puts the new point before the vertex that was there, which then moves to
  // index + 1.
  e.vertices.insert(e.vertices.begin() + static_cast<std::ptrdiff_t>(index),
                    SnapToGrid(n, gridStep));
  Invalidate(doc, e);
  doc.MarkChanged();
}

}  // namespace kuprova
