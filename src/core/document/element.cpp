/*
 * Reads and writes an element's text through its fixed 15-byte array, and compares two elements
 * over what a file stores for them plus their vertex and group lists.
 */
#include "core/document/element.h"

#include <algorithm>
#include <cstring>

namespace kuprova {

std::string Element::text() const {
  // textLength comes straight from a file and may exceed 15; a stored 200 yields only 15 bytes.
  const std::size_t n = std::min<std::size_t>(textLength, kMaxTextLength);
  return std::string(reinterpret_cast<const char*>(textBytes.data()), n);
}

void Element::SetText(std::string_view s) {
  const std::size_t n = std::min(s.size(), kMaxTextLength);
  // Bytes past n keep their old values; only textLength marks where the string ends.
  std::memcpy(textBytes.data(), s.data(), n);
  textLength = static_cast<std::uint8_t>(n);
}

bool SameStoredContent(const Element& a, const Element& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.width == b.width && a.selected == b.selected && a.layer == b.layer &&
         a.shape == b.shape && a.textLength == b.textLength && a.textBytes == b.textBytes &&
         a.vertexListRef == b.vertexListRef && a.oldGroupNumber == b.oldGroupNumber &&
         a.alignMark == b.alignMark && a.rotation == b.rotation &&
         a.groupListRef == b.groupListRef && a.reserved == b.reserved && a.vertices == b.vertices &&
         a.groups == b.groups;
}

}  // namespace kuprova
