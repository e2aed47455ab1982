// The core's own texts (tool hints, list entries, error messages) in the interface's language.
#pragma once

#include <QString>
#include <string>

namespace kuprova::ui {

// Translates a text the core produced. Fixed texts are looked up as they are; a message built
// from one of the core's message patterns ("cannot open file: %1") is translated pattern by
// pattern, its filled-in parts too. A text with no translation comes back unchanged.
QString TrCore(const std::string& text);
QString TrCore(const char* text);

}  // namespace kuprova::ui
