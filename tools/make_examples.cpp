// Writes the example layouts: a small two-sided demo board, a large board and a dense board for
// benchmarks.
// usage: make_examples OUTPUT_FOLDER
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/document/element_ops.h"
#include "core/document/layout_file.h"

using namespace kuprova;

namespace {

constexpr int kPitch = 254;  // 0.1 inch

Vertex V(int x, int y) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

Element Track(int width, int layer, std::initializer_list<Vertex> points) {
  Element t = NewTrack(width, layer);
  for (Vertex p : points) AppendVertex(t, p);
  return t;
}

Element Area(int width, int layer, std::initializer_list<Vertex> points) {
  Element a = NewArea(width, layer);
  for (Vertex p : points) AppendVertex(a, p);
  return a;
}

// A text on the board, its box estimated from bold Arial proportions.
Element Label(int x, int y, const std::string& s, int layer, int heightMm100, int rotation) {
  const int height = -(96 * heightMm100 * 2 + 72) / 144;  // -Round(96 * h / 72)
  const int w = static_cast<int>(s.size()) * (-height) * 62 / 100;
  const int t = (-height) * 115 / 100;
  Vertex corner = V(x + w, y - t);
  if (rotation == 90) corner = V(x - t, y - w);
  if (rotation == 180) corner = V(x - w, y + t);
  if (rotation == 270) corner = V(x + t, y + w);
  return NewText(V(x, y), s, layer, corner, height, rotation);
}

class Builder {
 public:
  explicit Builder(Document& doc) : doc_(doc) {}

  void Add(Element e, int group = 0) {
    if (group) AppendGroupId(e, static_cast<std::int16_t>(group));
    doc_.elements.push_back(std::move(e));
  }
  int NewGroup() { return ++lastGroup_; }

  // A dual-in-line package with `pins` pins, pin 1 at (x, y), the second row 0.3 inch below, its
  // print on the component side of the same board side.
  void Dil(int x, int y, int pins, int copper, const std::string& name) {
    const int g = NewGroup();
    const int print = copper + 1;
    const int perRow = pins / 2;
    for (int i = 0; i < perRow; ++i) {
      Add(NewPad(V(x + i * kPitch, y), 70, 40, copper, i == 0 ? 9 : 7), g);
      Add(NewPad(V(x + i * kPitch, y - 3 * kPitch), 70, 40, copper, 7), g);
    }
    const int left = x - 127, right = x + (perRow - 1) * kPitch + 127;
    Add(Track(25, print,
              {V(left, y - 190), V(right, y - 190), V(right, y - 572), V(left, y - 572),
               V(left, y - 430), V(left + 50, y - 430), V(left + 50, y - 332), V(left, y - 332),
               V(left, y - 190)}),
        g);
    Add(Label(left + 90, y - 230, name, print, 120, 0), g);
  }

  // A two-pin part (resistor, capacitor) with its outline.
  void TwoPin(int x, int y, int spanPitches, int copper, const std::string& name, bool vertical) {
    const int g = NewGroup();
    const int dx = vertical ? 0 : spanPitches * kPitch, dy = vertical ? -spanPitches * kPitch : 0;
    Add(NewPad(V(x, y), 75, 40, copper, 1), g);
    Add(NewPad(V(x + dx, y + dy), 75, 40, copper, 2), g);
    if (vertical) {
      Add(Track(25, copper + 1,
                {V(x - 90, y - 200), V(x + 90, y - 200), V(x + 90, y + dy + 200),
                 V(x - 90, y + dy + 200), V(x - 90, y - 200)}),
          g);
      Add(Label(x + 150, y - 150, name, copper + 1, 120, 270), g);
    } else {
      Add(Track(25, copper + 1,
                {V(x + 200, y + 90), V(x + dx - 200, y + 90), V(x + dx - 200, y - 90),
                 V(x + 200, y - 90), V(x + 200, y + 90)}),
          g);
      Add(Label(x + 200, y + 300, name, copper + 1, 120, 0), g);
    }
  }

 private:
  Document& doc_;
  int lastGroup_ = 0;
};

void MakeDemo(Document& doc) {
  doc.boardWidth = 10000;  // 100 x 80 mm
  doc.boardHeight = 8000;
  Builder b(doc);

  // Board outline marks and mounting holes.
  b.Add(Track(30, kPrint1,
              {V(100, -100), V(9900, -100), V(9900, -7900), V(100, -7900), V(100, -100)}));
  for (Vertex c : {V(400, -400), V(9600, -400), V(400, -7600), V(9600, -7600)})
    b.Add(NewRing(c, 250, 160, kCopper1, 1));

  // Side 1: two DIL packages, passives, a connector row.
  b.Dil(2032, -2540, 14, kCopper1, "IC1");
  b.Dil(5588, -2540, 8, kCopper1, "IC2");
  b.TwoPin(2032, -5080, 4, kCopper1, "R1", false);
  b.TwoPin(2032, -5842, 4, kCopper1, "R2", false);
  b.TwoPin(4826, -5080, 3, kCopper1, "C1", true);
  {
    Builder& bb = b;
    const int g = bb.NewGroup();
    for (int i = 0; i < 5; ++i) bb.Add(NewPad(V(8128, -1524 - i * kPitch), 85, 50, kCopper1, 3), g);
    bb.Add(Label(7800, -1100, "J1", kPrint1, 150, 0), g);
  }

  // Tracks with 45-degree corners between the parts.
  b.Add(Track(60, kCopper1,
              {V(2032, -2540), V(2032, -2032), V(2286, -1778), V(5334, -1778), V(5588, -2032),
               V(5588, -2540)}));
  b.Add(Track(60, kCopper1, {V(2286, -3302), V(2286, -4572), V(2794, -5080), V(3048, -5080)}));
  b.Add(Track(60, kCopper1,
              {V(3048, -3302), V(3048, -4318), V(3302, -4572), V(4826, -4572), V(4826, -5080)}));
  b.Add(Track(100, kCopper1,
              {V(8128, -1524), V(7366, -1524), V(6858, -2032), V(6858, -3302), V(6350, -3302)}));
  b.Add(Track(100, kCopper1, {V(8128, -2540), V(7620, -3048), V(7620, -5842), V(3048, -5842)}));
  b.Add(Track(40, kCopper1,
              {V(8128, -2286), V(7874, -2540), V(7874, -6604), V(2032, -6604), V(1524, -6096),
               V(1524, -5842), V(2032, -5842)}));

  // A ground area with its outline and a line from an old layout.
  b.Add(Area(40, kCopper1,
             {V(6100, -4300), V(7400, -4300), V(7400, -5500), V(6900, -6000), V(6100, -6000)}));
  b.Add(NewLine(V(600, -7400), V(3000, -7400), 50, kCopper1));
  b.Add(Label(700, -6900, "KUPROVA DEMO", kPrint1, 250, 0));

  // Side 2: a package and parts, a wide ground area, tracks and texts.
  b.Dil(2032, -1270, 8, kCopper2, "IC3");
  b.TwoPin(6350, -6858, 4, kCopper2, "R3", false);
  b.Add(Area(50, kCopper2, {V(4300, -7150), V(9000, -7150), V(9000, -7600), V(4800, -7600)}));
  b.Add(Track(60, kCopper2,
              {V(2032, -1270), V(2032, -762), V(2286, -508), V(6096, -508), V(6350, -762),
               V(6350, -6858)}));
  b.Add(Track(60, kCopper2,
              {V(2794, -2032), V(3556, -2794), V(3556, -6350), V(7112, -6350), V(7366, -6604),
               V(7366, -6858)}));
  b.Add(NewLine(V(8500, -4000), V(8500, -7000), 40, kPrint2));
  b.Add(Label(9000, -4000, "SIDE 2", kPrint2, 200, 90));
}

// About 16000 elements: a grid of cells, each with pads, tracks of many vertices and an area.
void MakeLarge(Document& doc) {
  doc.boardWidth = 30000;
  doc.boardHeight = 30000;
  Builder b(doc);
  int count = 0;
  for (int cy = 0; cy < 40 && count < 16000; ++cy) {
    for (int cx = 0; cx < 40 && count < 16000; ++cx) {
      const int x0 = 200 + cx * 740, y0 = -200 - cy * 740;
      const int layer = (cx + cy) % 2 ? kCopper2 : kCopper1;
      const int g = b.NewGroup();
      for (int p = 0; p < 4; ++p, ++count)
        b.Add(NewPad(V(x0 + p * 127, y0), 40, 20, layer, 1 + (p + cx) % 9), g);
      Element t = NewTrack(20 + cx % 5 * 10, layer);
      for (int k = 0; k < 24; ++k)
        AppendVertex(t, V(x0 + k * 25, y0 - 150 - (k % 2) * 25 - (k / 6) * 50));
      b.Add(std::move(t));
      ++count;
      for (int k = 0; k < 3; ++k, ++count)
        b.Add(Track(25, layer,
                    {V(x0, y0 - 400 - k * 60), V(x0 + 200, y0 - 400 - k * 60),
                     V(x0 + 260, y0 - 460 - k * 60), V(x0 + 600, y0 - 460 - k * 60)}));
      b.Add(Area(20, layer,
                 {V(x0, y0 - 620), V(x0 + 300, y0 - 620), V(x0 + 340, y0 - 660),
                  V(x0 + 340, y0 - 700), V(x0, y0 - 700)}));
      b.Add(NewRing(V(x0 + 600, y0 - 40), 60, 30, layer, 1));
      count += 2;
    }
  }
}

// A fixed pseudo-random sequence, the same on every platform (the standard distributions are not).
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  // A number from lo to hi inclusive.
  int Next(int lo, int hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }

 private:
  std::uint32_t state_;
};

// 16000 elements on both sides with about 900 000 track vertices: tracks of 20 to 200 vertices
// wandering in 45-degree turns, 0.2 to 2 mm wide; components of pads of every shape; rings,
// areas, lines and a few texts.
void MakeDense(Document& doc) {
  constexpr int kSize = 30000;
  doc.boardWidth = kSize;
  doc.boardHeight = kSize;
  Builder b(doc);
  Lcg rnd(14);
  auto clampIn = [](int v) { return std::clamp(v, 300, kSize - 300); };
  static const int kDir[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                 {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  auto copperLayer = [&] { return rnd.Next(0, 1) ? kCopper1 : kCopper2; };

  for (int i = 0; i < 8200; ++i) {
    // Thin tracks are the common ones: the width grows with the square of a uniform number.
    const int u = rnd.Next(0, 100);
    Element t = NewTrack(20 + 180 * u * u / 10000, copperLayer());
    int x = rnd.Next(300, kSize - 300), y = rnd.Next(300, kSize - 300), dir = rnd.Next(0, 7);
    const int n = rnd.Next(20, 200);
    for (int k = 0; k < n; ++k) {
      AppendVertex(t, V(x, -y));
      if (rnd.Next(0, 3) == 0) dir = (dir + (rnd.Next(0, 1) ? 1 : 7)) % 8;
      const int step = rnd.Next(20, 120);
      x = clampIn(x + kDir[dir][0] * step);
      y = clampIn(y + kDir[dir][1] * step);
    }
    b.Add(std::move(t));
  }
  // Components: rows of 2 to 16 pads of one shape, each with its print outline, as one group.
  int pads = 0;
  while (pads < 6000) {
    const int g = b.NewGroup();
    const int copper = copperLayer();
    const int shape = rnd.Next(1, 9), R = rnd.Next(30, 90), r = rnd.Next(0, R / 2);
    const int count = std::min(rnd.Next(2, 16), 6000 - pads);
    const int pitch = 4 * R + 60;
    const int x = rnd.Next(300, kSize - 300 - count * pitch), y = rnd.Next(600, kSize - 600);
    for (int k = 0; k < count; ++k, ++pads)
      b.Add(NewPad(V(x + k * pitch, -y), R, r, copper, shape), g);
    const int left = x - 2 * R - 40, right = x + (count - 1) * pitch + 2 * R + 40;
    b.Add(Track(20, copper + 1,
                {V(left, -y + 2 * R + 40), V(right, -y + 2 * R + 40), V(right, -y - 2 * R - 40),
                 V(left, -y - 2 * R - 40), V(left, -y + 2 * R + 40)}),
          g);
  }
  for (int i = 0; i < 600; ++i) {
    const int R = rnd.Next(40, 200);
    b.Add(NewRing(V(rnd.Next(300, kSize - 300), -rnd.Next(300, kSize - 300)), R,
                  rnd.Next(R / 4, R - 10), copperLayer(), 1));
  }
  for (int i = 0; i < 400; ++i) {
    Element a = NewArea(rnd.Next(10, 60), copperLayer());
    const int x = rnd.Next(300, kSize - 1300), y = rnd.Next(300, kSize - 1300);
    const int w = rnd.Next(200, 1000), h = rnd.Next(200, 1000), cut = rnd.Next(0, w / 3);
    for (Vertex v :
         {V(x, -y), V(x + w - cut, -y), V(x + w, -y - cut), V(x + w, -y - h), V(x, -y - h)})
      AppendVertex(a, v);
    b.Add(std::move(a));
  }
  const int rest = 16000 - static_cast<int>(doc.elements.size());
  for (int i = 0; i < rest; ++i) {
    const int x = rnd.Next(300, kSize - 2300), y = rnd.Next(300, kSize - 300);
    if (i % 8 == 0) {
      b.Add(Label(x, -y, "U" + std::to_string(i), i % 16 ? kPrint1 : kPrint2, 150, 0));
    } else {
      const int dir = rnd.Next(0, 7), len = rnd.Next(100, 2000);
      b.Add(NewLine(V(x, -y), V(x + kDir[dir][0] * len, -y - kDir[dir][1] * len / 2),
                    rnd.Next(20, 200), copperLayer()));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_examples OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  try {
    Document demo;
    MakeDemo(demo);
    WriteLayout(dir + "/demo.LAY", demo);
    Document large;
    MakeLarge(large);
    WriteLayout(dir + "/large.LAY", large);
    Document dense;
    MakeDense(dense);
    WriteLayout(dir + "/dense.LAY", dense);
    std::printf("demo: %zu elements, large: %zu elements, dense: %zu elements\n",
                demo.elements.size(), large.elements.size(), dense.elements.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_examples: %s\n", e.what());
    return 1;
  }
  return 0;
}
