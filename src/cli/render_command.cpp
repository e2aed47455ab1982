// render: the drawing area as a PNG image.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "cli/commands.h"
#include "core/document/file_io.h"
#include "core/document/layout_file.h"
#include "core/view/layout_painter.h"
#include "core/view/zoom.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova::cli {

namespace {

// A damaged file may claim any board size; beyond this many pixels (1 GiB of image) the render
// refuses instead of trying to allocate.
constexpr long long kMaxPixels = 1LL << 28;

int ParseNumber(const std::string& option, const std::string& text, int lo, int hi) {
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || v < lo || v > hi)
    throw UsageError(option + " expects a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not '" + text + "'");
  return v;
}

LayerView ParseShow(const std::string& text, int activeLayer) {
  LayerView v;
  v.activeLayer = activeLayer;
  v.visible.fill(false);
  std::size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    v.visible[ParseNumber("--show", item, 1, 4)] = true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return v;
}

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
  if (size.width <= 0 || size.height <= 0 ||
      static_cast<long long>(size.width) * size.height > kMaxPixels)
    throw FileError(files[0], "board of " + std::to_string(doc.boardWidth) + " x " +
                                  std::to_string(doc.boardHeight) + " units gives an image of " +
                                  std::to_string(size.width) + " x " + std::to_string(size.height) +
                                  " pixels, which cannot be rendered");

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform's chatter (no runtime directory and the like) is not ours to report; errors of
  // this command come as its one line.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int argc = 1;
  char name[] = "kuprova-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw FileError(files[1], "not enough memory for the image");
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setTransform(QtCanvas::BoardTransform(zoom));
    QtCanvas canvas(painter);
    PaintLayout(canvas, doc, layers, zoom, kNoClip);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw FileError(files[1], "cannot encode the image");
  AtomicFile out(files[1]);
  out.Write(png.constData(), static_cast<std::size_t>(png.size()));
  out.Commit();
  return 0;
}

}  // namespace kuprova::cli
