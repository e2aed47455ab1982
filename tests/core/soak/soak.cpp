/*
 * Drives the editor core with a seeded, weighted list of random actions, pressing and dragging the
 * mouse through the interaction layer and calling the edit commands directly. Each action draws
 * its parameters only from its own four numbers and the world, so any sublist can be replayed.
 * Replay builds a fresh World, runs each action, then runs CheckInvariants. Every call after the
 * action works on copies, except the scratch-file save and reopen. A selected Fault plants a wrong
 * step after the real call, to show an invariant catches it. RunSoak then shrinks a failing list
 * by removing chunks that are not needed for the failure.
 */
#include "tests/core/soak/soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/document/layout_file.h"
#include "core/editor/edit_commands.h"
#include "core/editor/layers.h"
#include "core/editor/tools.h"
#include "core/editor/value_lists.h"

namespace kuprova::soak {

namespace {

// splitmix64: the same numbers from a seed on every platform.
struct Rng {
  // The state starts as the seed. Each Next adds a fixed odd step and mixes the new state into the
  // output, so a seed fixes the whole sequence.
  std::uint64_t s;
  std::uint64_t Next() {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

// Gives a value in 0..n-1 and needs n > 0. For example, Pick(7, 6) is 1.
int Pick(std::uint32_t p, int n) {
  return static_cast<int>(p % static_cast<std::uint32_t>(n));
}

// A pixel of the drawing area: a third of the time on (or next to) a point of an element, so
// that clicks find elements and vertices; else anywhere in the visible part.
PixelPoint Where(const World& w, std::uint32_t p, std::uint32_t q) {
  const ElementList& list = w.doc.elements;
  // Different bits choose the branch, the element (q), the vertex (q >> 8) and a jitter of -2..2
  // ((p >> 4) % 5 - 2). An element with no vertices uses its x1, y1. The jitter moves y only when
  // p is odd. Screen y comes from -v.y, so the document's y axis points the other way.
  if (p % 3 == 0 && !list.empty()) {
    const Element& e = list[q % list.size()];
    Vertex v{e.x1, e.y1};
    if (!e.vertices.empty()) v = e.vertices[(q >> 8) % e.vertices.size()];
    const double z = w.host.Zoom();
    const int jitter = static_cast<int>((p >> 4) % 5) - 2;
    return {static_cast<int>(v.x * z) - w.host.scroll.hpos + jitter,
            static_cast<int>(-v.y * z) - w.host.scroll.vpos + (p % 2 ? jitter : 0)};
  }
  // Takes p >> 2 so the low bits that chose the branch do not also fix x.
  return {Pick(p >> 2, w.host.scroll.clientWidth), Pick(q, w.host.scroll.clientHeight)};
}

KeyState Keys(std::uint32_t p) {
  // Shift now and then, Ctrl rarely.
  return {.shift = p % 7 == 0, .ctrl = p % 23 == 0};
}

// The main window's tool button: leave the figure, then the tool.
void ChooseTool(World& w, Tool t) {
  w.ui.EndFigure();
  w.ui.EraseFeedback();
  SelectTool(w.state, w.doc, t);
}

// Each call that may fill the list ends in an error box in the editor; here it ends the action.
template <typename F>
void Guarded(F f) {
  // Only list-capacity errors end an action quietly. Any other exception reaches Replay and is
  // reported as a failure.
  try {
    f();
  } catch (const ListCapacityError&) {
  }
}

void Click(World& w, const Action& a) {
  const PixelPoint at = Where(w, a.p[0], a.p[1]);
  const KeyState k = Keys(a.p[2]);
  Guarded([&] {
    w.ui.MouseDown(MouseButton::kLeft, k, at);
    w.ui.MouseUp(MouseButton::kLeft, k, at);
  });
}

void Drag(World& w, const Action& a) {
  const PixelPoint from = Where(w, a.p[0], a.p[1]);
  // Mostly short moves; a quarter of them sweep across much of the view (rubber bands that
  // select many elements at once).
  const int reach = a.p[3] % 4 == 0 ? 600 : 150;
  // Gives an offset in -reach..reach on each axis: with reach 150, Pick gives 0..300, and
  // subtracting 150 gives -150..150. The y offset takes bits of p[2] that lie above those used for
  // x.
  const PixelPoint to{from.x + Pick(a.p[2], 2 * reach + 1) - reach,
                      from.y + Pick(a.p[2] >> 12, 2 * reach + 1) - reach};
  KeyState k = Keys(a.p[3]);
  Guarded([&] {
    w.ui.MouseDown(MouseButton::kLeft, k, from);
    // The moves report the left button as held. The flag is cleared again before the release, as a
    // real mouse-up reports it.
    k.leftButton = true;
    // One to three moves, evenly spaced by integer division. The last lands exactly on `to`.
    const int steps = 1 + Pick(a.p[3] >> 8, 3);
    for (int i = 1; i <= steps; ++i)
      w.ui.MouseMove(k,
                     {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    k.leftButton = false;
    w.ui.MouseUp(MouseButton::kLeft, k, to);
  });
}

void Right(World& w, const Action& a) {
  const PixelPoint at = Where(w, a.p[0], a.p[1]);
  Guarded([&] {
    w.ui.MouseDown(MouseButton::kRight, {}, at);
    w.ui.MouseUp(MouseButton::kRight, {}, at);
  });
  // The planted fault. When a right press has just finished an area, and the area has more than
  // four vertices, it drops the closing vertex. The area-closed invariant then reports it.
  if (w.fault == Fault::kUnclosedArea && !w.state.gesture && w.state.tool == Tool::kArea &&
      !w.doc.elements.empty() && w.doc.elements.back().kind == kArea &&
      w.doc.elements.back().vertices.size() > 4)
    w.doc.elements.back().vertices.pop_back();
}

void VertexMenu(World& w, const Action& a) {
  // A right press on a vertex of a selected element opens the vertex menu; its command runs on
  // the vertex the press found.
  if (w.state.tool != Tool::kPointer) return;
  // Multiplying by three steers Where toward its branch that aims at element points, so the press
  // usually finds a vertex.
  w.ui.MouseDown(MouseButton::kRight, {}, Where(w, a.p[0] * 3, a.p[1]));
  if (w.ui.nodeElement() < 0 || w.ui.nodeIndex() < 0) return;
  const auto e = static_cast<std::size_t>(w.ui.nodeElement());
  const auto i = static_cast<std::size_t>(w.ui.nodeIndex());
  // An odd p[2] removes the vertex and an even one inserts one. Only the insert is guarded, since
  // only adding can fill the list.
  if (a.p[2] % 2)
    RemoveVertex(w.doc, e, i);
  else
    Guarded([&] { InsertVertex(w.doc, e, i, w.state.gridStep); });
}

void DeleteKey(World& w, const Action&) {
  // The rubber-band flag is read before the drag is dropped and the feedback erased, and is then
  // passed to DeleteLastVertex.
  const bool band = w.ui.feedback().trackRubberBand;
  w.ui.DropDrag();
  w.ui.EraseFeedback();
  w.doc.DeleteSelected();
  // The planted fault empties a track still being drawn, instead of taking its last vertex.
  // ElementProblem then sees a track without vertices.
  if (w.fault == Fault::kEmptyTrack) {
    if (Element* f = w.ui.Figure(); f && f->kind == kTrack) {
      f->vertices.clear();
      return;
    }
  }
  w.ui.DeleteLastVertex(band);
}

void Undo(World& w, const Action&) {
  w.ui.EndFigure();
  w.ui.EraseFeedback();
  w.Undo(w.doc);
}

// The fault removes the element after the write, so the file keeps it while the list and the
// baseline lose it. The reread list then disagrees with the baseline.
void SaveAndReopen(World& w, const Action&) {
  w.ui.EndFigure();
  WriteLayout(w.file, w.doc);
  if (w.fault == Fault::kLostInSave && !w.doc.elements.empty()) w.doc.elements.pop_back();
  w.justSaved = true;
  w.baseline = w.doc.elements;
  // Opening asks first (the list is dropped), then reads.
  w.doc.elements.clear();
  ReadLayout(w.file, w.doc);
}

// The snapshot of the empty list makes an undo right after this give an empty layout back.
void NewLayout(World& w, const Action&) {
  w.ui.EndFigure();
  w.doc.elements.clear();
  w.doc.changed = false;
  w.doc.TakeUndoSnapshot();
  w.baseline.clear();
}

void ApplyValue(World& w, const Action& a) {
  // Four choices of what to apply. The value is 0..999, and a shape is 1..9, the range
  // ElementProblem accepts for pads.
  const ApplyWhat what = static_cast<ApplyWhat>(Pick(a.p[0], 4));
  const auto v = static_cast<std::int16_t>(Pick(a.p[1], 1000));
  switch (what) {
    case ApplyWhat::kWidth:
      w.state.trackWidth = v;
      break;
    case ApplyWhat::kOuterSize:
      w.state.padOuterRadius = v;
      break;
    case ApplyWhat::kInnerSize:
      w.state.padInnerRadius = v;
      break;
    case ApplyWhat::kShape:
      w.state.padShape = static_cast<std::uint8_t>(1 + Pick(a.p[1], 9));
      break;
  }
  ApplyToSelection(w.doc, w.state, what);
}

// The kind of an Action is an index into this table, so reordering or reweighting rows changes
// what every seed produces. The built-in weights sum to 99, so a click is drawn about 30 times in
// 99.
std::vector<ActionType> BuiltIn() {
  return {
      {"tool", 6,
       [](World& w, const Action& a) {
         constexpr Tool tools[] = {Tool::kPointer, Tool::kTrack, Tool::kPad,
                                   Tool::kZoom,    Tool::kArea,  Tool::kRing};
         ChooseTool(w, tools[Pick(a.p[0], 6)]);
       }},
      {"click", 30, Click},
      {"drag", 14, Drag},
      {"right", 8, Right},
      {"move", 10,
       [](World& w, const Action& a) {
         Guarded([&] { w.ui.MouseMove(Keys(a.p[2]), Where(w, a.p[0], a.p[1])); });
       }},
      {"rotate", 2,
       [](World& w, const Action&) {
         RotateSelection(w.doc);
         // The planted fault clears the changed flag after a real rotation. The invariant then
         // sees a list that differs from its baseline but is not marked changed.
         if (w.fault == Fault::kForgetChanged) w.doc.changed = false;
       }},
      {"mirror-h", 2, [](World& w, const Action&) { MirrorSelectionHorizontally(w.doc); }},
      {"mirror-v", 2, [](World& w, const Action&) { MirrorSelectionVertically(w.doc); }},
      {"align", 2, [](World& w, const Action&) { AlignSelectionToGrid(w.doc, w.state.gridStep); }},
      {"delete", 4, DeleteKey},
      {"undo", 4, Undo},
      {"group", 2,
       [](World& w, const Action&) {
         w.doc.GroupSelection();
         // Group lists run from innermost to outermost, which is the order GroupProblem's suffix
         // comparison relies on. The fault moves the last id to the front, so {3, 5} becomes {5,
         // 3}.
         if (w.fault != Fault::kGroupInnermost) return;
         for (Element& e : w.doc.elements)
           if (e.selected && e.groups.size() > 1)
             std::rotate(e.groups.rbegin(), e.groups.rbegin() + 1, e.groups.rend());
       }},
      {"ungroup", 2, [](World& w, const Action&) { w.doc.UngroupSelection(); }},
      {"vertex-menu", 3, VertexMenu},
      {"value", 2, ApplyValue},
      {"layer", 2,
       [](World& w, const Action& a) {
         // Picks a layer from 1 to 4. An odd p[1] makes it active, and an even one toggles whether
         // it is shown.
         const int t = 1 + Pick(a.p[0], 4);
         if (a.p[1] % 2)
           SetActiveLayer(w.doc, w.layers, t);
         else
           ToggleLayerShown(w.doc, w.layers, t);
       }},
      {"grid", 1,
       [](World& w, const Action& a) {
         constexpr double grids[] = {254, 127, 63.5, 50.8, 100, 50, 25.4};
         w.state.gridStep = grids[Pick(a.p[0], 7)];
       }},
      {"idle", 1, [](World& w, const Action& a) { w.ui.Idle(a.p[0] % 2); }},
      {"save-reopen", 1, SaveAndReopen},
      {"new", 1,
       [](World& w, const Action& a) {
         // Rare: lists grow over hundreds of actions before a new layout starts.
         if (a.p[0] % 8 == 0) NewLayout(w, a);
       }},
  };
}

// ---------------------------------------------------------------- invariants

bool SameExceptSelection(const Element& a, const Element& b) {
  // Copies `a` with `b`'s selection flag, so only the stored content is compared.
  Element c = a;
  c.selected = b.selected;
  return SameStoredContent(c, b);
}

bool SameContent(const ElementList& a, const ElementList& b, bool selection) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // With `selection` false, two elements that differ only in being selected count as the same.
    if (!SameStoredContent(a[i], b[i]) && (selection || !SameExceptSelection(a[i], b[i])))
      return false;
  }
  return true;
}

std::string ElementProblem(const Element& e, bool drawn) {
  // `drawn` is false right after a save and reopen, when a track or area needs at least two
  // vertices. While drawing, one vertex is allowed. Group ids must be positive.
  if (e.kind < kLine || e.kind > kTrack) return "unknown kind " + std::to_string(e.kind);
  if (e.layer < kCopper1 || e.layer > kPrint2) return "layer " + std::to_string(e.layer);
  if (e.HasVertexList()) {
    if (e.vertices.empty()) return "a track or area without vertices";
    if (!drawn && e.vertices.size() < 2) return "a track or area of one vertex after a save";
    if (e.vertices.size() > kListCapacity) return "vertex list beyond capacity";
  } else if (!e.vertices.empty()) {
    return "vertices on an element of kind " + std::to_string(e.kind);
  }
  if (e.groups.size() > kListCapacity) return "group list beyond capacity";
  for (std::int16_t g : e.groups)
    if (g <= 0) return "group id " + std::to_string(g);
  if (e.kind == kPad && (e.shape < 1 || e.shape > 9)) return "pad shape " + std::to_string(e.shape);
  return {};
}

// Groups nest: two elements sharing an id share every id outside it as well.
std::string GroupProblem(const ElementList& list, bool compact) {
  // Maps each id to the element and position where it first appears. Each later holder's ids, from
  // that id outward, must equal the first holder's. For example, {2, 7} and {2, 9} share 2 but
  // differ outside it, so this reports an error. The four-iterator std::equal also fails on
  // different lengths.
  std::map<std::int16_t, std::pair<std::size_t, std::size_t>> firstMember;  // element, position
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& g = list[i].groups;
    for (std::size_t k = 0; k < g.size(); ++k) {
      auto [it, fresh] = firstMember.try_emplace(g[k], i, k);
      if (fresh) continue;
      const auto& og = list[it->second.first].groups;
      const std::size_t ok = it->second.second;
      if (!std::equal(g.begin() + static_cast<std::ptrdiff_t>(k), g.end(),
                      og.begin() + static_cast<std::ptrdiff_t>(ok), og.end()))
        return "elements " + std::to_string(it->second.first + 1) + " and " +
               std::to_string(i + 1) + " share group " + std::to_string(g[k]) +
               " but not the groups around it";
    }
  }
  if (compact) {
    std::int16_t want = 1;
    // The map runs through ids in ascending order, so after a save they must be exactly 1, 2, …,
    // n. {1, 2, 4} fails at 4.
    for (const auto& [id, where] : firstMember)
      if (id != want++) return "group ids not 1..n after a save (" + std::to_string(id) + ")";
  }
  return {};
}

}  // namespace

std::vector<ActionType>& ActionTable() {
  // Built once on the first call. Rows added with AddAction come after the built-ins and must be
  // added before Generate, which reads the weights.
  static std::vector<ActionType> table = BuiltIn();
  return table;
}

void AddAction(ActionType type) {
  ActionTable().push_back(std::move(type));
}

World::World(std::string scratchFile) : file(std::move(scratchFile)) {
  // The host's switch to the pointer tool and its take-over of the selection go through the same
  // steps the soak uses. Take-over copies only the plan fields that are present, and copies the
  // pad shape only when its glyph is not blank.
  host.toPointer = [this] { ChooseTool(*this, Tool::kPointer); };
  host.takeOver = [this] {
    const TakeOverPlan plan = PlanTakeOver(state, doc.elements);
    if (plan.trackWidth) state.trackWidth = static_cast<std::int16_t>(*plan.trackWidth);
    if (plan.outerDiameter) state.padOuterRadius = RadiusFromDiameter(*plan.outerDiameter);
    if (plan.innerDiameter) state.padInnerRadius = RadiusFromDiameter(*plan.innerDiameter);
    if (!plan.blankShapeGlyph) state.padShape = static_cast<std::uint8_t>(plan.padShape);
  };
  // Gives the first undo a snapshot of the starting list.
  doc.TakeUndoSnapshot();
}

void World::Undo(Document& d) const {
  d.Undo();
  // The fault: the list undone loses its last element on its way into the snapshot.
  if (fault == Fault::kUndoDropsLast && !d.undoSnapshot.empty()) d.undoSnapshot.pop_back();
}

std::string CheckInvariants(World& w, const Prior* before, const Action& action) {
  const Document& d = w.doc;
  if (d.elements.size() > kListCapacity) return "element list beyond its capacity";
  if (d.undoSnapshot.size() > kListCapacity) return "undo snapshot beyond its capacity";
  // The board size is fixed at open or start, and no action may change it.
  if (d.boardWidth != w.boardWidth || d.boardHeight != w.boardHeight)
    return "board size changed to " + std::to_string(d.boardWidth) + " x " +
           std::to_string(d.boardHeight);
  for (std::size_t i = 0; i < d.elements.size(); ++i)
    if (std::string p = ElementProblem(d.elements[i], !w.justSaved); !p.empty())
      return "element " + std::to_string(i + 1) + ": " + p;
  if (std::string p = GroupProblem(d.elements, w.justSaved); !p.empty()) return p;

  // The figure under construction is the last element.
  if (w.state.gesture && (w.state.tool == Tool::kTrack || w.state.tool == Tool::kArea)) {
    const std::uint8_t kind = w.state.tool == Tool::kTrack ? kTrack : kArea;
    if (d.elements.empty() || d.elements.back().kind != kind)
      return "a figure is under construction but the last element is none";
  }
  // An area finished by a press is closed: its last vertex is its first. (One left by a tool
  // change or a command stays open, filled as it is.)
  const std::string& name = ActionTable()[action.kind].name;
  const bool press = name == "click" || name == "right" || name == "drag";
  if (before && press && before->state.gesture && before->state.tool == Tool::kArea &&
      !w.state.gesture && w.state.tool == Tool::kArea && d.elements.size() == before->size &&
      !d.elements.empty()) {
    const Element& a = d.elements.back();
    if (a.vertices.size() < 4 || !(a.vertices.front() == a.vertices.back()))
      return "an area was finished without being closed";
  }

  if (w.justSaved) {
    // The file and the list agree right after the real save and reopen.
    if (d.changed) return "changed right after a save and reopen";
    // Right after the reopen, the list must be unchanged and equal to what was saved, ignoring
    // selection.
    if (!SameContent(d.elements, w.baseline, false))
      return "the reopened file differs from the list saved";
  }
  // Anything the list holds that no file holds must be marked as changed.
  if (!d.changed && !SameContent(d.elements, w.baseline, false))
    return "the layout differs from its file but is not marked changed";

  // Undo twice gives the list back.
  {
    // Works on a copy of the elements and the snapshot, so the real document is untouched. Two
    // undos must give back the list exactly, selection included.
    Document twice;
    twice.elements = d.elements;
    twice.undoSnapshot = d.undoSnapshot;
    w.Undo(twice);
    w.Undo(twice);
    if (!SameContent(twice.elements, d.elements, true)) return "undo twice changed the list";
  }
  // What a save writes, a reopen gives back: the list as the save leaves it.
  {
    // Saves and reads back in memory, with the same cleanup applied on both sides, so this check
    // never touches the scratch file. A parse error is a failure too.
    ElementList saved = d.elements;
    DropDegenerate(saved);
    CompactGroupIds(saved);
    const std::vector<std::uint8_t> bytes = EncodeLayout(d.boardWidth, d.boardHeight, saved);
    MemorySource src(bytes.data(), bytes.size());
    std::int32_t bw = 0, bh = 0;
    ElementList back;
    try {
      ParseLayout(src, bw, bh, back);
    } catch (const LayoutFormatError& e) {
      return std::string("a saved layout cannot be read: ") + e.what();
    }
    DropDegenerate(back);
    CompactGroupIds(back);
    if (bw != d.boardWidth || bh != d.boardHeight || !SameContent(back, saved, false))
      return "save and reopen changed the list";
  }
  return {};
}

std::vector<Action> Generate(std::uint64_t seed, std::size_t n) {
  const std::vector<ActionType>& table = ActionTable();
  int total = 0;
  for (const ActionType& t : table) total += t.weight;
  Rng rng{seed};
  std::vector<Action> out(n);
  for (Action& a : out) {
    // Walks the rows, subtracting weights. For r = 40: the tool row leaves 34, the click row
    // leaves 4, and 4 < 14 picks drag. Each action takes one draw for its kind, then four more,
    // each keeping the low 32 bits.
    int r = static_cast<int>(rng.Next() % static_cast<std::uint64_t>(total));
    std::uint16_t k = 0;
    while (r >= table[k].weight) r -= table[k++].weight;
    a.kind = k;
    for (std::uint32_t& p : a.p) p = static_cast<std::uint32_t>(rng.Next());
  }
  return out;
}

std::string ScratchFile(const std::string& stem) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Uses /dev/shm when it is a directory, and otherwise the temp directory. The error code keeps a
  // failed check from throwing. The process id keeps concurrent runs apart.
  const fs::path dir =
      fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  return (dir / (stem + "-" + std::to_string(::getpid()) + ".LAY")).string();
}

std::string Describe(const Action& a) {
  std::ostringstream s;
  // Writes the row name and the four numbers, enough to rebuild the action with the same table.
  s << ActionTable()[a.kind].name << ' ' << a.p[0] << ' ' << a.p[1] << ' ' << a.p[2] << ' '
    << a.p[3];
  return s.str();
}

std::string Replay(const std::vector<Action>& actions, const Options& o, std::size_t* failedAt,
                   Result* stats) {
  World w(o.scratchFile);
  w.fault = o.fault;
  // A start layout also sets the baseline and the board size the invariants compare against.
  if (!o.startLayout.empty()) {
    ReadLayout(o.startLayout, w.doc);
    w.baseline = w.doc.elements;
    w.boardWidth = w.doc.boardWidth;
    w.boardHeight = w.doc.boardHeight;
  }
  Prior before;
  const std::vector<ActionType>& table = ActionTable();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action& a = actions[i];
    // Records the state and list size before the action for the area check. Only SaveAndReopen
    // sets justSaved again.
    before = {w.state, w.doc.elements.size()};
    w.justSaved = false;
    std::string failure;
    try {
      // Running the action and the checks in one try makes any exception from either one a failure
      // at this action.
      table[a.kind].perform(w, a);
      failure = CheckInvariants(w, &before, a);
    } catch (const std::exception& e) {
      failure = std::string("exception: ") + e.what();
    }
    if (stats) {
      stats->performed = i + 1;
      stats->largestList = std::max(stats->largestList, w.doc.elements.size());
      stats->saves += w.justSaved;
    }
    if (!failure.empty()) {
      if (failedAt) *failedAt = i;
      return "action " + std::to_string(i + 1) + " (" + Describe(a) + "): " + failure;
    }
  }
  return {};
}

Result RunSoak(const Options& o) {
  Result r;
  const std::vector<Action> actions = Generate(o.seed, o.actions);
  std::size_t at = 0;
  r.failure = Replay(actions, o, &at, &r);
  r.ok = r.failure.empty();
  if (r.ok) return r;
  // Keeps only the actions up to and including the failing one.
  r.failing.assign(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(at + 1));

  // Shrinking: remove chunks, halving their size, for as long as the rest still fails; the
  // failure may move to another invariant, any failure will do. Bounded in time.
  std::vector<Action> best = r.failing;
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long long>(o.shrinkSeconds * 1000));
  // Chunk sizes halve: a list of 10 tries 5, then 2, then 1. A failing trial is kept, and the next
  // chunk is tried at the same start; a passing one moves the start past the chunk. Each size
  // repeats its pass until a pass removes nothing. After the deadline, every pass stops at its
  // first check, so the loops run out quickly.
  for (std::size_t chunk = best.size() / 2; chunk >= 1; chunk /= 2) {
    bool removed = true;
    while (removed) {
      removed = false;
      for (std::size_t start = 0; start < best.size() && best.size() > 1;) {
        if (std::chrono::steady_clock::now() > deadline) break;
        std::vector<Action> trial = best;
        const std::size_t end = std::min(best.size(), start + chunk);
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(start),
                    trial.begin() + static_cast<std::ptrdiff_t>(end));
        std::size_t failedAt = 0;
        if (!Replay(trial, o, &failedAt).empty()) {
          // Actions after the new failure are not needed to reproduce it.
          trial.resize(failedAt + 1);
          best = std::move(trial);
          removed = true;
        } else {
          start += chunk;
        }
      }
    }
    if (chunk == 1) break;
  }
  r.shrunk = best;
  return r;
}

}  // namespace kuprova::soak
