// The 49-byte element block shared by layout and macro files, and little-endian helpers.
#pragma once

#include <cstdint>

#include "core/document/element.h"

namespace kuprova {

inline constexpr std::size_t kElementBlockSize = 49;

inline std::int16_t GetI16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t GetU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void PutI16(std::uint8_t* p, int v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void EncodeElementBlock(const Element& e, std::uint8_t* block);
// Fills the stored fields of e; lists and in-memory fields are left alone.
void DecodeElementBlock(const std::uint8_t* block, Element& e);

}  // namespace kuprova
