#include "core/output/fab_package.h"

#include "core/output/drill_export.h"
#include "core/output/gerber_file.h"
#include "core/view/bounds.h"

#ifndef KUPROVA_VERSION
#define KUPROVA_VERSION "0"
#endif

namespace kuprova {

namespace {

// The outline has no layer of its own in the layout; its header names it like the others.
constexpr char kOutlineLayerName[] = "PLATINENUMRISS";

// The file function of one row. A board with one copper layer numbers it L1 on its own side;
// the file of the bare side is kept (it tells the board house the side is bare) but does not
// claim to be a copper layer, so that the count in the job file and the files agree.
std::string FileFunction(const FabTableRow& row, int copperLayers, bool topIsTheLayer) {
  const char* side = row.top ? "Top" : "Bot";
  switch (row.source) {
    case FabTableRow::kOutline:
      return "Profile,NP";
    case FabTableRow::kDrill:
      return copperLayers == 2 ? "Plated,1,2,PTH" : "NonPlated,1,1,NPTH";
    case FabTableRow::kGerber:
      break;
  }
  switch (row.layer) {
    case GerberLayer::kK1:
    case GerberLayer::kK2:
      if (copperLayers == 2) return row.top ? "Copper,L1,Top" : "Copper,L2,Bot";
      if (row.top == topIsTheLayer) return std::string("Copper,L1,") + side;
      return "Other,Bare side without copper";
    case GerberLayer::kB1:
    case GerberLayer::kB2:
      return std::string("Legend,") + side;
    case GerberLayer::kLStop1:
    case GerberLayer::kLStop2:
      return std::string("Soldermask,") + side;
  }
  return {};
}

}  // namespace

const char* FabVersion() {
  return KUPROVA_VERSION;
}

const std::vector<FabTableRow>& FabricationTable() {
  // Side 1 is the solder side of the copper with the print on the component side, side 2 the
  // copper of the component side with the print under the board: the layer names in the Gerber
  // headers say so (LAYOUTLOETSEITE, BESTUECKUNGSPLANBESTUECKUNGSSEITE, ...).
  static const std::vector<FabTableRow> kTable = {
      {"GTL", FabTableRow::kGerber, GerberLayer::kK2, true},
      {"GBL", FabTableRow::kGerber, GerberLayer::kK1, false},
      {"GTO", FabTableRow::kGerber, GerberLayer::kB1, true},
      {"GBO", FabTableRow::kGerber, GerberLayer::kB2, false},
      {"GTS", FabTableRow::kGerber, GerberLayer::kLStop2, true},
      {"GBS", FabTableRow::kGerber, GerberLayer::kLStop1, false},
      {"GKO", FabTableRow::kOutline, GerberLayer::kK1, true},
      {"DRL", FabTableRow::kDrill, GerberLayer::kK1, true},
  };
  return kTable;
}

GerberOptions FabricationOptions(GerberLayer layer) {
  GerberOptions o;
  o.layer = layer;
  o.Spiegeln = false;
  o.Umriss = false;
  o.Koernen = false;
  return o;
}

bool HasCopper(const ElementList& elements, int layer) {
  for (const Element& e : elements)
    if (e.layer == layer && e.kind != kText && HasBounds(e)) return true;
  return false;
}

FabricationPackage MakeFabricationPackage(const ElementList& elements, std::int32_t width,
                                          std::int32_t height, const std::string& baseName) {
  FabricationPackage p;
  p.baseName = baseName;
  p.boardWidth = width;
  p.boardHeight = height;
  const bool side1 = HasCopper(elements, kCopper1);
  const bool side2 = HasCopper(elements, kCopper2);
  if (!side1) p.emptyCopperSides.push_back(1);
  if (!side2) p.emptyCopperSides.push_back(2);
  p.copperLayers = side1 && side2 ? 2 : 1;
  // With one layer it is the component side's copper only when that side alone has copper.
  const bool topIsTheLayer = side2 && !side1;

  for (const FabTableRow& row : FabricationTable()) {
    FabricationFile f;
    f.name = baseName + "." + row.extension;
    f.fileFunction = FileFunction(row, p.copperLayers, topIsTheLayer);
    f.polarity = "Positive";
    if (row.source == FabTableRow::kDrill) {
      f.contents = DrillFileText(elements, width, height, false);
    } else {
      TGerberFile gf;
      gf.mirrorWidth = static_cast<std::int16_t>(width);
      // A mask file draws the mask material itself (the board dark, the openings clear), so it
      // is positive like the others.
      gf.attributes = {std::string("TF.GenerationSoftware,") + kFabVendor + "," + kFabApplication +
                           "," + FabVersion(),
                       "TF.Part,Single", "TF.SameCoordinates", "TF.FileFunction," + f.fileFunction,
                       "TF.FilePolarity," + f.polarity};
      if (row.source == FabTableRow::kOutline) {
        gf.Start(kOutlineLayerName);
        PlotOutline(gf, width, height);
      } else {
        gf.Start(GerberLayerName(row.layer));
        PlotLayer(gf, elements, width, height, FabricationOptions(row.layer));
      }
      f.contents = gf.Contents();
    }
    p.files.push_back(std::move(f));
  }
  return p;
}

}  // namespace kuprova
