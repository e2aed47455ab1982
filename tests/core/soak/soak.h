// A randomized editing soak through the core, driven as a person drives the editor: the mouse
// interaction with its test window, the edit commands, undo, save and reopen. Seeded and
// reproducible; the invariants are checked after every action, and a failing run is shrunk to
// the shortest action list that still fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/editor/editor_state.h"
#include "core/editor/interaction.h"
#include "core/view/layer_view.h"
#include "tests/core/editor/fake_host.h"

namespace kuprova::soak {

// One action: which row of the action table, and four random numbers it reads its parameters
// from, so that any list of actions can be replayed, whatever was removed from it.
struct Action {
  std::uint16_t kind = 0;
  std::uint32_t p[4] = {};
};

// Faults planted on purpose, to show that the invariants catch them.
enum class Fault {
  kNone,
  kForgetChanged,   // rotating forgets to mark the layout changed
  kGroupInnermost,  // grouping puts the new id innermost instead of outermost
  kUndoDropsLast,   // the undo snapshot loses its last element
  kEmptyTrack,      // the Delete key while drawing takes every vertex of the track
  kUnclosedArea,    // finishing an area by a right click forgets to close it
  kLostInSave,      // a save loses the last element (file and list disagree afterwards)
};

// The test window, with the two calls that act on the editor done as the main window does them.
struct SoakHost : FakeHost {
  std::function<void()> toPointer, takeOver;
  void SwitchToPointerTool() override {
    FakeHost::SwitchToPointerTool();
    if (toPointer) toPointer();
  }
  void TakeOverSelection() override {
    FakeHost::TakeOverSelection();
    if (takeOver) takeOver();
  }
};

// The editor as the soak drives it.
struct World {
  explicit World(std::string scratchFile);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  Document doc;
  EditorState state;
  LayerView layers{1, {true, true, true, true, true}};
  SoakHost host;
  Interaction ui{doc, state, layers, host};
  std::string file;  // where save and reopen write
  // The stored content at the last open, save or new layout, for the changed flag.
  ElementList baseline;
  // The board as opened or begun: no action here changes it.
  std::int32_t boardWidth = kDefaultBoardWidth, boardHeight = kDefaultBoardHeight;
  bool justSaved = false;
  Fault fault = Fault::kNone;
  // The undo command, as the undo action and the undo invariant use it.
  void Undo(Document& d) const;
};

// A row of the action table. Rows for later commands (clipboard, macros) are added with
// AddAction; perform must be deterministic in the action's numbers and the world.
struct ActionType {
  std::string name;
  int weight = 1;
  std::function<void(World&, const Action&)> perform;
};
std::vector<ActionType>& ActionTable();
void AddAction(ActionType type);

// What the invariants compare with: the world before the action.
struct Prior {
  EditorState state;
  std::size_t size = 0;
};

// Every invariant on the world after `action`; empty when all hold, else what failed.
std::string CheckInvariants(World& w, const Prior* before, const Action& action);

struct Options {
  std::uint64_t seed = 1;
  std::size_t actions = 100000;
  Fault fault = Fault::kNone;
  std::string scratchFile;  // the layout file save and reopen use
  std::string startLayout;  // opened before the first action; empty: a new layout
  double shrinkSeconds = 60;
};

struct Result {
  bool ok = true;
  std::size_t performed = 0;
  std::size_t largestList = 0;
  std::size_t saves = 0;
  std::string failure;          // the invariant that failed, with the action number
  std::vector<Action> failing;  // the actions up to the failure
  std::vector<Action> shrunk;   // the shortest list found that still fails
};

// The action list a seed gives.
std::vector<Action> Generate(std::uint64_t seed, std::size_t n);
// Replays actions on a fresh world with the invariants after each; the failure or empty.
std::string Replay(const std::vector<Action>& actions, const Options& o, std::size_t* failedAt,
                   Result* stats = nullptr);
// Runs a soak; on failure the action list is shrunk.
Result RunSoak(const Options& o);
std::string Describe(const Action& a);
// A file for save and reopen, in memory-backed storage where there is one: every save syncs its
// file to the disk, and a run saves thousands of times.
std::string ScratchFile(const std::string& stem);

}  // namespace kuprova::soak
