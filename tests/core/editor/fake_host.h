// A window around the mouse interaction for tests and benchmarks: at zoom position 10, pixel
// (x, y) is logical (10x, -10y); it records what the interaction asked of it.
#pragma once

#include <algorithm>
#include <string>

#include "core/editor/interaction.h"

namespace kuprova {

struct FakeHost : InteractionHost {
  // Zoom() divides the position by 100, so position 10 gives a zoom of 0.1.
  int zoomPosition = 10;
  ScrollState scroll{0, 0, 800, 600};
  // Counts the FeedbackChanged calls.
  int feedbackChanges = 0;
  bool shiftNow = false;
  bool confined = false;
  // Count the popup menus, the switches to the pointer tool and the TakeOverSelection calls.
  int vertexMenus = 0, drawingMenus = 0, pointerSwitches = 0, takeOvers = 0;
  bool removeEnabled = false;
  // Holds (-1, -1) until CentreView records its arguments.
  Vertex centred{-1, -1};
  std::string hint;

  double Zoom() const override { return zoomPosition / 100.0; }
  int ZoomPosition() const override { return zoomPosition; }
  // The position is clamped to 1..100, so zooming out at position 1 stays at 1.
  void SetZoomPosition(int p) override { zoomPosition = std::clamp(p, 1, 100); }
  ScrollState Scroll() const override { return scroll; }
  void CentreView(int x, int d) override {
    centred = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(d)};
  }
  // Only the positions are recorded; the bool argument is ignored.
  void ScrollTo(int h, int v, bool) override { scroll.hpos = h, scroll.vpos = v; }
  void FeedbackChanged() override { ++feedbackChanges; }
  // The drawing calls do nothing here.
  void DrawElementNow(const Element&) override {}
  void UpdateNow() override {}
  void RepaintNow() override {}
  void ConfineCursor(bool on) override { confined = on; }
  // Keeps the remove flag of the latest vertex menu.
  void PopupVertexMenu(PixelPoint, bool remove) override { ++vertexMenus, removeEnabled = remove; }
  void PopupDrawingMenu(PixelPoint) override { ++drawingMenus; }
  bool ShiftDownNow() const override { return shiftNow; }
  void SetDrawingAreaHint(const std::string& h) override { hint = h; }
  void PlaceRulerMarkers(Vertex) override {}
  void HideRulerMarkers() override {}
  void SwitchToPointerTool() override { ++pointerSwitches; }
  void TakeOverSelection() override { ++takeOvers; }
};

}  // namespace kuprova
