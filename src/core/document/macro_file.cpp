/*
 * Reads, writes, saves and drops macros. ParseMacro checks the header's magic and version and
 * hands the record count to ParseElementRecords under the macro rules, and EncodeMacro writes the
 * current version. Saving runs WriteMacro, MacroRecords and MacroReferencePoint: the members of
 * the active side are moved so that the reference point lands on the origin and are put on
 * side-neutral layers. ReadMacro fills the document's buffer, which DropMacro copies back onto the
 * active side at an offset. UnionBox serves both the reference point and the preview, with its
 * predicate deciding which elements count.
 */
#include "core/document/macro_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/document/element_codec.h"
#include "core/view/bounds.h"
#include "core/view/view_transform.h"

namespace kuprova {

namespace {

// 16 bytes hold the ten characters of "0x" and eight digits plus the terminator.
std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

// Upper left corner (smallest x, largest y) of the union of the elements' boxes; the origin
// when none of them has a box.
bool UnionBox(const ElementList& list, bool (*take)(const Element&, const void*), const void* arg,
              Rect& box) {
  // box is written only once a taken element with bounds is found; on false it keeps what the
  // caller passed.
  bool any = false;
  for (const Element& e : list) {
    if (!take(e, arg) || !HasBounds(e)) continue;
    Rect b = ElementBounds(e);
    NormaliseRect(b);
    box = any ? UnionRect(box, b) : b;
    any = true;
  }
  return any;
}

// The arguments of IsMacroMember, passed through UnionBox's untyped pointer.
struct MemberArgs {
  int activeLayer;
  bool selectedOnly;
};

bool TakeMember(const Element& e, const void* arg) {
  const auto* a = static_cast<const MemberArgs*>(arg);
  return IsMacroMember(e, a->activeLayer, a->selectedOnly);
}

bool TakeAll(const Element&, const void*) {
  return true;
}

}  // namespace

int ParseMacro(ByteSource& src, ElementList& out) {
  std::uint8_t head[kMacroHeaderSize];
  if (!src.Read(head, sizeof head)) throw LayoutFormatError(msg::kMacroTooShort);
  const std::uint32_t header = GetU32(head);
  const int version = LayoutVersion(header);
  if ((header & 0xFFFFFF00u) != kLayoutMagic)
    throw LayoutFormatError(msg::Fill(msg::kNotMacro, {Hex(header)}));
  if (version < 1 || version > 3)
    throw LayoutFormatError(msg::Fill(msg::kMacroVersion, {std::to_string(version)}));
  // A negative count at bytes 4–5 is rejected inside ParseElementRecords.
  ParseElementRecords(src, GetI16(head + 4), version, RecordRules::kMacro, out);
  return version;
}

std::vector<std::uint8_t> EncodeMacro(const ElementList& elements) {
  std::size_t size = kMacroHeaderSize;
  for (const Element& e : elements) size += ElementRecordSize(e);
  std::vector<std::uint8_t> out(size);
  std::uint8_t* p = out.data();
  PutU32(p, kLayoutMagic + kMacroWriteVersion);
  PutI16(p + 4, static_cast<int>(elements.size()));
  p += kMacroHeaderSize;
  for (const Element& e : elements) p = EncodeElementRecord(e, p);
  return out;
}

int ReadMacro(const std::string& path, ElementList& buffer) {
  // Cleared first, so a read replaces the buffer rather than appending to it.
  buffer.clear();
  FileSource src(path);
  int version;
  try {
    version = ParseMacro(src, buffer);
  } catch (const LayoutFormatError& e) {
    buffer.clear();
    // A failing read also ends as truncation; the system's reason is reported instead when the
    // source holds one.
    if (src.error())
      throw FileError(path, msg::Fill(msg::kCannotRead, {SystemMessage(src.error())}));
    throw FileError(path, e.what());
  } catch (const std::bad_alloc&) {
    buffer.clear();
    throw FileError(path, msg::kMacroNoMemory);
  }
  DropDegenerate(buffer);
  return version;
}

bool IsMacroMember(const Element& e, int activeLayer, bool selectedOnly) {
  if (selectedOnly && !e.selected) return false;
  return SideOf(e.layer) == SideOf(activeLayer);
}

Vertex MacroReferencePoint(const ElementList& list, int activeLayer, bool selectedOnly,
                           double gridStep) {
  bool found = false;
  Vertex r;
  for (const Element& e : list) {
    if (e.kind != kPad || !IsMacroMember(e, activeLayer, selectedOnly)) continue;
    // Example: pads at (10,50), (5,40), (5,60) give (10,50), keep it (40 is below 50), then
    // (5,60).
    if (!found || (e.x1 <= r.x && e.y1 >= r.y)) r = {e.x1, e.y1};
    found = true;
  }
  // A pad centre is returned as it is; only the box corner below is snapped to the grid.
  if (found) return r;
  const MemberArgs args{activeLayer, selectedOnly};
  Rect box;
  if (!UnionBox(list, TakeMember, &args, box)) return SnapToGrid(Vertex{}, gridStep);
  return SnapToGrid(Vertex{box.left, box.bottom}, gridStep);
}

ElementList MacroRecords(const ElementList& list, int activeLayer, bool selectedOnly,
                         double gridStep, Vertex* reference) {
  // Computed with the same member test as the loop, so it comes from exactly the stored elements.
  const Vertex r = MacroReferencePoint(list, activeLayer, selectedOnly, gridStep);
  if (reference) *reference = r;
  ElementList out;
  for (const Element& e : list) {
    if (!IsMacroMember(e, activeLayer, selectedOnly)) continue;
    Element copy = CopyElement(e);
    OffsetElement(copy, -r.x, -r.y);
    // Both copper layers become one neutral copper layer and both print layers one neutral print
    // layer; other layers stay.
    if (copy.layer == kCopper1 || copy.layer == kCopper2) copy.layer = kCopperNoSide;
    if (copy.layer == kPrint1 || copy.layer == kPrint2) copy.layer = kPrintNoSide;
    copy.selected = 0;
    out.push_back(std::move(copy));
  }
  return out;
}

std::size_t WriteMacro(const std::string& path, Document& doc, int activeLayer, bool selectedOnly,
                       double gridStep) {
  // Changes the document's own list, before the members are chosen.
  DropDegenerate(doc.elements);
  const ElementList records = MacroRecords(doc.elements, activeLayer, selectedOnly, gridStep);
  const std::vector<std::uint8_t> bytes = EncodeMacro(records);
  AtomicFile file(path);
  file.Write(bytes.data(), bytes.size());
  file.Commit();
  return records.size();
}

MacroSaveCheck CheckMacroSave(const ElementList& list, int activeLayer) {
  bool side1 = false, side2 = false;
  MacroSaveCheck check;
  for (const Element& e : list) {
    (e.layer < 3 ? side1 : side2) = true;
    if (e.selected) check.anySelected = true;
  }
  check.activeSideEmpty = !(activeLayer < 3 ? side1 : side2);
  check.bothSides = side1 && side2;
  return check;
}

std::size_t DropMacro(Document& doc, int activeLayer, Vertex offset) {
  // Checked before the undo snapshot, so a refusal leaves the document untouched.
  if (doc.elements.size() + doc.macroBuffer.size() > kListCapacity) throw ListCapacityError();
  doc.TakeUndoSnapshot();
  // Taken before any macro element is added; a stored group id 2 with g 7 becomes 9.
  const int g = NextGroupId(doc.elements);
  doc.DeselectAll();
  const bool side2 = activeLayer > 2;
  for (const Element& m : doc.macroBuffer) {
    Element e = CopyElement(m);
    OffsetElement(e, offset.x, offset.y);
    e.selected = 1;
    // 5 becomes copper and 6 print of the active side. Records a foreign writer left on a sided
    // layer land by the same rule on the active side instead of wrapping to a layer that does
    // not exist.
    if (e.layer >= 1 && e.layer <= 6) {
      const bool copper = e.layer % 2 == 1;
      // Example on side 2: layer 5 goes to 3 and layer 6 to 4.
      e.layer = static_cast<std::uint8_t>((side2 ? 3 : 1) + (copper ? 0 : 1));
    }
    for (std::int16_t& id : e.groups) id = static_cast<std::int16_t>(id + g);
    doc.elements.push_back(std::move(e));
    if (doc.invalidator) doc.invalidator->InvalidateElement(doc.elements.back());
  }
  // Everything else was deselected, so only the dropped elements are selected here.
  GroupSelection(doc.elements);
  // An empty buffer still takes the undo snapshot but leaves the changed flag alone.
  if (!doc.macroBuffer.empty()) doc.MarkChanged();
  return doc.macroBuffer.size();
}

PreviewMapping MacroPreviewMapping(const ElementList& buffer, int previewWidth, int previewHeight) {
  PreviewMapping m;
  Rect b;
  // With no element having bounds, the mapping keeps empty set to true.
  if (!UnionBox(buffer, TakeAll, nullptr, b)) return m;
  m.empty = false;
  const int w = std::abs(b.right - b.left);
  const int h = std::abs(b.bottom - b.top);
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double sx = w > 0 ? std::abs(Round((previewWidth - 10.0) / w * 100)) : kNone;
  const double sy = h > 0 ? std::abs(Round((previewHeight - 10.0) / h * 100)) : kNone;
  double s = std::min(sx, sy);
  // Both are infinite only when the box is a single point.
  if (s == kNone) s = 100;  // a single point
  // A box far larger than the preview still gets a visible scale, and the pen stays finite.
  m.scale = std::max(s, 1.0) / 100;
  // Whole percents are coarse for large macros: 3.6 % rounded up to 4 % cuts a tenth off the
  // right or the bottom. Such a scale gives way to the exact one that fits.
  const double fit = std::min(w > 0 ? (previewWidth - 10.0) / w : kNone,
                              h > 0 ? (previewHeight - 10.0) / h : kNone);
  // Rounding down is kept: preview 110 wide, w 3000 gives 3 % and fit 0.0333, so the scale stays
  // 0.03.
  if (fit > 0 && fit < m.scale) m.scale = fit;
  m.originX = b.left - 10;
  m.originY = b.bottom + 10;
  // About two pixels, in logical units: scale 0.04 gives 50.
  m.penWidth = Round(2.0 / m.scale);
  // Pen 50 gives 200, which is below 254, so the grid is drawn; at scale 0.02 the pen is 100 and
  // it is not.
  m.dotGrid = 254 > 4 * m.penWidth;
  return m;
}

}  // namespace kuprova
