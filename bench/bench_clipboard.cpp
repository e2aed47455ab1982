// Pasting 1000 copied elements and dropping a 1000-element macro onto the large example board,
// beside one full repaint of that board at fit in the same run. The large board holds 16000 of
// the 16380 elements a list may hold, so the board here is its first 15000 elements: after the
// paste or the drop it is as large as the example.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/document/clipboard.h"
#include "core/document/layout_file.h"
#include "core/document/macro_file.h"
#include "core/editor/interaction.h"
#include "core/view/layout_painter.h"
#include "core/view/zoom.h"
#include "tests/core/editor/fake_host.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova {
namespace {

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 900;
constexpr std::size_t kCopied = 1000;

struct Scene {
  Document doc;
  EditorState state;
  LayerView layers;
  FakeHost host;
  QImage picture, screen;
  Scene() {
    ReadLayout(KUPROVA_EXAMPLES_DIR "/large.LAY", doc);
    doc.elements.resize(doc.elements.size() - kCopied);
    host.scroll = {0, 0, kClientWidth, kClientHeight};
    host.zoomPosition =
        ZoomToFitPosition(kClientWidth, kClientHeight, doc.boardWidth, doc.boardHeight);
    layers.visible = {true, true, true, true, true};
    // The first 1000 elements (whole groups of the generator's blocks) are copied.
    for (std::size_t i = 0; i < kCopied; ++i) doc.elements[i].selected = 1;
    CopySelection(doc);
    // The macro holds all 1000 of them: a macro stores one side, so they are brought to side 1.
    ElementList side1 = doc.clipboard;
    for (Element& e : side1)
      if (e.layer > 2) e.layer = static_cast<std::uint8_t>(e.layer - 2);
    doc.macroBuffer = MacroRecords(side1, kCopper1, false, state.gridStep);
    DeselectAll(doc.elements);
    picture = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    screen = picture;
  }
  void RepaintAll() {
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setTransform(QtCanvas::BoardTransform(host.Zoom()));
    QtCanvas c(p);
    PaintLayout(c, doc, layers, host.Zoom(), kNoClip, state.gridStep);
  }
  void PaintScreen(const FeedbackOverlay& overlay) {
    QPainter p(&screen);
    p.drawImage(0, 0, picture);
    p.setTransform(QtCanvas::BoardTransform(host.Zoom()));
    QtCanvas c(p);
    overlay.Replay(c);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_FullRepaint(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) s.RepaintAll();
  state.counters["elements"] = static_cast<double>(s.doc.elements.size());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// The paste command's work on the list: undo snapshot of the board, next group id, deselecting,
// 1000 shifted copies, grouping. Undoing between runs is not timed.
void BM_Paste1000(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    Paste(s.doc, kCopper1);
    state.PauseTiming();
    s.doc.Undo();
    state.ResumeTiming();
  }
  state.counters["pasted"] = static_cast<double>(s.doc.clipboard.size());
}
BENCHMARK(BM_Paste1000)->Unit(benchmark::kMillisecond);

// One drag-over step of the 1000-element macro: the outline erased and drawn one grid step
// further, and the drawing area painted from its picture with the outline over it.
void BM_MacroDragOverStep(benchmark::State& state) {
  Scene& s = TheScene();
  s.RepaintAll();
  Interaction ui(s.doc, s.state, s.layers, s.host);
  int step = 0;
  for (auto _ : state) {
    const int d = (++step % 2) ? 300 : 330;
    ui.MacroDragOver({d, d});
    s.PaintScreen(ui.overlay());
  }
  ui.MacroDragLeave();
}
BENCHMARK(BM_MacroDragOverStep)->Unit(benchmark::kMillisecond);

// The drop of the 1000-element macro: undo snapshot, 1000 copies onto the side, grouping.
void BM_Drop1000(benchmark::State& state) {
  Scene& s = TheScene();
  Interaction ui(s.doc, s.state, s.layers, s.host);
  for (auto _ : state) {
    state.PauseTiming();
    ui.MacroDragOver({300, 300});
    state.ResumeTiming();
    ui.MacroDrop();
    state.PauseTiming();
    s.doc.Undo();
    state.ResumeTiming();
  }
  state.counters["dropped"] = static_cast<double>(s.doc.macroBuffer.size());
}
BENCHMARK(BM_Drop1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuprova

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
