// Edit commands on the large board with its active side selected (8000 elements), each followed by
// the repaint of the drawing area it causes, beside a full repaint of the drawing area at fit
// measured in the same iteration. The drawing area is the editor's own, shown off screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>
#include <functional>
#include <memory>

#include "core/document/layout_file.h"
#include "core/editor/edit_commands.h"
#include "core/editor/interaction.h"
#include "core/view/bounds.h"
#include "core/view/layout_painter.h"
#include "core/view/zoom.h"
#include "tests/core/editor/fake_host.h"
#include "ui/canvas/qt_canvas.h"
#include "ui/shell/drawing_area.h"

namespace kuprova {
namespace {

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 900;

struct Scene {
  Document doc;
  ElementList pristine;
  EditorState state;
  LayerView layers;
  FakeHost host;
  ui::TPaintBox box;
  std::unique_ptr<Interaction> interaction;
  double zoom = 1;

  Scene() {
    ReadLayout(KUPROVA_EXAMPLES_DIR "/large.LAY", doc);
    pristine = doc.elements;
    host.zoomPosition =
        ZoomToFitPosition(kClientWidth, kClientHeight, doc.boardWidth, doc.boardHeight);
    host.scroll = {0, 0, kClientWidth, kClientHeight};
    zoom = host.Zoom();
    layers.visible = {true, true, true, true, true};
    const SurfaceSize size = SurfaceSizeFor(zoom, doc.boardWidth, doc.boardHeight);
    box.resize(size.width, size.height);
    box.renderLayout = [this](QPainter& p, const QRect& dirty) {
      const Rect clip =
          LogicalClipOf({dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1}, zoom);
      p.setTransform(QtCanvas::BoardTransform(zoom) * p.transform());
      QtCanvas canvas(p);
      PaintLayout(canvas, doc, layers, zoom, clip, state.gridStep);
    };
    box.elementRect = [this](const Element& e) {
      const PixelRect r = InvalidationRect(e, zoom);
      return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
    };
    box.show();
    // Repaints reach the picture only once the window is on the (offscreen) screen.
    QElapsedTimer wait;
    wait.start();
    while ((!box.windowHandle() || !box.windowHandle()->isExposed()) && wait.elapsed() < 5000)
      QCoreApplication::processEvents();
    doc.invalidator = &box;
  }

  // The pristine board with its active side selected (or nothing), painted: 8000 elements.
  void Reset(bool selectSide) {
    doc.invalidator = nullptr;
    doc.elements = pristine;
    doc.undoSnapshot.clear();
    if (selectSide) SelectInRect(doc.elements, layers, Corner(0), Corner(1));
    doc.invalidator = &box;
    box.InvalidateAll();
    box.repaint();
  }
  // The board's corners; a rubber band between them takes the elements of the active side.
  Vertex Corner(int which) const {
    return which == 0 ? Vertex{0, 0}
                      : Vertex{static_cast<std::int16_t>(doc.boardWidth),
                               static_cast<std::int16_t>(-doc.boardHeight)};
  }
  PixelPoint Pixel(Vertex v) const { return {Round(v.x * zoom), Round(-v.y * zoom)}; }
  int SelectedCount() const {
    int n = 0;
    for (const Element& e : doc.elements) n += e.selected ? 1 : 0;
    return n;
  }
};

// Made on first use, gone before the application object.
std::unique_ptr<Scene> theScene;
Scene& TheScene() {
  if (!theScene) theScene = std::make_unique<Scene>();
  return *theScene;
}

using Prepare = std::function<void(Scene&)>;
using Command = std::function<void(Scene&)>;

// Times the command with the repaint it causes, and in the same iteration a full repaint.
void RunCommand(benchmark::State& state, bool selectSide, const Prepare& prepare,
                const Command& command) {
  Scene& s = TheScene();
  double commandTime = 0, fullTime = 0, commandOnly = 0;
  int selected = 0;
  for (auto _ : state) {
    s.Reset(selectSide);
    s.interaction = std::make_unique<Interaction>(s.doc, s.state, s.layers, s.host);
    if (prepare) prepare(s);
    selected = s.SelectedCount();
    QElapsedTimer clock;
    clock.start();
    command(s);
    commandOnly += clock.nsecsElapsed() / 1e9;
    s.box.repaint();
    const double c = clock.nsecsElapsed() / 1e9;
    clock.restart();
    s.box.InvalidateAll();
    s.box.repaint();
    const double f = clock.nsecsElapsed() / 1e9;
    state.SetIterationTime(c);
    commandTime += c;
    fullTime += f;
  }
  state.counters["selected_before"] = selected;
  state.counters["full_repaint_ms"] = fullTime / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio"] = commandTime / fullTime;
  // The command's own work, before the repaint it causes.
  state.counters["command_ms"] = commandOnly / static_cast<double>(state.iterations()) * 1e3;
}

#define KUPROVA_EDIT_BENCH(name, selectSide, prepare, command) \
  void BM_##name(benchmark::State& state) {                    \
    RunCommand(state, selectSide, prepare, command);           \
  }                                                            \
  BENCHMARK(BM_##name)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)

// The pointer tool's rubber band over the whole board, released.
KUPROVA_EDIT_BENCH(
    RectangleSelect, false,
    [](Scene& s) {
      s.interaction->MouseDown(MouseButton::kLeft, {}, {1, 1});
      s.interaction->MouseMove({.leftButton = true}, s.Pixel(s.Corner(1)));
    },
    [](Scene& s) { s.interaction->MouseUp(MouseButton::kLeft, {}, s.Pixel(s.Corner(1))); });

// A click on a member of one group that holds the active side.
KUPROVA_EDIT_BENCH(
    ClickSelectGroup, true,
    [](Scene& s) {
      GroupSelection(s.doc.elements);
      s.doc.invalidator = nullptr;
      s.doc.DeselectAll();
      s.doc.invalidator = &s.box;
      s.box.InvalidateAll();
      s.box.repaint();
    },
    [](Scene& s) { s.doc.SelectWithGroup(0, true); });

KUPROVA_EDIT_BENCH(Deselect, true, nullptr, [](Scene& s) { s.doc.DeselectAll(); });

// Pressing on a selected pad, moving by 30 pixels with the outline shown and releasing: the drop.
KUPROVA_EDIT_BENCH(
    MoveDrop, true,
    [](Scene& s) {
      const Element& first = s.doc.elements[0];
      const PixelPoint at = s.Pixel({first.x1, first.y1});
      s.interaction->MouseDown(MouseButton::kLeft, {}, at);
      s.interaction->MouseMove({.leftButton = true}, {at.x + 30, at.y + 30});
    },
    [](Scene& s) {
      const Element& first = s.doc.elements[0];
      const PixelPoint at = s.Pixel({first.x1, first.y1});
      s.interaction->MouseUp(MouseButton::kLeft, {}, {at.x + 30, at.y + 30});
    });

// The commands as the tool buttons run them.
KUPROVA_EDIT_BENCH(Rotate, true, nullptr, [](Scene& s) {
  RotateSelection(s.doc);
  s.box.update();
});
KUPROVA_EDIT_BENCH(Mirror, true, nullptr, [](Scene& s) {
  MirrorSelectionHorizontally(s.doc);
  s.box.update();
});
KUPROVA_EDIT_BENCH(Align, true, nullptr, [](Scene& s) {
  AlignSelectionToGrid(s.doc, s.state.gridStep);
  s.box.update();
});
KUPROVA_EDIT_BENCH(Delete, true, nullptr, [](Scene& s) {
  s.doc.DeleteSelected();
  s.box.update();
});
KUPROVA_EDIT_BENCH(Group, true, nullptr, [](Scene& s) {
  GroupSelection(s.doc.elements);
  s.box.InvalidateAll();
});
KUPROVA_EDIT_BENCH(
    Ungroup, true, [](Scene& s) { GroupSelection(s.doc.elements); },
    [](Scene& s) {
      UngroupSelection(s.doc.elements);
      s.box.InvalidateAll();
    });
KUPROVA_EDIT_BENCH(
    Undo, true, [](Scene& s) { s.doc.DeleteSelected(); },
    [](Scene& s) {
      s.doc.Undo();
      s.box.InvalidateAll();
    });

}  // namespace
}  // namespace kuprova

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kuprova::theScene.reset();
  return 0;
}
