// render: the drawing area as a PNG image.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/headless_gui.h"
#include "cli/numbers.h"
#include "cli/png_stream.h"
#include "core/document/file_io.h"
#include "core/document/layout_file.h"
#include "core/view/layout_painter.h"
#include "core/view/view_transform.h"
#include "core/view/zoom.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova::cli {

namespace {

// The largest image a board the editor allows (300 mm square) gives at the closest zoom, and the
// widest row it can have. A damaged file may claim any board size; beyond these the render
// refuses instead of working for hours.
constexpr long long kMaxPixels = 30001LL * 30001LL;
constexpr int kMaxSide = 1 << 20;
// The image is painted and written in horizontal strips of at most this many bytes, so that
// memory stays bounded whatever the size.
constexpr long long kStripBytes = 8LL << 20;

}  // namespace

int Render(const Args& args) {
  std::vector<std::string> files;
  int zoomPosition = kStartZoomPosition;
  int activeLayer = 1;
  std::string show = "1,2,3,4";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--zoom" || a == "--active-layer" || a == "--show") {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      const std::string& value = args[++i];
      if (a == "--zoom")
        zoomPosition = ParseNumber(a, value, kMinZoomPosition, kMaxZoomPosition);
      else if (a == "--active-layer")
        activeLayer = ParseNumber(a, value, 1, 4);
      else
        show = value;
    } else if (!a.empty() && a[0] == '-') {
      throw UsageError("unknown option '" + a + "'");
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) throw UsageError("expects an input layout and an output image");
  const LayerView layers = ParseShow(show, activeLayer);

  Document doc;
  ReadLayout(files[0], doc);
  const double zoom = ZoomFactorOf(zoomPosition);
  const SurfaceSize size = SurfaceSizeFor(zoom, doc.boardWidth, doc.boardHeight);
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxSide || size.height > kMaxSide ||
      static_cast<long long>(size.width) * size.height > kMaxPixels)
    throw FileError(files[0], "board of " + std::to_string(doc.boardWidth) + " x " +
                                  std::to_string(doc.boardHeight) + " units gives an image of " +
                                  std::to_string(size.width) + " x " + std::to_string(size.height) +
                                  " pixels, which cannot be rendered");

  const auto app = StartHeadlessGui();

  const int rows =
      static_cast<int>(std::clamp<long long>(kStripBytes / (4LL * size.width), 1, size.height));
  QImage strip(size.width, rows, QImage::Format_RGB32);
  if (strip.isNull()) throw FileError(files[1], "not enough memory for the image");
  std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(size.width));
  AtomicFile out(files[1]);
  PngStreamWriter png(out, static_cast<std::uint32_t>(size.width),
                      static_cast<std::uint32_t>(size.height));
  for (int top = 0; top < size.height; top += rows) {
    const int n = std::min(rows, size.height - top);
    strip.fill(Qt::white);
    {
      // The strip is the drawing area scrolled down to it, painted as the editor paints a
      // scrolled view: the same pixels as one image would hold.
      QPainter painter(&strip);
      painter.setTransform(QtCanvas::BoardTransform(zoom, 0, top));
      QtCanvas canvas(painter);
      PaintLayout(canvas, doc, layers, zoom, LogicalClipOf({0, top, size.width, top + n}, zoom));
    }
    for (int y = 0; y < n; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
      for (int x = 0; x < size.width; ++x) {
        rgb[3 * x] = static_cast<std::uint8_t>(qRed(line[x]));
        rgb[3 * x + 1] = static_cast<std::uint8_t>(qGreen(line[x]));
        rgb[3 * x + 2] = static_cast<std::uint8_t>(qBlue(line[x]));
      }
      png.WriteRow(rgb.data());
    }
  }
  png.Finish();
  out.Commit();
  return 0;
}

}  // namespace kuprova::cli
