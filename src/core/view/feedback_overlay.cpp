/*
 * Records canvas calls as figures and replays them later. Calls made between BeginFigure and
 * EndFigure collect in current_. EndFigure then stores that figure in a numbered slot, or empties
 * the slot when the figure is not shown. Fonts, polygons and texts are kept in side vectors of the
 * figure, and their commands carry only an index, which ReplayFigure uses to find the data.
 */
#include "core/view/feedback_overlay.h"

#include <algorithm>

namespace kuprova {

void FeedbackOverlay::SetFont(const Font& f) {
  // The index is taken before push_back, so it is the position of the font about to be stored.
  Add(kFont, static_cast<int>(current_.fonts.size()));
  current_.fonts.push_back(f);
}

void FeedbackOverlay::Polygon(std::span<const CanvasPoint> points) {
  Add(kPolygon, static_cast<int>(current_.polygons.size()));
  current_.polygons.emplace_back(points.begin(), points.end());
}

void FeedbackOverlay::TextOut(int x, int y, std::string_view text) {
  Add(kTextOut, x, y, static_cast<int>(current_.texts.size()));
  current_.texts.emplace_back(text);
}

void FeedbackOverlay::BeginFigure() {
  current_ = Figure{};
}

void FeedbackOverlay::EndFigure(int slot, bool shown) {
  // at rejects a slot number out of range instead of writing past the slots.
  Figure& f = figures_.at(static_cast<std::size_t>(slot));
  // current_ is reset after the move, so that the next figure does not start from a moved-from
  // state.
  f = shown ? std::move(current_) : Figure{};
  current_ = Figure{};
}

std::size_t FeedbackOverlay::FigureCount() const {
  // A slot counts as a figure only when it holds commands; slots emptied by EndFigure or Clear do
  // not count.
  return static_cast<std::size_t>(std::count_if(
      figures_.begin(), figures_.end(), [](const Figure& f) { return !f.commands.empty(); }));
}

void FeedbackOverlay::Clear() {
  for (Figure& f : figures_) f = Figure{};
}

void FeedbackOverlay::Replay(Canvas& c) const {
  // Slots are replayed in order, so a later slot draws over an earlier one.
  for (const Figure& f : figures_) ReplayFigure(f, c);
}

void FeedbackOverlay::ReplayFigure(const Figure& f, Canvas& c) {
  for (const Command& cmd : f.commands) {
    const auto& a = cmd.a;
    switch (cmd.op) {
      case kPenColour:
        c.SetPenColour(UnpackColour(a[0]));
        break;
      case kPenWidth:
        c.SetPenWidth(a[0]);
        break;
      case kPenStyle:
        c.SetPenStyle(static_cast<PenStyle>(a[0]));
        break;
      case kPenMix:
        c.SetPenMix(static_cast<PenMix>(a[0]));
        break;
      case kBrushColour:
        c.SetBrushColour(UnpackColour(a[0]));
        break;
      case kBrushStyle:
        c.SetBrushStyle(static_cast<BrushStyle>(a[0]));
        break;
      case kFont:
        c.SetFont(f.fonts[static_cast<std::size_t>(a[0])]);
        break;
      case kMoveTo:
        c.MoveTo(a[0], a[1]);
        break;
      case kLineTo:
        c.LineTo(a[0], a[1]);
        break;
      case kDot:
        c.Dot(a[0], a[1]);
        break;
      case kEllipse:
        c.Ellipse(a[0], a[1], a[2], a[3]);
        break;
      case kRectangle:
        c.Rectangle(a[0], a[1], a[2], a[3]);
        break;
      case kRoundRect:
        c.RoundRect(a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
      case kClipTo:
        c.ClipTo(a[0], a[1], a[2], a[3]);
        break;
      case kClearClip:
        c.ClearClip();
        break;
      case kPolygon:
        c.Polygon(f.polygons[static_cast<std::size_t>(a[0])]);
        break;
      case kTextOut:
        c.TextOut(a[0], a[1], f.texts[static_cast<std::size_t>(a[2])]);
        break;
    }
  }
}

}  // namespace kuprova
