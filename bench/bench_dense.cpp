// The dense example board: `kuprova-cli render --show 1` at zoom 10 beside gerbv rendering the
// copper-1 Gerber of the same board at the same pixel size (254 dpi), both run as processes in
// every iteration, with their wall times and peak memory; and the editor's full repaint at fit
// beside the same render done in this process (the command without process start and PNG
// writing).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/document/layout_file.h"
#include "core/view/layout_painter.h"
#include "core/view/view_transform.h"
#include "core/view/zoom.h"
#include "ui/canvas/qt_canvas.h"

extern char** environ;

namespace kuprova {
namespace {

constexpr const char* kDense = KUPROVA_EXAMPLES_DIR "/dense.LAY";
constexpr int kRenderZoomPosition = 10;
constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 900;

const Document& Dense() {
  static const Document doc = [] {
    Document d;
    ReadLayout(kDense, d);
    return d;
  }();
  return doc;
}

struct ChildRun {
  double seconds = 0;
  double peakMiB = 0;
  int status = -1;
};

// Runs a program to its end, quietly, with its own wall time and peak resident memory.
ChildRun Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  QElapsedTimer clock;
  clock.start();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
    rusage usage{};
    int status = 0;
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peakMiB = usage.ru_maxrss / 1024.0;
    }
  }
  run.seconds = clock.nsecsElapsed() / 1e9;
  posix_spawn_file_actions_destroy(&files);
  return run;
}

// The command under test; KUPROVA_CLI in the environment names another build of it.
std::string Cli() {
  const char* other = std::getenv("KUPROVA_CLI");
  return other && *other ? other : KUPROVA_CLI;
}

bool HaveGerbv() {
  return Run({"gerbv", "--version"}).status == 0;
}

// Each iteration runs gerbv and then kuprova-cli; the iteration time is ours, the counters give
// gerbv's time and both ratios.
void BM_RenderDenseBesideGerbv(benchmark::State& state) {
  if (!HaveGerbv()) {
    state.SkipWithError(
        "skipped: gerbv is not installed, so there is no reference to compare with");
    return;
  }
  QTemporaryDir dir;
  const std::string gbr = dir.filePath("copper1.gbr").toStdString();
  const std::string ours = dir.filePath("ours.png").toStdString();
  const std::string theirs = dir.filePath("gerbv.png").toStdString();
  if (Run({Cli(), "gerber", kDense, gbr, "--layer", "copper1", "--no-mirror", "--no-outline"})
          .status != 0) {
    state.SkipWithError("kuprova-cli gerber failed");
    return;
  }
  double ourTime = 0, gerbvTime = 0, ourPeak = 0, gerbvPeak = 0;
  for (auto _ : state) {
    // No border: the copper at 254 dpi, as large as our picture but for the margin between the
    // board edge and the outermost copper.
    const ChildRun g =
        Run({"gerbv", "-x", "png", "-D", "254", "-B", "0", "-b", "#ffffff", "-o", theirs, gbr});
    const ChildRun k = Run({Cli(), "render", kDense, ours, "--zoom",
                            std::to_string(kRenderZoomPosition), "--show", "1"});
    if (g.status != 0 || k.status != 0) {
      state.SkipWithError(g.status != 0 ? "gerbv failed" : "kuprova-cli render failed");
      return;
    }
    state.SetIterationTime(k.seconds);
    ourTime += k.seconds;
    gerbvTime += g.seconds;
    ourPeak = std::max(ourPeak, k.peakMiB);
    gerbvPeak = std::max(gerbvPeak, g.peakMiB);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["gerbv_ms"] = gerbvTime / n * 1e3;
  state.counters["time_ratio"] = ourTime / gerbvTime;
  state.counters["peak_MiB"] = ourPeak;
  state.counters["gerbv_peak_MiB"] = gerbvPeak;
  state.counters["peak_ratio"] = ourPeak / gerbvPeak;
}
BENCHMARK(BM_RenderDenseBesideGerbv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What `kuprova-cli render` paints, in the same strips, without starting and without the PNG.
double RenderInProcess(QImage& strip) {
  const Document& doc = Dense();
  const double zoom = ZoomFactorOf(kRenderZoomPosition);
  const SurfaceSize size = SurfaceSizeFor(zoom, doc.boardWidth, doc.boardHeight);
  LayerView layers;
  layers.visible.fill(false);
  layers.visible[1] = true;
  QElapsedTimer clock;
  clock.start();
  for (int top = 0; top < size.height; top += strip.height()) {
    const int n = std::min(strip.height(), size.height - top);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setTransform(QtCanvas::BoardTransform(zoom, 0, top));
    QtCanvas canvas(painter);
    PaintLayout(canvas, doc, layers, zoom, LogicalClipOf({0, top, size.width, top + n}, zoom));
  }
  return clock.nsecsElapsed() / 1e9;
}

// The editor's full repaint of the visible part at fit, as the drawing area renders its picture.
double FullRepaintAtFit(QImage& picture) {
  const Document& doc = Dense();
  const double zoom =
      ZoomFactorOf(ZoomToFitPosition(kClientWidth, kClientHeight, doc.boardWidth, doc.boardHeight));
  QElapsedTimer clock;
  clock.start();
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setTransform(QtCanvas::BoardTransform(zoom));
  QtCanvas canvas(painter);
  PaintLayout(canvas, doc, LayerView{}, zoom,
              LogicalClipOf({0, 0, kClientWidth, kClientHeight}, zoom));
  return clock.nsecsElapsed() / 1e9;
}

void BM_RepaintDenseAtFitBesideRender(benchmark::State& state) {
  const SurfaceSize size =
      SurfaceSizeFor(ZoomFactorOf(kRenderZoomPosition), Dense().boardWidth, Dense().boardHeight);
  // The command's strips: 8 MiB of pixels each.
  QImage strip(size.width, std::min(size.height, (8 << 20) / (4 * size.width)),
               QImage::Format_RGB32);
  QImage picture(kClientWidth, kClientHeight, QImage::Format_RGB32);
  double repaint = 0, render = 0;
  for (auto _ : state) {
    const double r = RenderInProcess(strip);
    const double f = FullRepaintAtFit(picture);
    state.SetIterationTime(f);
    repaint += f;
    render += r;
  }
  state.counters["render_ms"] = render / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio"] = repaint / render;
}
BENCHMARK(BM_RepaintDenseAtFitBesideRender)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
