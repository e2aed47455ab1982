// Start-up of the editor with the large example board: from creating the main window to its
// first painted frame of the loaded board (the splash left out), beside `kuprova-cli render`
// of the same board at the zoom the window fits it to, run as a process in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"

namespace kuprova::ui {
namespace {

constexpr const char* kLarge = KUPROVA_EXAMPLES_DIR "/large.LAY";
constexpr int kWidth = 1280;
constexpr int kHeight = 900;

int fittedZoom = 10;

void BM_EditorStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    TForm1 form;
    form.resize(kWidth, kHeight);
    form.show();
    form.OpenFile(kLarge);
    QEventLoop loop;
    QObject::connect(&form, &TForm1::FramePainted, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    fittedZoom = form.zoomPosition();
    state.counters["zoom"] = fittedZoom;
    state.counters["elements"] = static_cast<double>(form.doc().elements.size());
    form.doc().elements.clear();  // no save question when the window goes
  }
}
BENCHMARK(BM_EditorStartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_CliRenderSameBoard(benchmark::State& state) {
  QTemporaryDir dir;
  const QString out = dir.filePath("large.png");
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const int rc = QProcess::execute(
        KUPROVA_CLI, {"render", kLarge, out, "--zoom", QString::number(fittedZoom)});
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    if (rc != 0) state.SkipWithError("kuprova-cli render failed");
  }
  state.counters["zoom"] = fittedZoom;
}
BENCHMARK(BM_CliRenderSameBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kuprova::ui

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The windows wrote their settings into the test-mode folder; leave nothing behind.
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).removeRecursively();
  return 0;
}
