// The drawing parameters new elements take and the tool that decides what the mouse does.
#pragma once

#include <cstdint>

namespace kuprova {

// Numbers as the tool buttons have always carried them; stored as a byte in the editor state.
enum class Tool : std::uint8_t {
  kPointer = 0,
  kTrack = 1,
  kPad = 2,
  kZoom = 3,
  kText = 4,
  kArea = 5,
  kRing = 6,
  kStrokeText = 7,
};

inline constexpr int kDefaultTrackWidth = 100;      // 1.0 mm
inline constexpr int kDefaultPadOuterRadius = 100;  // 2.0 mm diameter
inline constexpr int kDefaultPadInnerRadius = 40;   // 0.8 mm hole
inline constexpr int kDefaultPadShape = 1;
inline constexpr int kDefaultTextHeight = 300;  // 3.0 mm

// One instance, owned by the main window, set to these defaults when it is created and never
// stored in the layout file. The active layer and visibility live beside it (layers.h).
struct EditorState {
  Tool tool = Tool::kPointer;
  std::int16_t trackWidth = kDefaultTrackWidth;  // also the width of new areas
  std::int16_t padOuterRadius = kDefaultPadOuterRadius;
  std::int16_t padInnerRadius = kDefaultPadInnerRadius;
  std::uint8_t padShape = kDefaultPadShape;  // 1..9; 0 only while no shape was ever picked
  std::int32_t textDialogHeight = kDefaultTextHeight;
  std::int16_t textHeight = kDefaultTextHeight;
  std::int16_t textRotation = 0;  // degrees: 0, 90, 180 or 270
  double gridStep = 254.0;        // logical units (2.54 mm); below 65 means the 0.635 mm grid
  // Set while a mouse gesture is under way (a track being drawn, a rectangle being dragged).
  bool gesture = false;
};

}  // namespace kuprova
