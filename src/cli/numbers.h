// The numbers of the command line's options: a whole decimal number (blanks before it and a plus
// sign allowed) within the option's range, or a UsageError naming the option, range and text.
#pragma once

#include <string>

#include "core/view/layer_view.h"

namespace kuprova::cli {

int ParseNumber(const std::string& option, const std::string& text, int lo, int hi);

// --show: a comma-separated list of the layers 1..4 to show.
LayerView ParseShow(const std::string& text, int activeLayer);

}  // namespace kuprova::cli
