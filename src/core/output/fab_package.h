// The fabrication package: every layer a board house needs, each as its own file, all seen from
// the component side, with the names board houses and viewers recognise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/element.h"
#include "core/output/gerber_export.h"

namespace kuprova {

// One row of the layer-to-file table.
struct FabTableRow {
  enum Source : std::uint8_t { kGerber, kOutline, kDrill };
  const char* extension;  // "GTL"
  Source source;
  GerberLayer layer;  // for kGerber: which layer of the single-layer export
  bool top;           // the side of the finished board it lies on, seen from the component side
};

// GTL, GBL, GTO, GBO, GTS, GBS, GKO, DRL, in the order the package lists them.
const std::vector<FabTableRow>& FabricationTable();

// The options the single-layer export uses for a fabrication layer: nothing mirrored, no
// outline, no drill marks.
GerberOptions FabricationOptions(GerberLayer layer);

// Whether a copper layer (1 or 3) draws anything: texts in a Windows font and elements the
// export cannot draw do not count.
bool HasCopper(const ElementList& elements, int layer);

struct FabricationFile {
  std::string name;          // base name + "." + extension
  std::string fileFunction;  // the Gerber file function: "Copper,L1,Top", "Plated,1,2,PTH"
  std::string polarity;      // "Positive"
  std::string contents;
};

struct FabricationPackage {
  std::string baseName;
  std::int32_t boardWidth = 0;  // logical units
  std::int32_t boardHeight = 0;
  int copperLayers = 1;
  // Sides (1, 2) whose copper layer is empty; their files are written all the same.
  std::vector<int> emptyCopperSides;
  std::vector<FabricationFile> files;  // in table order
};

// The program that writes the package, as the attributes name it.
inline constexpr char kFabVendor[] = "Kuprova";
inline constexpr char kFabApplication[] = "Kuprova";
const char* FabVersion();

// The whole package in memory. The Gerber files come from the single-layer export with
// FabricationOptions and carry file attributes; the drill file is the one drilled from the
// component side.
FabricationPackage MakeFabricationPackage(const ElementList& elements, std::int32_t width,
                                          std::int32_t height, const std::string& baseName);

}  // namespace kuprova
