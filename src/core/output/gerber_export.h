// The Gerber export: one layer of the layout into one photoplot file.
#pragma once

#include <cstdint>
#include <string>

#include "core/document/element.h"

namespace kuprova {

class TGerberFile;

// The six layer choices of the export dialog, in the order of its radio buttons.
enum class GerberLayer { kK1, kB1, kLStop1, kK2, kB2, kLStop2 };

struct GerberOptions {
  GerberLayer layer = GerberLayer::kK1;
  bool Spiegeln = true;  // mirror x
  bool Umriss = true;    // board outline
  bool Koernen = false;  // drill centre marks instead of the drill holes
};

// The options as choosing `layer` in the dialog sets them.
GerberOptions DefaultGerberOptions(GerberLayer layer);

// File name proposed for the layer ("KUPFER1.GBR") and its name in the file header.
const char* GerberFileName(GerberLayer layer);
const char* GerberLayerName(GerberLayer layer);

bool IsSolderStop(GerberLayer layer);

// Whether the element is plotted on that layer: all elements of the layer, or on a solder-stop
// mask the pads of its copper layer.
bool PassesLayerFilter(const Element& e, GerberLayer layer);

// Texts in the system font that the layer holds: the export leaves them out (stroke text, being
// tracks, is plotted), and says so.
int CountUnplottedTexts(const ElementList& elements, GerberLayer layer);

// The board edge as the outline option draws it: a 0.20 mm pen round the board rectangle.
void PlotOutline(TGerberFile& gf, std::int32_t width, std::int32_t height);

// Plots the chosen layer of a board of width x height logical units into an opened writer, which
// the caller closes.
void PlotLayer(TGerberFile& gf, const ElementList& elements, std::int32_t width,
               std::int32_t height, const GerberOptions& options);

// Writes the file. False when the output file cannot be created (the reason, without the file name,
// in *error if given); a later input/output error throws FileError.
bool PlotteGerberfile(const std::string& path, const ElementList& elements, std::int32_t width,
                      std::int32_t height, const GerberOptions& options,
                      std::string* error = nullptr);

}  // namespace kuprova
