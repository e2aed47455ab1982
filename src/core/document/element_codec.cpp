/*
 * Converts an element's stored fields to and from the 49-byte file block, 16-bit values
 * little-endian, with encode and decode using the same offsets so that a block read and written
 * again keeps every byte.
 */
#include "core/document/element_codec.h"

#include <algorithm>

namespace kuprova {

// The caller supplies 49 writable bytes, and every one of them is written.
void EncodeElementBlock(const Element& e, std::uint8_t* b) {
  b[0] = e.kind;
  PutI16(b + 1, e.x1);
  PutI16(b + 3, e.y1);
  PutI16(b + 5, e.x2);
  PutI16(b + 7, e.y2);
  PutI16(b + 9, e.width);
  b[11] = e.selected;
  b[12] = e.layer;
  b[13] = e.shape;
  b[14] = e.textLength;
  // All 15 text bytes go out whatever textLength says, keeping whatever follows the string.
  std::copy(e.textBytes.begin(), e.textBytes.end(), b + 15);
  std::copy(e.vertexListRef.begin(), e.vertexListRef.end(), b + 30);
  PutI16(b + 34, e.oldGroupNumber);
  b[36] = e.alignMark;
  PutI16(b + 37, e.rotation);
  std::copy(e.groupListRef.begin(), e.groupListRef.end(), b + 39);
  std::copy(e.reserved.begin(), e.reserved.end(), b + 43);
}

void DecodeElementBlock(const std::uint8_t* b, Element& e) {
  e.kind = b[0];
  e.x1 = GetI16(b + 1);
  e.y1 = GetI16(b + 3);
  e.x2 = GetI16(b + 5);
  e.y2 = GetI16(b + 7);
  e.width = GetI16(b + 9);
  e.selected = b[11];
  e.layer = b[12];
  e.shape = b[13];
  e.textLength = b[14];
  std::copy(b + 15, b + 30, e.textBytes.begin());
  std::copy(b + 30, b + 34, e.vertexListRef.begin());
  e.oldGroupNumber = GetI16(b + 34);
  e.alignMark = b[36];
  e.rotation = GetI16(b + 37);
  std::copy(b + 39, b + 43, e.groupListRef.begin());
  std::copy(b + 43, b + 49, e.reserved.begin());
}

}  // namespace kuprova
