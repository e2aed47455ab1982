/*
 * Implements copy, cut, paste and duplicate of the selected elements through doc.clipboard, plus
 * the clipboard's byte form. That form is a 6-byte header (magic plus version, then a 16-bit
 * count) followed by element records. Paste shifts the stored clipboard elements themselves by one
 * grid step each time, so repeated pastes cascade diagonally.
 */
#include "core/document/clipboard.h"

#include "core/document/element_codec.h"
#include "core/document/layout_file.h"

namespace kuprova {

namespace {

// One step of the 0.1-inch grid: each paste moves the clipboard's elements by it.
constexpr int kPasteStep = 254;

}  // namespace

// Replaces the clipboard; with nothing selected, the clipboard ends up empty.
void CopySelection(Document& doc) {
  doc.clipboard.clear();
  for (const Element& e : doc.elements)
    if (e.selected) doc.clipboard.push_back(CopyElement(e));
}

void CutSelection(Document& doc) {
  CopySelection(doc);
  doc.DeleteSelected();
}

// Pasted group ids are shifted by NextGroupId so they never join existing groups. Layers move to
// the active side: with active layer 1, an element on layer 4 lands on 2.
std::size_t Paste(Document& doc, int activeLayer) {
  // A list that cannot take the whole clipboard refuses it before anything changes.
  if (doc.elements.size() + doc.clipboard.size() > kListCapacity) throw ListCapacityError();
  doc.TakeUndoSnapshot();
  const int g = NextGroupId(doc.elements);
  doc.DeselectAll();
  std::size_t pasted = 0;
  for (Element& c : doc.clipboard) {
    // The offset is applied to the clipboard copy, so it accumulates: a second paste sits two
    // steps away from the original.
    OffsetElement(c, kPasteStep, -kPasteStep);
    Element e = CopyElement(c);
    e.selected = 1;
    e.oldGroupNumber = 0;
    for (std::int16_t& id : e.groups) id = static_cast<std::int16_t>(id + g);
    if (activeLayer < 3 && e.layer > 2) e.layer = static_cast<std::uint8_t>(e.layer - 2);
    if (activeLayer > 2 && e.layer < 3) e.layer = static_cast<std::uint8_t>(e.layer + 2);
    doc.elements.push_back(std::move(e));
    ++pasted;
  }
  GroupSelection(doc.elements);
  // The undo snapshot is taken even for an empty clipboard, but the document is marked changed
  // only if something was pasted.
  if (pasted > 0) doc.MarkChanged();
  return pasted;
}

// Overwrites whatever the clipboard held before.
std::size_t Duplicate(Document& doc, int activeLayer) {
  CopySelection(doc);
  return Paste(doc, activeLayer);
}

std::vector<std::uint8_t> EncodeClipboard(const ElementList& elements) {
  std::size_t size = 6;
  for (const Element& e : elements) size += ElementRecordSize(e);
  std::vector<std::uint8_t> out(size);
  std::uint8_t* p = out.data();
  PutU32(p, kLayoutMagic + kLayoutWriteVersion);
  PutI16(p + 4, static_cast<int>(elements.size()));
  p += 6;
  for (const Element& e : elements) p = EncodeElementRecord(e, p);
  return out;
}

void DecodeClipboard(const std::uint8_t* data, std::size_t size, ElementList& out) {
  MemorySource src(data, size);
  std::uint8_t head[6];
  if (!src.Read(head, sizeof head)) throw LayoutFormatError(msg::kClipboardShort);
  const std::uint32_t header = GetU32(head);
  // The low byte of the header holds the version, and the upper 24 bits must equal the magic.
  if ((header & 0xFFFFFF00u) != kLayoutMagic) throw LayoutFormatError(msg::kClipboardOtherKind);
  ElementList read;
  ParseElementRecords(src, GetI16(head + 4), LayoutVersion(header), RecordRules::kMacro, read);
  // out is replaced only after every record has parsed, so a failed decode leaves it unchanged.
  for (Element& e : read) e.hasGroupList = true;
  out = std::move(read);
}

}  // namespace kuprova
