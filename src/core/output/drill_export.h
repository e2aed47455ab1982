// The Excellon drill export: the holes of all pads, one tool per hole size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/element.h"

namespace kuprova {

// The distinct drill-hole radii of the pads in order of first occurrence; pads without a hole
// (radius 0 or less) are not drilled and give no tool.
std::vector<std::int16_t> DrillTools(const ElementList& elements);

// The drill file for a board of width x height logical units. Drilled from the copper side the
// board is seen mirrored, so x is measured from the right edge.
std::string DrillFileText(const ElementList& elements, std::int32_t width, std::int32_t height,
                          bool fromCopper);

// Writes the drill file atomically; throws FileError naming the file when it cannot be created
// or written.
void WriteDrillFile(const std::string& path, const ElementList& elements, std::int32_t width,
                    std::int32_t height, bool fromCopper);

}  // namespace kuprova
