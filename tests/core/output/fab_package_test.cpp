/*
 * Tests the fabrication package: one Gerber file per layer plus a drill file, each named from the
 * base name and carrying file-function and polarity values. The five attribute comment lines must
 * stand at the head of every Gerber file. Past that head, each Gerber file must match the
 * single-layer export for its layer, and the drill file must match the drill export from the
 * component side. The number of copper layers and which copper sides are empty decide the copper
 * and drill file functions.
 */
#include "core/output/fab_package.h"

#include <gtest/gtest.h>

#include "core/document/document.h"
#include "core/document/element_ops.h"
#include "core/document/layout_file.h"
#include "core/output/drill_export.h"
#include "core/output/gerber_file.h"
#include "gerber_test_util.h"

namespace kuprova {
namespace {

using Lines = std::vector<std::string>;

Vertex V(int x, int y) {
  // Narrows the test coordinates to the 16-bit vertex fields.
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Prefix of a Gerber G04 comment that carries an attribute.
const std::string kAttribute = "G04 #@! ";

// The attribute lines, which must all stand ahead of everything else, and the rest of the file.
std::pair<Lines, std::string> SplitAttributes(const std::string& text) {
  Lines attributes;
  std::size_t pos = 0;
  // Takes prefixed lines only while they follow one another from the very start. Each line ends in
  // CR LF, which is dropped together with the prefix.
  while (text.compare(pos, kAttribute.size(), kAttribute) == 0) {
    const std::size_t end = text.find("\r\n", pos);
    attributes.push_back(text.substr(pos + kAttribute.size(), end - pos - kAttribute.size()));
    pos = end + 2;
  }
  const std::string rest = text.substr(pos);
  // Any attribute line after the first other line means the head is not contiguous.
  EXPECT_EQ(rest.find(kAttribute), std::string::npos) << "attribute line after the header";
  return {attributes, rest};
}

const FabricationFile& File(const FabricationPackage& p, const std::string& extension) {
  for (const FabricationFile& f : p.files)
    if (f.name == p.baseName + "." + extension) return f;
  ADD_FAILURE() << "no file ." << extension;
  // On a miss, an empty static file is returned so the calling test can go on after the failure.
  static const FabricationFile none;
  return none;
}

// One pad and one track on each copper layer, a pad and a text on the component print.
ElementList TwoSided() {
  ElementList l;
  l.push_back(NewPad(V(1000, -500), 80, 40, kCopper1, 1));
  Element t = NewTrack(25, kCopper1);
  AppendVertex(t, V(1000, -500));
  AppendVertex(t, V(2000, -900));
  l.push_back(t);
  l.push_back(NewPad(V(1500, -700), 60, 30, kCopper2, 6));
  // Lies on the component print, not on copper, so it has no effect on the copper counts.
  l.push_back(NewText(V(100, -1500), "T", kPrint1, V(300, -1700), -20, 0));
  return l;
}

TEST(FabPackage, LayerToFileTable) {
  struct Row {
    const char* extension;
    const char* headerName;  // the %LN line names the layer of the layout
    const char* function;
  };
  const Row rows[] = {
      {"GTL", "LAYOUTBESTUECKUNGSSEITE", "Copper,L1,Top"},
      {"GBL", "LAYOUTLOETSEITE", "Copper,L2,Bot"},
      {"GTO", "BESTUECKUNGSPLANBESTUECKUNGSSEITE", "Legend,Top"},
      {"GBO", "BESTUECKUNGSPLANLOETSEITE", "Legend,Bot"},
      {"GTS", "LOETSTOPBESTUECKUNGSSEITE", "Soldermask,Top"},
      {"GBS", "LOETSTOPLOETSEITE", "Soldermask,Bot"},
      {"GKO", "PLATINENUMRISS", "Profile,NP"},
      {"DRL", nullptr, "Plated,1,2,PTH"},
  };
  const FabricationPackage p = MakeFabricationPackage(TwoSided(), 3000, 2000, "board");
  EXPECT_EQ(p.copperLayers, 2);
  EXPECT_TRUE(p.emptyCopperSides.empty());
  // The files come in a fixed order: the seven Gerber layers, then the drill file.
  ASSERT_EQ(p.files.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const FabricationFile& f = p.files[i];
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.name, std::string("board.") + rows[i].extension);
    EXPECT_EQ(f.fileFunction, rows[i].function);
    EXPECT_EQ(f.polarity, "Positive");
    // The drill file has no Gerber head, so only its name and attributes are checked.
    if (!rows[i].headerName) continue;
    const auto [attributes, rest] = SplitAttributes(f.contents);
    // The attributes must come in exactly this order, with the function row's value and positive
    // polarity.
    EXPECT_EQ(attributes,
              (Lines{"TF.GenerationSoftware,Kuprova,Kuprova," + std::string(FabVersion()) + "*",
                     "TF.Part,Single*", "TF.SameCoordinates*",
                     "TF.FileFunction," + std::string(rows[i].function) + "*",
                     "TF.FilePolarity,Positive*"}));
    // The third remaining line follows the %FS and %MO lines and names the layout layer.
    EXPECT_EQ(test::CrLfLines(rest).at(2), "%LN" + std::string(rows[i].headerName) + "*%");
  }
}

// Each Gerber file is what the single-layer export writes for its layer with nothing mirrored,
// no outline and no marks, and the drill file is the one drilled from the component side.
TEST(FabPackage, FilesAreTheSingleLayerExportsOfTheDemoBoard) {
  Document doc;
  // Reads the example layout from the folder given at build time.
  ReadLayout(std::string(KUPROVA_EXAMPLES_DIR) + "/demo.LAY", doc);
  const FabricationPackage p =
      MakeFabricationPackage(doc.elements, doc.boardWidth, doc.boardHeight, "demo");
  test::TempDir dir;
  for (const FabTableRow& row : FabricationTable()) {
    const FabricationFile& f = File(p, row.extension);
    SCOPED_TRACE(f.name);
    const auto path = dir / f.name;
    if (row.source == FabTableRow::kDrill) {
      // The drill file must equal the export drilled from the component side.
      WriteDrillFile(path.string(), doc.elements, doc.boardWidth, doc.boardHeight, false);
      EXPECT_EQ(f.contents, test::ReadAll(path));
      continue;
    }
    const std::string plain = SplitAttributes(f.contents).second;
    if (row.source == FabTableRow::kOutline) {
      // The outline is a closed rectangle from the origin, drawn with aperture D10 and ended by
      // M02.
      EXPECT_EQ(test::CrLfLines(plain),
                (Lines{"%FSLAX32Y32*%", "%MOMM*%", "%LNPLATINENUMRISS*%", "G71*", "G1*",
                       "%ADD10C,0.20*%", "%LPD*%", "G54D10*", "X0Y0D02*", "X10000Y0D01*",
                       "X10000Y8000D01*", "X0Y8000D01*", "X0Y0D01*", "M02*"}));
      continue;
    }
    GerberOptions o = DefaultGerberOptions(row.layer);
    o.Spiegeln = false;
    o.Umriss = false;
    // Writes the plain single-layer export to disk, so it can be compared byte for byte with the
    // package file minus its attributes.
    ASSERT_TRUE(PlotteGerberfile(path.string(), doc.elements, doc.boardWidth, doc.boardHeight, o));
    EXPECT_EQ(plain, test::ReadAll(path));
    // Only a file that draws something can exceed this size, so each layer must carry content.
    EXPECT_GT(plain.size(), 200u) << "the demo board has something on every layer";
  }
}

TEST(FabPackage, CopperLayersAndEmptySides) {
  struct Case {
    const char* name;
    ElementList elements;
    int copperLayers;
    std::vector<int> emptySides;
    const char* top;     // file function of the component side's copper
    const char* bottom;  // and of the solder side's
    const char* drill;
  };
  Element track2 = NewTrack(25, kCopper2);
  AppendVertex(track2, V(100, -100));
  AppendVertex(track2, V(900, -100));
  // With one copper layer, the side that has copper is L1, the other is marked bare, and the drill
  // is non-plated from layer 1 to 1. Two sides give L1 top, L2 bottom and plated 1 to 2.
  const Case cases[] = {
      {"copper on side 1 only",
       {NewPad(V(1000, -500), 80, 40, kCopper1, 1)},
       1,
       {2},
       "Other,Bare side without copper",
       "Copper,L1,Bot",
       "NonPlated,1,1,NPTH"},
      {"copper on side 2 only",
       {track2},
       1,
       {1},
       "Copper,L1,Top",
       "Other,Bare side without copper",
       "NonPlated,1,1,NPTH"},
      // A Windows-font text is never plotted, so it leaves the side bare.
      {"nothing plotted on copper",
       {NewText(V(100, -100), "T", kCopper2, V(300, -300), -20, 0)},
       1,
       {1, 2},
       "Other,Bare side without copper",
       "Copper,L1,Bot",
       "NonPlated,1,1,NPTH"},
      {"both sides", TwoSided(), 2, {}, "Copper,L1,Top", "Copper,L2,Bot", "Plated,1,2,PTH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The board size here does not affect the layer count or the empty sides.
    const FabricationPackage p = MakeFabricationPackage(c.elements, 3000, 2000, "x");
    EXPECT_EQ(p.copperLayers, c.copperLayers);
    EXPECT_EQ(p.emptyCopperSides, c.emptySides);
    EXPECT_EQ(File(p, "GTL").fileFunction, c.top);
    EXPECT_EQ(File(p, "GBL").fileFunction, c.bottom);
    EXPECT_EQ(File(p, "DRL").fileFunction, c.drill);
    // Bare layers are written all the same: a complete file that draws nothing dark.
    for (const FabricationFile& f : p.files) {
      // The drill file has no M02 end, so it is left out of this check.
      if (f.name == "x.DRL") continue;
      const Lines lines = test::CrLfLines(f.contents);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), "M02*") << f.name;
    }
  }
}

}  // namespace
}  // namespace kuprova
