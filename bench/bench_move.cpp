// Moving a selection of 1000 elements with the move outline shown: one mouse-move step (erase the
// outline, draw it at the new place, paint the drawing area from its picture with the outline
// over it) beside one full repaint of the large board in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/document/layout_file.h"
#include "core/editor/interaction.h"
#include "core/view/layout_painter.h"
#include "core/view/zoom.h"
#include "tests/core/editor/fake_host.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova {
namespace {

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 900;

struct Scene {
  Document doc;
  EditorState state;
  LayerView layers;
  FakeHost host;
  QImage picture, screen;
  Scene() {
    ReadLayout(KUPROVA_EXAMPLES_DIR "/large.LAY", doc);
    host.scroll = {0, 0, kClientWidth, kClientHeight};
    host.zoomPosition =
        ZoomToFitPosition(kClientWidth, kClientHeight, doc.boardWidth, doc.boardHeight);
    layers.visible = {true, true, true, true, true};
    for (std::size_t i = 0; i < 1000; ++i) doc.elements[i].selected = 1;
    picture = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    screen = picture;
    RepaintAll();
  }
  void RepaintAll() {
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setTransform(QtCanvas::BoardTransform(host.Zoom()));
    QtCanvas c(p);
    PaintLayout(c, doc, layers, host.Zoom(), kNoClip, state.gridStep);
  }
  // What the drawing area's paint handler does when only the feedback changed.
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
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_MoveStepWithOutline(benchmark::State& state) {
  Scene& s = TheScene();
  Interaction ui(s.doc, s.state, s.layers, s.host);
  // Press on the first selected pad, then move back and forth by one grid step.
  const Element& first = s.doc.elements[0];
  const PixelPoint at{Round(first.x1 * s.host.Zoom()), Round(-first.y1 * s.host.Zoom())};
  ui.MouseDown(MouseButton::kLeft, {}, at);
  int step = 0;
  for (auto _ : state) {
    const int dx = (++step % 2) ? 30 : 60;
    ui.MouseMove({.leftButton = true}, {at.x + dx, at.y + dx});
    s.PaintScreen(ui.overlay());
  }
  ui.MouseUp(MouseButton::kLeft, {}, at);
}
BENCHMARK(BM_MoveStepWithOutline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuprova

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
