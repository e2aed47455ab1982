// The element record and the lists that hold elements, vertices and group ids.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kuprova {

// Every list of the model holds at most this many entries; the file formats count entries in
// signed 16-bit numbers and the editor has always stopped there.
inline constexpr std::size_t kListCapacity = 16380;

// Longest text string an element stores (bytes in code page 1251).
inline constexpr std::size_t kMaxTextLength = 15;

enum ElementKind : std::uint8_t {
  kLine = 1,
  kPad = 2,
  kText = 3,
  kArea = 4,
  kRing = 5,
  kTrack = 6,
};

// Layers 1..4 are copper and component print of side 1 and side 2; 5 and 6 (no side yet) exist
// only in macro files and the macro buffer.
enum Layer : std::uint8_t {
  kCopper1 = 1,
  kPrint1 = 2,
  kCopper2 = 3,
  kPrint2 = 4,
  kCopperNoSide = 5,
  kPrintNoSide = 6,
};

// Side of a layer: below 3 is side 1, everything else side 2.
inline int SideOf(int layer) {
  return layer < 3 ? 1 : 2;
}

struct Vertex {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// A point or an offset computed beyond the 16 bits of stored coordinates (text extents, the
// origin of the next character), so that long or tall texts do not wrap around.
struct WidePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  constexpr WidePoint() = default;
  constexpr WidePoint(std::int32_t px, std::int32_t py) : x(px), y(py) {}
  constexpr WidePoint(Vertex v) : x(v.x), y(v.y) {}  // NOLINT: every vertex is a wide point
  friend bool operator==(const WidePoint&, const WidePoint&) = default;
};

// The nearest 16-bit coordinate: values beyond the range stop at its ends instead of wrapping.
inline std::int16_t Saturate16(long long v) {
  return static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

class ListCapacityError : public std::length_error {
 public:
  ListCapacityError() : std::length_error("list capacity exceeded (16380 entries)") {}
};

// Appends to a model list, refusing to grow past the list capacity.
template <typename T>
void AppendChecked(std::vector<T>& list, T value) {
  if (list.size() >= kListCapacity) throw ListCapacityError();
  list.push_back(std::move(value));
}

// One drawing object. The fields from `kind` to `reserved` are the stored part, written to files
// as the 49-byte element block; the opaque byte fields keep whatever a file held there so that a
// layout written by another program comes back byte for byte.
struct Element {
  std::uint8_t kind = 0;
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 0;
  std::int16_t y2 = 0;
  std::int16_t width = 0;
  std::uint8_t selected = 0;
  std::uint8_t layer = 0;
  std::uint8_t shape = 0;
  std::uint8_t textLength = 0;  // as stored; text() never reads past 15 bytes
  std::array<std::uint8_t, kMaxTextLength> textBytes{};
  std::array<std::uint8_t, 4> vertexListRef{};
  std::int16_t oldGroupNumber = 0;
  std::uint8_t alignMark = 0;
  std::int16_t rotation = 0;
  std::array<std::uint8_t, 4> groupListRef{};
  std::array<std::uint8_t, 6> reserved{};

  // Tracks and areas only; empty for every other kind.
  std::vector<Vertex> vertices;
  // Innermost first, outermost last.
  std::vector<std::int16_t> groups;
  // Elements read from old macro files have no group list at all; everywhere else it exists,
  // possibly empty.
  bool hasGroupList = true;

  // In memory only.
  std::uint8_t drawLayer = 0;
  std::uint8_t filled = 0;

  bool HasVertexList() const { return kind == kTrack || kind == kArea; }
  bool IsGrouped() const { return !groups.empty(); }
  // Outermost group id, or -1 when the element belongs to no group.
  int OutermostGroup() const { return groups.empty() ? -1 : groups.back(); }

  // The text string as bytes of code page 1251.
  std::string text() const;
  // Stores the first 15 bytes of s.
  void SetText(std::string_view s);
};

// Exactly the bytes a file holds for this element, in-memory fields aside.
bool SameStoredContent(const Element& a, const Element& b);

using ElementList = std::vector<Element>;

}  // namespace kuprova
