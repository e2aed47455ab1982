/*
 * Turns the element list into one Gerber layer. A table indexed by GerberLayer gives each layer
 * its element layer, default mirroring and outline, and its file and header names, and
 * PassesLayerFilter picks elements by it. PlotLayer draws the chosen elements with y shifted by
 * the board height. It then either clears the pad holes or, on a solder-stop layer, fills the
 * board and clears the pad openings out of it. PlotteGerberfile opens a file, runs PlotLayer and
 * closes it; the fabrication package calls PlotOutline and PlotLayer on its own TGerberFile.
 */
#include "core/output/gerber_export.h"

#include "core/output/gerber_file.h"
#include "core/view/bounds.h"

namespace kuprova {

namespace {

// Rows are looked up by the integer value of GerberLayer, so the rows of kInfo must follow the
// order of the enumerators; padsOnly marks the solder-stop layers, on which only pads pass the
// filter.
struct LayerInfo {
  int layer;
  bool padsOnly;
  bool mirror;
  bool outline;
  const char* fileName;
  const char* headerName;
};

const LayerInfo& Info(GerberLayer l) {
  static const LayerInfo kInfo[] = {
      {1, false, true, true, "KUPFER1.GBR", "LAYOUTLOETSEITE"},
      {2, false, false, false, "BESTCK1.GBR", "BESTUECKUNGSPLANBESTUECKUNGSSEITE"},
      {1, true, true, false, "LOETSTP1.GBR", "LOETSTOPLOETSEITE"},
      {3, false, false, true, "KUPFER2.GBR", "LAYOUTBESTUECKUNGSSEITE"},
      {4, false, true, false, "BESTCK2.GBR", "BESTUECKUNGSPLANLOETSEITE"},
      {3, true, false, false, "LOETSTP2.GBR", "LOETSTOPBESTUECKUNGSSEITE"},
  };
  return kInfo[static_cast<int>(l)];
}

// The board edge as a closed path, starting and ending at the origin.
void BoardPath(TGerberFile& gf, int w, int h) {
  gf.MoveTo(0, 0);
  gf.LineTo(w, 0);
  gf.LineTo(w, h);
  gf.LineTo(0, h);
}

void PlotPad(TGerberFile& gf, const Element& e, int y, const GerberOptions& o) {
  gf.MoveTo(e.x1, y);
  const int r = e.x2;
  int hole = e.y2;
  // The hole radius is 10 with drill marks (Koernen) and 0 on a mask layer; only the round shape
  // passes it to its flash, the other shapes get their hole from the clear pass in PlotLayer.
  if (o.Koernen) hole = 10;
  // Mask openings have exactly the pad's size and no hole.
  if (IsSolderStop(o.layer)) hole = 0;
  // Shapes 1 to 3 are circle, octagon and square sized by r; 4 to 6 are rounded rectangle, octagon
  // and rectangle twice as wide, 7 to 9 the same twice as tall; any other shape draws no figure.
  switch (e.shape) {
    case 1:
      gf.FlashCircle(r, hole);
      break;
    case 2:
      gf.PlotOctagon(e.x1, y, r, r);
      break;
    case 3:
      gf.FlashRect(r, r);
      break;
    case 4:
      gf.PlotRoundedRect(e.x1, y, 2 * r, r);
      break;
    case 5:
      gf.PlotOctagon(e.x1, y, 2 * r, r);
      break;
    case 6:
      gf.FlashRect(2 * r, r);
      break;
    case 7:
      gf.PlotRoundedRect(e.x1, y, r, 2 * r);
      break;
    case 8:
      gf.PlotOctagon(e.x1, y, r, 2 * r);
      break;
    case 9:
      gf.FlashRect(r, 2 * r);
      break;
    default:
      break;
  }
}

void PlotArea(TGerberFile& gf, const Element& e, int h) {
  const std::vector<Vertex>& v = e.vertices;
  gf.SetPenwidth(e.width);
  gf.BeginRegion();
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i == 0)
      gf.MoveTo(v[i].x, v[i].y + h);
    else
      gf.LineTo(v[i].x, v[i].y + h);
  }
  gf.EndRegion();
  // The outline with the pen goes all the way round, as on screen and on paper.
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i == 0)
      gf.MoveTo(v[i].x, v[i].y + h);
    else
      gf.LineTo(v[i].x, v[i].y + h);
  }
  // A polygon that is not already closed gets its closing edge: vertices a, b, c give the edges
  // a–b, b–c and c–a.
  if (v.size() > 1 && !(v.back() == v.front())) gf.LineTo(v[0].x, v[0].y + h);
}

}  // namespace

GerberOptions DefaultGerberOptions(GerberLayer layer) {
  GerberOptions o;
  o.layer = layer;
  o.Spiegeln = Info(layer).mirror;
  o.Umriss = Info(layer).outline;
  o.Koernen = false;
  return o;
}

const char* GerberFileName(GerberLayer layer) {
  return Info(layer).fileName;
}
const char* GerberLayerName(GerberLayer layer) {
  return Info(layer).headerName;
}

bool IsSolderStop(GerberLayer layer) {
  return Info(layer).padsOnly;
}

bool PassesLayerFilter(const Element& e, GerberLayer layer) {
  const LayerInfo& info = Info(layer);
  return e.layer == info.layer && (!info.padsOnly || e.kind == kPad);
}

void PlotOutline(TGerberFile& gf, std::int32_t width, std::int32_t height) {
  gf.SetPenwidth(20);
  BoardPath(gf, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
  // BoardPath stops at (0, h), so this line closes the board edge.
  gf.LineTo(0, 0);
}

void PlotLayer(TGerberFile& gf, const ElementList& elements, std::int32_t width,
               std::int32_t height, const GerberOptions& o) {
  // The board size is truncated to 16 bits. Every y is shifted by h, so an element at y = -250 on
  // a board 1000 high lands at 750.
  const int w = static_cast<std::int16_t>(width);
  const int h = static_cast<std::int16_t>(height);
  if (o.Umriss) PlotOutline(gf, width, height);
  const bool stop = IsSolderStop(o.layer);
  // A mask layer is drawn as the dark board, with each pad drawn after BeginClear so that it
  // becomes an opening.
  if (stop) {
    gf.BeginRegion();
    BoardPath(gf, w, h);
    gf.EndRegion();
    gf.BeginClear();
  }
  for (const Element& e : elements) {
    if (!HasBounds(e) || !PassesLayerFilter(e, o.layer)) continue;
    const int y1 = e.y1 + h;
    switch (e.kind) {
      case kLine:
        gf.SetPenwidth(e.width);
        gf.MoveTo(e.x1, y1);
        gf.LineTo(e.x2, e.y2 + h);
        break;
      case kPad:
        PlotPad(gf, e, y1, o);
        break;
      case kArea:
        PlotArea(gf, e, h);
        break;
      case kRing:
        gf.MoveTo(e.x1, y1);
        gf.FlashCircle(e.x2, e.y2);
        break;
      case kTrack:
        gf.SetPenwidth(e.width);
        for (std::size_t i = 0; i < e.vertices.size(); ++i) {
          const Vertex v = e.vertices[i];
          if (i == 0)
            gf.MoveTo(v.x, v.y + h);
          else
            gf.LineTo(v.x, v.y + h);
        }
        break;
      default:  // texts in a Windows font are not plotted
        break;
    }
  }
  // Other layers punch each pad's hole clear after all figures, with a pen width of 2 × the hole
  // radius; with drill marks the radius is 15, which gives a dot 30 wide.
  if (!stop) {
    gf.BeginClear();
    for (const Element& e : elements) {
      // Holes of pads of an unknown shape too: only their figure is left out.
      if (e.kind != kPad || !PassesLayerFilter(e, o.layer)) continue;
      gf.MoveTo(e.x1, e.y1 + h);
      const int hole = o.Koernen ? 15 : e.y2;
      gf.SetPenwidth(2 * hole);
      gf.Flash();
    }
  }
}

bool PlotteGerberfile(const std::string& path, const ElementList& elements, std::int32_t width,
                      std::int32_t height, const GerberOptions& options, std::string* error) {
  TGerberFile gf;
  gf.Path = path;
  gf.mirror = options.Spiegeln;
  gf.mirrorWidth = static_cast<std::int16_t>(width);
  // When the file cannot be opened, the message goes to error if one is given, and nothing is
  // plotted.
  if (!gf.Open(GerberLayerName(options.layer))) {
    if (error) *error = gf.openError();
    return false;
  }
  PlotLayer(gf, elements, width, height, options);
  gf.Close();
  return true;
}

int CountUnplottedTexts(const ElementList& elements, GerberLayer layer) {
  int n = 0;
  for (const Element& e : elements)
    if (e.kind == kText && PassesLayerFilter(e, layer)) ++n;
  return n;
}

}  // namespace kuprova
