/*
 * Turns text into board tracks using a built-in table of stroke glyphs. The sparse glyph list is
 * expanded once into a 256-slot table, and GlyphPoint decodes a glyph two characters at a time
 * into grid codes. Units derived from the text height scale those codes. PlaceStrokeChar turns one
 * glyph into tracks, and PlaceStrokeText walks the text, stepping the origin along the rotated
 * reading direction. The whole text shares one undo snapshot, and the text is removed again if
 * placing any track throws.
 */
#include "core/view/stroke_font.h"

#include <algorithm>
#include <array>

#include "core/document/element_ops.h"
#include "core/view/geometry.h"

namespace kuprova {

namespace {

struct GlyphEntry {
  unsigned char ch;
  const char* glyph;
};

// Pairs of characters: "XX" pen up, "ZZ" end; a digit and a digit d is the point (gx, -d), a
// digit and "A" or "B" a point 1 or 2 below the baseline.
constexpr GlyphEntry kGlyphs[] = {
    {33, "XX0802XX0000ZZ"},                            // !
    {40, "XX18070110ZZ"},                              // (
    {41, "XX08171100ZZ"},                              // )
    {42, "XX1511XX0422XX0323XX0224ZZ"},                // *
    {43, "XX0343XX2521ZZ"},                            // +
    {44, "XX11100AZZ"},                                // ,
    {45, "XX0343ZZ"},                                  // -
    {46, "XX0000ZZ"},                                  // .
    {47, "XX0048ZZ"},                                  // /
    {48, "XX010718384741301001XX0048ZZ"},              // 0
    {49, "XX063830ZZ"},                                // 1
    {50, "XX0718384745010040ZZ"},                      // 2
    {51, "XX0718384745344341301001ZZ"},                // 3
    {52, "XX280242XX3033ZZ"},                          // 4
    {53, "XX480804344341301001ZZ"},                    // 5
    {54, "XX473818070110304143341403ZZ"},              // 6
    {55, "XX084810XX1444ZZ"},                          // 7
    {56, "XX071838474534140507XX1403011030414334ZZ"},  // 8
    {57, "XX011030414738180705143445ZZ"},              // 9
    {58, "XX0101XX0303ZZ"},                            // :
    {60, "XX0345XX0341ZZ"},                            // <
    {61, "XX0444XX0343ZZ"},                            // =
    {62, "XX0543XX0143ZZ"},                            // >
    {63, "XX07183847460302113142XX2020ZZ"},            // ?
    {65, "XX0006284640XX0343ZZ"},                      // A
    {66, "XX00083847453443413000XX0434ZZ"},            // B
    {67, "XX4130100107183847ZZ"},                      // C
    {68, "XX00083847413000ZZ"},                        // D
    {69, "XX40000848XX0434ZZ"},                        // E
    {70, "XX000848XX0434ZZ"},                          // F
    {71, "XX23434130100107183847ZZ"},                  // G
    {72, "XX0008XX4048XX0444ZZ"},                      // H
    {73, "XX0007XX0808ZZ"},                            // I
    {74, "XX084841301001ZZ"},                          // J
    {75, "XX0008XX0448XX0440ZZ"},                      // K
    {76, "XX080040ZZ"},                                // L
    {77, "XX0008244840ZZ"},                            // M
    {78, "XX00084048ZZ"},                              // N
    {79, "XX010718384741301001ZZ"},                    // O
    {80, "XX00083847453404ZZ"},                        // P
    {81, "XX010718384741301001XX2240ZZ"},              // Q
    {82, "XX00083847453404XX244240ZZ"},                // R
    {83, "XX011030414334140507183847ZZ"},              // S
    {84, "XX2028XX0848ZZ"},                            // T
    {85, "XX080110304148ZZ"},                          // U
    {86, "XX082048ZZ"},                                // V
    {87, "XX0800244048ZZ"},                            // W
    {88, "XX0840XX0048ZZ"},                            // X
    {89, "XX082420XX2448ZZ"},                          // Y
    {90, "XX08480040ZZ"},                              // Z
    {92, "XX4008ZZ"},                                  // backslash
    {95, "XX0004ZZ"},                                  // _
    {97, "XX0314243330XX321201102031ZZ"},              // a
    {98, "XX0008XX0314243331201001ZZ"},                // b
    {99, "XX3324140301102031ZZ"},                      // c
    {100, "XX3038XX3324140301102031ZZ"},               // d
    {101, "XX31201001031424333202ZZ"},                 // e
    {102, "XX10172837XX0323ZZ"},                       // f
    {103, "XX32211102031434302A1A00ZZ"},               // g
    {104, "XX0008XX0314243330ZZ"},                     // h
    {105, "XX0004XX0505ZZ"},                           // i
    {106, "XX001A13XX1414ZZ"},                         // j
    {107, "XX0008XX0220XX0224ZZ"},                     // k
    {108, "XX0008ZZ"},                                 // l
    {109, "XX0004XX03142320XX23344340ZZ"},             // m
    {110, "XX0004XX0314243330ZZ"},                     // n
    {111, "XX100103142433312010ZZ"},                   // o
    {112, "XX0A042433322101ZZ"},                       // p
    {113, "XX3A341403021131ZZ"},                       // q
    {114, "XX0004XX031424ZZ"},                         // r
    {115, "XX01102031221203142433ZZ"},                 // s
    {116, "XX18112031XX0525ZZ"},                       // t
    {117, "XX0401102031XX3034ZZ"},                     // u
    {118, "XX042044ZZ"},                               // v
    {119, "XX04011021304144ZZ"},                       // w
    {120, "XX0440XX0044ZZ"},                           // x
    {121, "XX0044XX0422ZZ"},                           // y
    {122, "XX04340030ZZ"},                             // z
};

// Built once, on first use, by a lambda that fills every slot with the end-only glyph "ZZ" and
// then overwrites the listed entries. A lookup therefore needs no search and never yields null.
const std::array<const char*, 256>& GlyphTable() {
  static const std::array<const char*, 256> table = [] {
    std::array<const char*, 256> t{};
    t.fill("ZZ");
    for (const GlyphEntry& e : kGlyphs) t[e.ch] = e.glyph;
    return t;
  }();
  return table;
}

}  // namespace

// Indexing by unsigned char keeps every byte inside the table; bytes above 127 have no entry and
// return the end-only glyph.
std::string_view Glyph(unsigned char ch) {
  return GlyphTable()[ch];
}

// Code i is at characters 2i and 2i+1, and a negative i reads code 0. Running past the string or
// meeting "ZZ" gives kGlyphEnd, so callers loop until it appears. A second character 'A' or 'B'
// gives gy 1 or 2; any other is read as a digit d giving -d, so the pair "34" becomes {3, -4}.
GlyphCode GlyphPoint(unsigned char ch, int i) {
  const std::string_view g = Glyph(ch);
  const std::size_t at = 2 * static_cast<std::size_t>(std::max(i, 0));
  if (at + 1 >= g.size()) return kGlyphEnd;
  const char a = g[at], b = g[at + 1];
  if (a == 'X') return kPenUp;
  if (a == 'Z') return kGlyphEnd;
  const int gy = b == 'A' ? 1 : b == 'B' ? 2 : -(b - '0');
  return {a - '0', gy};
}

// Keeps the largest gx of the drawn points and ignores pen-ups. The space has no entry and would
// measure 0, so it gets 1 explicitly. Other characters without an entry measure 0 and advance by
// the gap alone.
int GlyphAdvance(unsigned char ch, bool fixed) {
  if (fixed) return 4;
  if (ch == ' ') return 1;
  int widest = 0;
  for (int i = 0;; ++i) {
    const GlyphCode c = GlyphPoint(ch, i);
    if (c == kGlyphEnd) break;
    if (c != kPenUp) widest = std::max(widest, c.gx);
  }
  return widest;
}

// Integer division of the height in logical units: 5 mm gives 500 / 9 = 55, while StrokeFrameUnit
// gives 500 / 8 = 62.
int StrokeGridUnit(double heightMm) {
  return Round(heightMm * 100) / 9;
}

int StrokeFrameUnit(double heightMm) {
  return Round(heightMm * 100) / 8;
}

// With u = 55: normal gives Round(50) = 50, thick gives Round(68.75) = 69 and thin gives
// Round(30.56) = 31.
int StrokeWidth(int u, StrokeThickness t) {
  switch (t) {
    case StrokeThickness::kThick:
      return Round(u / 0.8);
    case StrokeThickness::kThin:
      return Round(u / 1.8);
    case StrokeThickness::kNormal:
      break;
  }
  return Round(u / 1.1);
}

// The gap follows every character, including the last. With u = 50 the gap is 85, so a glyph 4
// units wide advances 285.
int StrokeAdvance(unsigned char ch, bool fixed, int u) {
  return GlyphAdvance(ch, fixed) * u + Round(1.7 * u);
}

// Unlike StrokeAdvance, this adds the gap only between characters and uses the frame unit, with a
// height of eight frame units. Each rotation turns (w, h) a quarter further; 90 gives (h, -w),
// which matches how PlaceStrokeText moves the origin.
WidePoint StrokeTextExtent(const StrokeTextSettings& s) {
  const int u = StrokeFrameUnit(s.height);
  std::int32_t w = 0;
  for (std::size_t i = 0; i < s.text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(s.text[i]);
    w += GlyphAdvance(ch, s.fixed) * u;
    if (i + 1 < s.text.size()) w += Round(u * 1.7);
  }
  const std::int32_t h = 8 * u;
  switch (s.rotation) {
    case 90:
      return {h, -w};
    case 180:
      return {-w, -h};
    case 270:
      return {-h, w};
    default:
      return {w, h};
  }
}

namespace {

// Scaling in 64 bits keeps the product and the sum with the origin from overflowing before
// Saturate16 clamps them. Grid y grows downward and logical y upward, hence o.y - gy at rotation
// 0. At 90, gx runs towards lower y and gy towards lower x.
Vertex GridVertex(WidePoint o, GlyphCode c, int u, int rotation) {
  const long long gx = static_cast<long long>(c.gx) * u, gy = static_cast<long long>(c.gy) * u;
  switch (rotation) {
    case 90:
      return {Saturate16(o.x - gy), Saturate16(o.y - gx)};
    case 180:
      return {Saturate16(o.x - gx), Saturate16(o.y + gy)};
    case 270:
      return {Saturate16(o.x + gy), Saturate16(o.y + gx)};
    default:
      return {Saturate16(o.x + gx), Saturate16(o.y - gy)};
  }
}

// Repaints the track just finished, which is the last element, once all its vertices are in.
// Before the first pen-up there is nothing of this character to repaint.
void InvalidateTrack(Document& doc, bool any) {
  if (any && doc.invalidator) doc.invalidator->InvalidateElement(doc.elements.back());
}

// Keeps the snapshot taken before the text while its tracks go in, whatever ends the placing.
class UndoSuppression {
 public:
  // Saves the previous flag so a nested suppression restores it rather than clearing it; the
  // destructor restores it on any exit.
  explicit UndoSuppression(Document& doc) : doc_(doc), was_(doc.undoSuppressed) {
    doc_.undoSuppressed = true;
  }
  ~UndoSuppression() { doc_.undoSuppressed = was_; }
  UndoSuppression(const UndoSuppression&) = delete;
  UndoSuppression& operator=(const UndoSuppression&) = delete;

 private:
  Document& doc_;
  bool was_;
};

}  // namespace

// Clearing the selection first means that, when the end mark triggers GroupSelection, only this
// character's tracks (each created selected) are selected. A pen-up repaints the previous stroke
// and opens a new empty track. Point codes then extend the last element.
void PlaceStrokeChar(Document& doc, int layer, int width, int rotation, WidePoint o,
                     unsigned char ch, int u) {
  doc.DeselectAll();
  bool track = false;  // a track of this character was started
  for (int i = 0;; ++i) {
    const GlyphCode c = GlyphPoint(ch, i);
    if (c == kGlyphEnd) {
      InvalidateTrack(doc, track);
      GroupSelection(doc.elements);
      return;
    }
    if (c == kPenUp) {
      InvalidateTrack(doc, track);
      Element t = NewTrack(width, layer);
      t.selected = 1;
      AppendChecked(doc.elements, std::move(t));
      track = true;
      continue;
    }
    // Every glyph starts with a pen-up; a point before it would belong to no stroke.
    if (track) AppendVertex(doc.elements.back(), GridVertex(o, c, u, rotation));
  }
}

void PlaceStrokeText(Document& doc, int layer, const StrokeTextSettings& s, Vertex p) {
  // The snapshot is taken before suppression starts, so it is the state that undo returns to for
  // the whole text.
  doc.TakeUndoSnapshot();
  UndoSuppression suppress(doc);
  // k marks where the new elements begin; both the rollback and the final grouping work on
  // elements from k on.
  const std::size_t k = doc.elements.size();
  const int u = StrokeGridUnit(s.height);
  const int width = StrokeWidth(u, s.thickness);
  // Because o is a WidePoint, stepping along a long text can move it past the 16-bit range;
  // GridVertex clamps each vertex when it is stored.
  WidePoint o = p;
  try {
    for (const char c : s.text) {
      const auto ch = static_cast<unsigned char>(c);
      PlaceStrokeChar(doc, layer, width, s.rotation, o, ch, u);
      const int step = StrokeAdvance(ch, s.fixed, u);
      // Matches GridVertex's quarter turns: at 90 the text reads towards lower y, at 180 towards
      // lower x and at 270 towards higher y.
      switch (s.rotation) {
        case 90:
          o.y -= step;
          break;
        case 180:
          o.x -= step;
          break;
        case 270:
          o.y += step;
          break;
        default:
          o.x += step;
          break;
      }
    }
  } catch (...) {
    // Half a text is not lettering anyone asked for.
    for (std::size_t i = k; i < doc.elements.size(); ++i)
      if (doc.invalidator) doc.invalidator->InvalidateElement(doc.elements[i]);
    // Drops everything added since k after repainting its area, then rethrows so the caller still
    // sees the error.
    doc.elements.resize(k);
    throw;
  }
  // Selects every element placed since k together with its group, so GroupSelection gathers the
  // characters into one outer group.
  for (std::size_t i = k; i < doc.elements.size(); ++i) doc.SelectWithGroup(i, true);
  // Without a single track the selection would be whatever the user had selected.
  if (doc.elements.size() > k) {
    GroupSelection(doc.elements);
    doc.MarkChanged();
  }
  // Runs in either case, leaving nothing selected even when no track was placed.
  doc.DeselectAll();
}

}  // namespace kuprova
