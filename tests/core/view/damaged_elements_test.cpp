// Elements with any field values, as a damaged or foreign file may bring them: drawing, bounds and
// picking must give answers, never crash or read out of bounds.
#include <gtest/gtest.h>

#include <random>

#include "core/view/bounds.h"
#include "core/view/layout_painter.h"
#include "core/view/recording_canvas.h"
#include "core/view/renderer.h"
#include "core/view/view_transform.h"

namespace kuprova {
namespace {

// A third of the draws pick an edge value such as zero, ±1 or a 16-bit extreme. The rest truncate
// a raw 32-bit draw to int16, so wrapped values of either sign appear.
std::int16_t Any(std::mt19937& rng) {
  static const std::int16_t kEdges[] = {0, 1, -1, 32767, -32768, 100, -100, 20000, -20000};
  if (rng() % 3 == 0) return kEdges[rng() % std::size(kEdges)];
  return static_cast<std::int16_t>(rng());
}

// Kind, layer and shape range past the values the renderer tests treat as known. The element gets
// zero to five vertices, so empty and one-vertex tracks and areas occur. Rotation is a multiple of
// 90 except in about one draw in five.
Element Random(std::mt19937& rng) {
  Element e;
  e.kind = static_cast<std::uint8_t>(rng() % 9);
  e.layer = static_cast<std::uint8_t>(rng() % 8);
  e.shape = static_cast<std::uint8_t>(rng() % 12);
  e.x1 = Any(rng), e.y1 = Any(rng), e.x2 = Any(rng), e.y2 = Any(rng), e.width = Any(rng);
  e.rotation = static_cast<std::int16_t>(rng() % 5 == 0 ? Any(rng) : (rng() % 4) * 90);
  e.selected = rng() % 2;
  e.filled = rng() % 2;
  const int n = static_cast<int>(rng() % 6);
  for (int i = 0; i < n; ++i) e.vertices.push_back({Any(rng), Any(rng)});
  if (rng() % 3 == 0) e.groups.push_back(1);
  e.SetText("AB");
  return e;
}

TEST(DamagedElements, EverythingAnswers) {
  // A fixed seed makes every failure reproducible.
  std::mt19937 rng(20261212);
  ElementList list;
  for (int i = 0; i < 3000; ++i) list.push_back(Random(rng));
  for (int active = 1; active <= 4; ++active) {
    LayerView layers;
    layers.activeLayer = active;
    RecordingCanvas rec;
    DrawLayout(rec, list, layers, kNoClip);
    EXPECT_FALSE(rec.calls.empty());
    for (int k = 0; k < 200; ++k) {
      const Vertex p{Any(rng), Any(rng)};
      const int picked = PickElement(list, layers, p);
      // A pick is either -1 for nothing or an index inside the list.
      ASSERT_GE(picked, -1);
      ASSERT_LT(picked, static_cast<int>(list.size()));
      if (picked >= 0) {
        EXPECT_TRUE(layers.Eligible(list[picked].layer));
      }
    }
    // The selection runs on a copy with all flags cleared, so the list drawn later keeps its own
    // selection state.
    ElementList copy = list;
    for (Element& e : copy) e.selected = 0;
    SelectInRect(copy, layers, {Any(rng), Any(rng)}, {Any(rng), Any(rng)});
    for (const Element& e : copy) {
      // Grouped elements are skipped because a selection pulls in every group member, whatever its
      // layer.
      if (e.selected && !e.IsGrouped()) {
        EXPECT_TRUE(layers.Eligible(e.layer));
      }
    }
  }
  // Each element alone goes through print drawing. Its box must not be inverted on either axis,
  // and its invalidation rectangle must not be inverted horizontally.
  for (const Element& e : list) {
    RecordingCanvas rec;
    DrawElementForPrint(rec, 1, kBlack, kRed, true, e);
    const Rect b = ElementBounds(e);
    EXPECT_LE(b.left, b.right);
    EXPECT_LE(b.top, b.bottom);
    const PixelRect r = InvalidationRect(e, 1.0);
    EXPECT_LE(r.left, r.right);
  }
}

}  // namespace
}  // namespace kuprova
