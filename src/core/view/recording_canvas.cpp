/*
 * Turns each canvas call into one line of text appended to calls, with colours as "r,g,b" and
 * boxes as "Name l,t,r,b", so tests can compare drawing as strings. Text is measured by a fixed
 * rule at the height of the font last set. Figures then drops the state lines by their prefix.
 */
#include "core/view/recording_canvas.h"

#include "core/view/geometry.h"

namespace kuprova {

namespace {

std::string Str(Colour c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string Box(const char* name, int l, int t, int r, int b) {
  return std::string(name) + " " + std::to_string(l) + "," + std::to_string(t) + "," +
         std::to_string(r) + "," + std::to_string(b);
}

// Names are looked up by the enum's integer value, so each table's order has to match its enum's.
const char* const kPenStyles[] = {"solid", "dot", "clear"};
const char* const kMixes[] = {"copy", "notxor"};
const char* const kBrushStyles[] = {"solid", "clear"};

}  // namespace

TextSize RecordingCanvas::FakeExtent(std::string_view text, int height) {
  // Negative heights measure like positive ones: "AB" at height -13 gives h 13 and width Round(0.6
  // * 13 * 2) = Round(15.6) = 16.
  const int h = height < 0 ? -height : height;
  return {Round(0.6 * h * static_cast<double>(text.size())), h};
}

void RecordingCanvas::SetPenColour(Colour c) {
  calls.push_back("PenColour " + Str(c));
}
void RecordingCanvas::SetPenWidth(int w) {
  calls.push_back("PenWidth " + std::to_string(w));
}
void RecordingCanvas::SetPenStyle(PenStyle s) {
  calls.push_back(std::string("PenStyle ") + kPenStyles[static_cast<int>(s)]);
}
void RecordingCanvas::SetPenMix(PenMix m) {
  calls.push_back(std::string("PenMix ") + kMixes[static_cast<int>(m)]);
}
void RecordingCanvas::SetBrushColour(Colour c) {
  calls.push_back("BrushColour " + Str(c));
}
void RecordingCanvas::SetBrushStyle(BrushStyle s) {
  calls.push_back(std::string("BrushStyle ") + kBrushStyles[static_cast<int>(s)]);
}
void RecordingCanvas::SetFont(const Font& f) {
  // Kept so that TextExtent measures with the height of the most recently set font.
  font_ = f;
  // Recorded as "Font name height bold r,g,b rotation", with the word bold only when it is set.
  calls.push_back("Font " + f.name + " " + std::to_string(f.height) + (f.bold ? " bold " : " ") +
                  Str(f.colour) + " " + std::to_string(f.rotation));
}
void RecordingCanvas::MoveTo(int x, int y) {
  calls.push_back("MoveTo " + std::to_string(x) + "," + std::to_string(y));
}
void RecordingCanvas::LineTo(int x, int y) {
  calls.push_back("LineTo " + std::to_string(x) + "," + std::to_string(y));
}
void RecordingCanvas::Dot(int x, int y) {
  calls.push_back("Dot " + std::to_string(x) + "," + std::to_string(y));
}
void RecordingCanvas::Ellipse(int l, int t, int r, int b) {
  calls.push_back(Box("Ellipse", l, t, r, b));
}
void RecordingCanvas::Rectangle(int l, int t, int r, int b) {
  calls.push_back(Box("Rectangle", l, t, r, b));
}
void RecordingCanvas::RoundRect(int l, int t, int r, int b, int cw, int ch) {
  calls.push_back(Box("RoundRect", l, t, r, b) + "," + std::to_string(cw) + "," +
                  std::to_string(ch));
}
void RecordingCanvas::Polygon(std::span<const CanvasPoint> points) {
  // An empty span records just "Polygon".
  std::string s = "Polygon";
  for (const CanvasPoint& p : points) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  calls.push_back(s);
}
void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  calls.push_back("TextOut " + std::to_string(x) + "," + std::to_string(y) + " " +
                  std::string(text));
}
TextSize RecordingCanvas::TextExtent(std::string_view text) {
  return FakeExtent(text, font_.height);
}

void RecordingCanvas::ClipTo(int l, int t, int r, int b) {
  calls.push_back(Box("ClipTo", l, t, r, b));
}
void RecordingCanvas::ClearClip() {
  calls.push_back("ClearClip");
}

std::vector<std::string> RecordingCanvas::Figures() const {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    // rfind at position 0 is a prefix test. Only Pen..., Brush... and Font lines are dropped;
    // ClipTo and ClearClip stay among the figures.
    const bool state =
        c.rfind("Pen", 0) == 0 || c.rfind("Brush", 0) == 0 || c.rfind("Font", 0) == 0;
    if (!state) out.push_back(c);
  }
  return out;
}

}  // namespace kuprova
