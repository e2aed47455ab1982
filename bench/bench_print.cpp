// Printing the large example board to a PDF at 1200 dpi, beside rendering the same board to an
// image with as many pixels as the board takes on that page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include "core/document/layout_file.h"
#include "core/view/layout_painter.h"
#include "ui/canvas/print_page.h"

namespace kuprova {
namespace {

const Document& Large() {
  static const Document doc = [] {
    Document d;
    ReadLayout(KUPROVA_EXAMPLES_DIR "/large.LAY", d);
    return d;
  }();
  return doc;
}

// The board printed at `percent` %: its side in pixels at 1200 dpi.
int PrintedPixels(int percent) {
  return static_cast<int>(Large().boardWidth / 2540.0 * kPdfResolution * percent / 100);
}

void PrintToPdf(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0));
  PrintSettings p;
  p.s = 100.0 / percent;
  p.crosses = p.frame = true;
  const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF());
  const PrintJob job{&Large().elements, Large().boardWidth, Large().boardHeight};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const QByteArray pdf = PrintPdf(a3, "large", job, p);
    bytes = static_cast<std::size_t>(pdf.size());
    benchmark::DoNotOptimize(pdf.constData());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
  state.counters["board_pixels"] =
      static_cast<double>(PrintedPixels(percent)) * PrintedPixels(percent);
}

void RenderToImage(benchmark::State& state) {
  const int side = PrintedPixels(static_cast<int>(state.range(0)));
  const double zoom = static_cast<double>(side) / Large().boardWidth;
  QImage image(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(QtCanvas::BoardTransform(zoom));
    QtCanvas canvas(painter);
    PaintLayout(canvas, Large(), LayerView{}, zoom, kNoClip);
  }
  state.counters["board_pixels"] = static_cast<double>(side) * side;
}

// 25 %: the 300 mm board as 75 mm, 3543 pixels square at 1200 dpi; 50 %: 7086 pixels square.
BENCHMARK(PrintToPdf)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderToImage)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuprova

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
