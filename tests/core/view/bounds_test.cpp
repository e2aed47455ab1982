#include "core/view/bounds.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"

namespace kuprova {
namespace {

Element Track(int width, int layer, std::initializer_list<Vertex> vs) {
  Element e = NewTrack(width, layer);
  for (Vertex v : vs) AppendVertex(e, v);
  return e;
}

Element Line(int x1, int y1, int x2, int y2, int width, int layer = 1) {
  return NewLine({static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)},
                 {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)}, width, layer);
}

using Band = std::array<Vertex, 4>;

TEST(Bounds, BandsOfPieces) {
  struct Case {
    Vertex a, b;
    Band band;
  };
  // c = 10, g = 14.
  const Case cases[] = {
      // horizontal, either direction
      {{0, 0}, {100, 0}, {{{-10, 10}, {110, 10}, {110, -10}, {-10, -10}}}},
      {{100, 0}, {0, 0}, {{{-10, 10}, {110, 10}, {110, -10}, {-10, -10}}}},
      // vertical, stored either way: runs downward
      {{0, -100}, {0, 0}, {{{-10, 10}, {10, 10}, {10, -110}, {-10, -110}}}},
      {{0, 0}, {0, -100}, {{{-10, 10}, {10, 10}, {10, -110}, {-10, -110}}}},
      // zero length: the vertical case, a 2c square
      {{5, 5}, {5, 5}, {{{-5, 15}, {15, 15}, {15, -5}, {-5, -5}}}},
      // falling to the right
      {{0, 0}, {100, -100}, {{{-14, 0}, {0, 14}, {114, -100}, {100, -114}}}},
      {{100, -100}, {0, 0}, {{{-14, 0}, {0, 14}, {114, -100}, {100, -114}}}},
      // rising to the right
      {{0, 0}, {100, 100}, {{{0, -14}, {-14, 0}, {100, 114}, {114, 100}}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PieceBand(c.a, c.b, 10), c.band)
        << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

TEST(Bounds, BoxesAndHalfWidths) {
  EXPECT_EQ(ElementBounds(Line(300, 0, 100, -50, 0)), (Rect{80, -70, 320, 20}));
  EXPECT_EQ(ElementBounds(Line(300, 0, 100, -50, 0)), ElementBounds(Line(100, -50, 300, 0, 0)));
  EXPECT_EQ(ElementBounds(NewPad({0, 0}, 50, 10, 1, 5)), (Rect{-100, -50, 100, 50}));
  EXPECT_EQ(ElementBounds(NewPad({0, 0}, 50, 10, 1, 8)), (Rect{-50, -100, 50, 100}));
  Element t = Track(10, 1, {{0, 0}});
  EXPECT_EQ(MarkerRadius(t), 20);
  EXPECT_EQ(HalfWidth(t), 5);
  // Fewer than two vertices: the box of the origin, grown.
  EXPECT_EQ(ElementBounds(t), (Rect{-5, -5, 5, 5}));
}

TEST(Bounds, HitElementByKind) {
  const Element line = Line(0, 0, 1000, 0, 0);  // half width 20
  EXPECT_TRUE(HitElement({500, 19}, line));
  EXPECT_FALSE(HitElement({500, 25}, line));
  EXPECT_TRUE(HitElement({-15, 0}, line));

  const Element ring = NewRing({0, 0}, 100, 50, 1, 1);
  EXPECT_TRUE(HitElement({90, 90}, ring));  // the square, corners included
  EXPECT_FALSE(HitElement({110, 0}, ring));

  const Element pad = NewPad({0, 0}, 50, 10, 1, 4);
  EXPECT_TRUE(HitElement({90, 40}, pad));
  EXPECT_FALSE(HitElement({0, 60}, pad));

  const Element text = NewText({0, 0}, "AB", 2, {-100, -300}, -100, 90);
  EXPECT_TRUE(HitElement({-50, -150}, text));
  EXPECT_FALSE(HitElement({50, -150}, text));

  Element area = NewArea(10, 1);
  AppendVertex(area, {0, 0});
  AppendVertex(area, {1000, 0});
  EXPECT_FALSE(HitElement({10, 0}, area));  // two vertices are never hit
  AppendVertex(area, {0, -1000});
  EXPECT_TRUE(HitElement({100, -100}, area));
  EXPECT_FALSE(HitElement({900, -900}, area));  // inside the box, outside the triangle

  // A track is hit by the 0.6 mm square right of and below the point.
  const Element track = Track(0, 1, {{1000, 0}, {2000, 0}});  // band y -20..20, x 980..2020
  EXPECT_TRUE(HitElement({930, 70}, track));
  EXPECT_FALSE(HitElement({1500, 90}, track));
  EXPECT_FALSE(HitElement({2030, 0}, track));
  EXPECT_FALSE(HitElement({1500, -25}, track));
  EXPECT_FALSE(HitElement({0, 0}, Track(0, 1, {{0, 0}})));
}

TEST(Bounds, TrackMeetsRectPieceByPiece) {
  // An L whose corner region is empty: the box of the whole track holds the rectangle, no piece
  // meets it.
  const Element track = Track(20, 1, {{0, 0}, {1000, 0}, {1000, -1000}});
  EXPECT_TRUE(TrackMeetsRect({500, -5, 600, 5}, track));
  EXPECT_TRUE(TrackMeetsRect({995, -600, 1100, -500}, track));
  EXPECT_FALSE(TrackMeetsRect({200, -800, 600, -400}, track));
  // Oblique piece: the rectangle beside it misses, on it hits.
  const Element diag = Track(20, 1, {{0, 0}, {1000, -1000}});
  EXPECT_TRUE(TrackMeetsRect({490, -510, 510, -490}, diag));
  EXPECT_FALSE(TrackMeetsRect({600, -300, 700, -200}, diag));
}

TEST(Bounds, HitVertexLastWins) {
  const Element track = Track(10, 1, {{0, 0}, {30, 0}, {500, 0}});
  EXPECT_EQ(HitVertex({15, 0}, track), 1);
  EXPECT_EQ(HitVertex({-20, -20}, track), 0);
  EXPECT_EQ(HitVertex({-20, 20}, track), -1);  // the square excludes its right/bottom edges
  EXPECT_EQ(HitVertex({250, 0}, track), -1);
  EXPECT_EQ(HitVertex({0, 0}, NewPad({0, 0}, 50, 10, 1, 1)), -1);
}

TEST(Bounds, PickPriorities) {
  const LayerView side1;  // active layer 1, all visible
  struct Case {
    const char* what;
    ElementList list;
    Vertex at;
    int expected;
  };
  const Element track = Track(100, 1, {{0, 0}, {1000, 0}});
  const Element pad = NewPad({500, 0}, 100, 30, 1, 1);
  const Element ring = NewRing({500, 0}, 200, 150, 1, 1);
  Element selectedArea = NewArea(10, 1);
  for (Vertex v : {Vertex{0, 100}, Vertex{1000, 100}, Vertex{1000, -500}, Vertex{0, -500}})
    AppendVertex(selectedArea, v);
  selectedArea.selected = 1;
  const Case cases[] = {
      {"later track wins", {track, track}, {500, 0}, 1},
      {"pad under a later track", {pad, track}, {500, 0}, 0},
      {"pad over an earlier track", {track, pad}, {500, 0}, 1},
      {"ring later than a track loses", {track, ring}, {500, 0}, 0},
      {"two rings: the later", {ring, ring}, {500, 0}, 1},
      {"vertex of a selected area beats a pad above it", {selectedArea, pad}, {1000, 100}, 0},
      {"area body does not beat the pad", {selectedArea, pad}, {500, 0}, 1},
      {"nothing there", {track, pad}, {500, -900}, -1},
      {"other side is not eligible", {Track(100, 3, {{0, 0}, {1000, 0}})}, {500, 0}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PickElement(c.list, side1, c.at), c.expected) << c.what;

  // From a mouse pixel at z = 0.1: (50, 0) is (500, 0).
  EXPECT_EQ(PickElement({pad, track}, side1, PixelPoint{50, 0}, 0.1), 0);

  LayerView hidden;
  hidden.visible[1] = false;
  EXPECT_EQ(PickElement({track}, hidden, {500, 0}), -1);
  LayerView side2;
  side2.activeLayer = 4;
  EXPECT_EQ(PickElement({Track(100, 3, {{0, 0}, {1000, 0}})}, side2, {500, 0}), 0);
}

TEST(Bounds, Eligibility) {
  LayerView v;
  EXPECT_TRUE(v.Eligible(1));
  EXPECT_TRUE(v.Eligible(2));
  EXPECT_FALSE(v.Eligible(3));
  EXPECT_FALSE(v.Eligible(5));  // a layer without side counts as "3 or higher"
  v.activeLayer = 3;
  EXPECT_TRUE(v.Eligible(4));
  EXPECT_TRUE(v.Eligible(6));
  EXPECT_FALSE(v.Eligible(2));
  v.visible[4] = false;
  EXPECT_FALSE(v.Eligible(4));
  EXPECT_FALSE(v.Eligible(7));
}

TEST(Bounds, SelectInRectTakesGroupsAndBoxes) {
  Element area = NewArea(10, 1);
  for (Vertex v : {Vertex{0, 0}, Vertex{1000, 0}, Vertex{0, -1000}}) AppendVertex(area, v);
  Element grouped = NewPad({5000, -5000}, 50, 10, 1, 1);
  AppendGroupId(grouped, 7);
  Element partner = NewPad({9000, -9000}, 50, 10, 1, 1);
  AppendGroupId(partner, 7);
  const Element lTrack = Track(20, 1, {{2000, 0}, {3000, 0}, {3000, -1000}});
  const Element otherSide = NewPad({800, -100}, 50, 10, 3, 1);
  ElementList list{area, grouped, partner, lTrack, otherSide};

  LayerView v;
  // Outside the triangle, inside its box: the area is taken by its box. The track's box holds
  // the rectangle too but no piece meets it.
  EXPECT_EQ(SelectInRect(list, v, {700, -700}, {900, -900}), 1);
  EXPECT_TRUE(list[0].selected);
  EXPECT_FALSE(list[4].selected);
  EXPECT_EQ(SelectInRect(list, v, {2200, -200}, {2800, -800}), 0);
  EXPECT_FALSE(list[3].selected);
  // The group follows; the earlier selection stays.
  EXPECT_EQ(SelectInRect(list, v, {5100, -5100}, {4900, -4900}), 1);
  EXPECT_TRUE(list[2].selected);
  EXPECT_TRUE(list[0].selected);
  // Zero width selects nothing by box.
  DeselectAll(list);
  EXPECT_EQ(SelectInRect(list, v, {500, 0}, {500, -900}), 0);
}

// The vertex markers of a selected thin track reach past its box; repainting and culling must
// take them in, or selecting shows cut markers and deselecting leaves pieces of them.
TEST(Bounds, DrawnBoundsCoverTheVertexMarkers) {
  const Element thin = Track(10, 1, {{1000, -1000}, {2000, -1000}});
  EXPECT_EQ(DrawnBounds(thin), (Rect{980, -1020, 2020, -980}));
  const PixelRect r = InvalidationRect(thin, 1.0);
  EXPECT_LE(r.left, 980);
  EXPECT_GE(r.right, 2020);
  EXPECT_LE(r.top, 980);
  EXPECT_GE(r.bottom, 1020);
  EXPECT_TRUE(ElementInClip(Rect{2010, -1000, 2015, -990}, thin));  // only a marker's edge
  const Element wide = Track(100, 1, {{1000, -1000}, {2000, -1000}});
  EXPECT_EQ(DrawnBounds(wide), ElementBounds(wide));
  const Element pad = NewPad({500, -500}, 10, 5, 1, 1);
  EXPECT_EQ(DrawnBounds(pad), ElementBounds(pad));
}

}  // namespace
}  // namespace kuprova
