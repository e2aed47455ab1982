/*
 * Tests for the stroke font: glyph data is read one code at a time with GlyphPoint, sized by
 * GlyphAdvance and the unit helpers, and turned into track elements by PlaceStrokeText. Each
 * placing test starts from a fresh Document and checks the tracks it gains, their rotation,
 * grouping, undo snapshot and clamping. The expected numbers all derive from a 5 mm height, whose
 * grid unit is 55 and whose pen width is 50.
 */
#include "core/view/stroke_font.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"

namespace kuprova {
namespace {

using Vertices = std::vector<Vertex>;
using Groups = std::vector<std::int16_t>;

StrokeTextSettings Settings(std::string text, int rotation = 0, double height = 5.0) {
  StrokeTextSettings s;
  s.text = std::move(text);
  s.rotation = rotation;
  s.height = height;
  return s;
}

TEST(StrokeFont, GlyphCodes) {
  struct Case {
    unsigned char ch;
    int i;
    GlyphCode code;
  };
  // Indexes past the last code keep returning kGlyphEnd, as 'L' at 9 shows; a space and 0xC0 end
  // at index 0, so they draw nothing.
  const Case cases[] = {
      {'L', 0, kPenUp},    {'L', 1, {0, -8}},   {'L', 2, {0, 0}},    {'L', 3, {4, 0}},
      {'L', 4, kGlyphEnd}, {'L', 9, kGlyphEnd}, {'g', 9, {2, 1}},    {'p', 1, {0, 1}},
      {'j', 2, {1, 1}},    {'p', 2, {0, -4}},   {' ', 0, kGlyphEnd}, {0xC0, 0, kGlyphEnd},
      {'!', 4, {0, 0}},    {'!', 3, kPenUp},
  };
  for (const Case& c : cases) EXPECT_EQ(GlyphPoint(c.ch, c.i), c.code) << c.ch << " code " << c.i;
}

TEST(StrokeFont, EveryGlyphIsWellFormed) {
  int withGlyph = 0;
  for (int ch = 0; ch < 256; ++ch) {
    const std::string_view g = Glyph(static_cast<unsigned char>(ch));
    // Codes are two characters each, so an odd length would split a code between characters.
    ASSERT_EQ(g.size() % 2, 0u) << ch;
    ASSERT_TRUE(g.ends_with("ZZ")) << ch;
    if (g == "ZZ") continue;
    ++withGlyph;
    EXPECT_TRUE(g.starts_with("XX")) << ch;
    for (int i = 0; GlyphPoint(static_cast<unsigned char>(ch), i) != kGlyphEnd; ++i) {
      const GlyphCode c = GlyphPoint(static_cast<unsigned char>(ch), i);
      if (c == kPenUp) continue;
      // The y range reaches 2 below the baseline for descenders such as the code (2, 1) of 'g'.
      EXPECT_TRUE(c.gx >= 0 && c.gx <= 4 && c.gy >= -8 && c.gy <= 2) << ch << " code " << i;
    }
  }
  EXPECT_EQ(withGlyph, 78);
  EXPECT_EQ(Glyph('L'), "XX080040ZZ");
  EXPECT_EQ(Glyph('\\'), "XX4008ZZ");
  EXPECT_EQ(Glyph('g'), "XX32211102031434302A1A00ZZ");
}

TEST(StrokeFont, Advances) {
  struct Case {
    unsigned char ch;
    bool fixed;
    int advance;
  };
  // In proportional mode the narrow glyphs advance by 0 grid units and get only the gap between
  // characters; in fixed mode every character takes 4 units.
  const Case cases[] = {{'I', false, 0}, {'i', false, 0},  {'l', false, 0}, {'!', false, 0},
                        {'.', false, 0}, {'1', false, 3},  {'M', false, 4}, {'0', false, 4},
                        {' ', false, 1}, {0xC0, false, 0}, {'I', true, 4},  {' ', true, 4}};
  for (const Case& c : cases) EXPECT_EQ(GlyphAdvance(c.ch, c.fixed), c.advance) << c.ch;
}

TEST(StrokeFont, UnitsAndWidths) {
  EXPECT_EQ(StrokeGridUnit(5.0), 55);
  EXPECT_EQ(StrokeFrameUnit(5.0), 62);
  // The width scales with the grid unit: 55 gives 50 for normal, 69 for thick and 31 for thin
  // strokes.
  EXPECT_EQ(StrokeWidth(55, StrokeThickness::kNormal), 50);
  EXPECT_EQ(StrokeWidth(55, StrokeThickness::kThick), 69);
  EXPECT_EQ(StrokeWidth(55, StrokeThickness::kThin), 31);
  // 93.5 rounds to the even 94.
  EXPECT_EQ(StrokeAdvance('L', false, 55), 314);
}

TEST(StrokeFont, Extents) {
  struct Case {
    std::string text;
    int rotation;
    bool fixed;
    WidePoint extent;
  };
  const Case cases[] = {
      {"LL", 0, false, {601, 496}},     {"LL", 90, false, {496, -601}},
      {"LL", 180, false, {-601, -496}}, {"LL", 270, false, {-496, 601}},
      {"I", 0, false, {0, 496}},        {"Il", 0, true, {601, 496}},
      {"", 0, false, {0, 496}},
  };
  for (const Case& c : cases) {
    StrokeTextSettings s = Settings(c.text, c.rotation);
    s.fixed = c.fixed;
    EXPECT_EQ(StrokeTextExtent(s), c.extent) << c.text << " at " << c.rotation;
  }
  // Fifty wide letters 50 mm high: far more than 16 bits hold, and no wrap.
  StrokeTextSettings wide = Settings(std::string(50, 'M'), 0, 50.0);
  // At 50 mm the grid unit is 625 and the gap 1062: fifty 4-unit letters plus 49 gaps come to
  // 622538, beyond the 16-bit range.
  EXPECT_EQ(StrokeTextExtent(wide), (WidePoint{50 * 4 * 625 + 49 * 1062, 5000}));
}

TEST(StrokeFont, LetterLInEveryRotation) {
  struct Case {
    int rotation;
    Vertices vertices;
  };
  // Each rotation turns the 0-degree vertices by a quarter turn: at 90, (x, y) becomes (y, -x), so
  // (220, 0) becomes (0, -220).
  const Case cases[] = {
      {0, {{0, 440}, {0, 0}, {220, 0}}},
      {90, {{440, 0}, {0, 0}, {0, -220}}},
      {180, {{0, -440}, {0, 0}, {-220, 0}}},
      {270, {{-440, 0}, {0, 0}, {0, 220}}},
  };
  for (const Case& c : cases) {
    Document doc;
    PlaceStrokeText(doc, 2, Settings("L", c.rotation), {0, 0});
    ASSERT_EQ(doc.elements.size(), 1u);
    const Element& t = doc.elements[0];
    EXPECT_EQ(t.kind, kTrack);
    EXPECT_EQ(t.layer, 2);
    EXPECT_EQ(t.width, 50);
    EXPECT_EQ(t.vertices, c.vertices) << c.rotation;
    EXPECT_TRUE(t.groups.empty());
  }
}

TEST(StrokeFont, NextCharacterStartsAfterTheGap) {
  struct Case {
    int rotation;
    Vertex first;  // first vertex of the second "L"
  };
  // The second L starts at its local point (314, 440), the first L's advance of 314 plus the top
  // of its stroke, rotated with the text and then moved by the origin (100, -200).
  const Case cases[] = {{0, {314 + 100, 440 - 200}},
                        {90, {440 + 100, -314 - 200}},
                        {180, {-314 + 100, -440 - 200}},
                        {270, {-440 + 100, 314 - 200}}};
  for (const Case& c : cases) {
    Document doc;
    PlaceStrokeText(doc, 1, Settings("LL", c.rotation), {100, -200});
    ASSERT_EQ(doc.elements.size(), 2u);
    EXPECT_EQ(doc.elements[1].vertices.front(), c.first) << c.rotation;
  }
}

TEST(StrokeFont, GroupsOfCharactersAndText) {
  Document doc;
  doc.elements.push_back(NewPad({0, 0}, 50, 20, 1, 1));
  doc.elements[0].selected = 1;
  PlaceStrokeText(doc, 1, Settings("LL"), {0, 0});
  ASSERT_EQ(doc.elements.size(), 3u);
  // Only the newly placed tracks get group numbers; an element selected before the call keeps its
  // empty group list.
  EXPECT_TRUE(doc.elements[0].groups.empty()) << "the pad selected before stays out";
  EXPECT_EQ(doc.elements[1].groups, (Groups{1}));
  EXPECT_EQ(doc.elements[2].groups, (Groups{1}));

  Document tt;
  PlaceStrokeText(tt, 3, Settings("TT"), {0, 0});
  ASSERT_EQ(tt.elements.size(), 4u);
  // Here each T has two tracks, so each character gets its own group, 1 and 2, and the whole text
  // takes the next number, 3. One-track characters such as L get no character group, and a lone L
  // gets none at all.
  EXPECT_EQ(tt.elements[0].groups, (Groups{1, 3}));
  EXPECT_EQ(tt.elements[1].groups, (Groups{1, 3}));
  EXPECT_EQ(tt.elements[2].groups, (Groups{2, 3}));
  EXPECT_EQ(tt.elements[3].groups, (Groups{2, 3}));
  for (const Element& e : tt.elements) {
    EXPECT_EQ(e.layer, 3);
    EXPECT_FALSE(e.selected);
  }
}

TEST(StrokeFont, DotsAreZeroLengthPieces) {
  struct Case {
    std::string text;
    std::size_t dotTrack;  // index of the dot among the text's tracks
  };
  // The dot is the second track of i, j and !, the first of '.', and both tracks of ':' are dots,
  // each drawn as a piece whose two vertices coincide.
  const Case cases[] = {{"i", 1}, {"j", 1}, {"!", 1}, {".", 0}, {":", 0}, {":", 1}};
  for (const Case& c : cases) {
    Document doc;
    PlaceStrokeText(doc, 1, Settings(c.text), {0, 0});
    ASSERT_GT(doc.elements.size(), c.dotTrack) << c.text;
    const Vertices& v = doc.elements[c.dotTrack].vertices;
    ASSERT_EQ(v.size(), 2u) << c.text;
    EXPECT_EQ(v[0], v[1]) << c.text;
  }
  Document ij;
  PlaceStrokeText(ij, 1, Settings("ij"), {0, 0});
  // Each of i and j adds a stem and a dot, four tracks in all.
  EXPECT_EQ(ij.elements.size(), 4u);
}

TEST(StrokeFont, OneUndoableEdit) {
  Document doc;
  doc.elements.push_back(NewPad({0, 0}, 50, 20, 1, 1));
  const ElementList before = doc.elements;
  PlaceStrokeText(doc, 1, Settings("AB 12"), {0, -1000});
  EXPECT_GT(doc.elements.size(), 5u);
  EXPECT_FALSE(doc.undoSuppressed);
  // One Undo removes every placed track and leaves the pad as it was, so the whole text is a
  // single edit.
  doc.Undo();
  ASSERT_EQ(doc.elements.size(), before.size());
  EXPECT_TRUE(SameStoredContent(doc.elements[0], before[0]));

  // An empty text places nothing but still takes the snapshot.
  Document empty;
  empty.elements.push_back(NewPad({0, 0}, 50, 20, 1, 1));
  PlaceStrokeText(empty, 1, Settings(""), {0, 0});
  EXPECT_EQ(empty.elements.size(), 1u);
  // The snapshot holds the one pad present before the call.
  EXPECT_EQ(empty.undoSnapshot.size(), 1u);
}

TEST(StrokeFont, SpacesAndUnknownCharacters) {
  Document doc;
  // A space advances by one grid unit and the gap; a character without a glyph by the gap.
  PlaceStrokeText(doc, 1, Settings("L \xC0L"), {0, 0});
  ASSERT_EQ(doc.elements.size(), 2u);
  // The trace: 314 for the first L, 55 plus the 94 gap for the space, then only the gap for 0xC0,
  // which has no glyph.
  EXPECT_EQ(doc.elements[1].vertices.front().x, 314 + (55 + 94) + 94);
}

TEST(StrokeFont, CoordinatesStopAtTheSixteenBitEnds) {
  Document doc;
  // Near the right edge of a 300 mm board a tall text runs past x = 32767; it must not come back
  // at the far left.
  PlaceStrokeText(doc, 1, Settings("LL", 0, 50.0), {30000, -5000});
  ASSERT_EQ(doc.elements.size(), 2u);
  for (const Element& e : doc.elements)
    for (const Vertex& v : e.vertices) EXPECT_GE(v.x, 30000);
  EXPECT_EQ(doc.elements[1].vertices.back().x, 32767);
}

TEST(StrokeFont, AFullListTakesThePartialTextAway) {
  Document doc;
  // Three free slots cannot hold the four tracks of "TT", so placing must fail partway.
  doc.elements.resize(kListCapacity - 3, NewPad({0, 0}, 50, 20, 1, 1));
  EXPECT_THROW(PlaceStrokeText(doc, 1, Settings("TT"), {0, 0}), ListCapacityError);
  // After the throw, the count is back to where it was, undo is no longer suppressed and no
  // element is left selected.
  EXPECT_EQ(doc.elements.size(), kListCapacity - 3);
  EXPECT_FALSE(doc.undoSuppressed);
  for (const Element& e : doc.elements) EXPECT_FALSE(e.selected);
}

}  // namespace
}  // namespace kuprova
