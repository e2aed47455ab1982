// The status-line hint of the drawing area, by tool and gesture (set after every mouse move).
#pragma once

#include "core/editor/editor_state.h"

namespace kuprova {

// In the "tooltip|status text" form with an empty tooltip, so that only the status line shows
// it; null for the stroke-text tool, which leaves the hint as it was.
const char* DrawingAreaHint(Tool tool, bool gesture);

}  // namespace kuprova
