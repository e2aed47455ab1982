// The changed flag: what sets it (every edit of the list) and what clears it (open, save).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/document/layout_file.h"
#include "core/editor/edit_commands.h"
#include "core/editor/interaction.h"
#include "core/editor/value_lists.h"
#include "tests/core/editor/fake_host.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

// A layout as just opened: a grouped pair, a selected track, a pad; nothing changed yet.
struct Opened {
  // The snapshot is taken and changed is cleared last, so every case starts from a clear flag
  // whatever the setup did.
  Opened() {
    Element t = NewTrack(20, kCopper1);
    AppendVertex(t, {254, -254});
    AppendVertex(t, {762, -254});
    AppendVertex(t, {762, -762});
    t.selected = 1;
    doc.elements.push_back(t);
    Element a = NewPad({2540, -2540}, 70, 40, kCopper1, 1);
    Element b = NewPad({3048, -2540}, 70, 40, kCopper1, 1);
    AppendGroupId(a, 1);
    AppendGroupId(b, 1);
    doc.elements.push_back(a);
    doc.elements.push_back(b);
    doc.elements.push_back(NewPad({5080, -5080}, 70, 40, kCopper1, 1));
    doc.TakeUndoSnapshot();
    doc.changed = false;
  }
  Document doc;
  EditorState state;
  LayerView layers{1, {true, true, true, true, true}};
  FakeHost host;
  // ui holds references to doc, state, layers and host, so those members must be declared before
  // it; members are built in declaration order.
  Interaction ui{doc, state, layers, host};
};

// Each case acts on a fresh Opened, so no case sees another's edits.
TEST(ChangedFlag, EveryEditSetsItAndSelectingDoesNot) {
  struct Case {
    const char* name;
    std::function<void(Opened&)> act;
    bool changes;
  };
  const Case cases[] = {
      {"select by click",
       [](Opened& o) {
         // A plain click only changes the selection, which must leave the flag clear.
         o.ui.MouseDown(MouseButton::kLeft, {}, {254, 254});
       },
       false},
      {"deselect all", [](Opened& o) { o.doc.DeselectAll(); }, false},
      {"rotate nothing", [](Opened& o) { o.doc.DeselectAll(), RotateSelection(o.doc); }, false},
      {"delete nothing", [](Opened& o) { o.doc.DeselectAll(), o.doc.DeleteSelected(); }, false},
      {"rotate", [](Opened& o) { RotateSelection(o.doc); }, true},
      {"mirror", [](Opened& o) { MirrorSelectionHorizontally(o.doc); }, true},
      {"mirror v", [](Opened& o) { MirrorSelectionVertically(o.doc); }, true},
      {"align", [](Opened& o) { AlignSelectionToGrid(o.doc, 100); }, true},
      {"delete", [](Opened& o) { o.doc.DeleteSelected(); }, true},
      {"undo", [](Opened& o) { o.doc.Undo(); }, true},
      {"group", [](Opened& o) { o.doc.SelectWithGroup(1, true), o.doc.GroupSelection(); }, true},
      {"ungroup", [](Opened& o) { o.doc.SelectWithGroup(1, true), o.doc.UngroupSelection(); },
       true},
      {"remove vertex", [](Opened& o) { RemoveVertex(o.doc, 0, 1); }, true},
      {"insert vertex", [](Opened& o) { InsertVertex(o.doc, 0, 1, 254); }, true},
      {"width", [](Opened& o) { ApplyToSelection(o.doc, o.state, ApplyWhat::kWidth); }, true},
      {"pad",
       [](Opened& o) {
         // With the pad tool, a left press places a pad, which is an edit of the list.
         o.state.tool = Tool::kPad;
         o.ui.MouseDown(MouseButton::kLeft, {}, {100, 100});
       },
       true},
      {"track",
       [](Opened& o) {
         o.state.tool = Tool::kTrack;
         o.ui.MouseDown(MouseButton::kLeft, {}, {100, 100});
       },
       true},
      {"move",
       [](Opened& o) {
         // Pressing, dragging with the left button held and releasing moves the selected element
         // 50 units, which must set the flag.
         o.ui.MouseDown(MouseButton::kLeft, {}, {50, 25});
         o.ui.MouseMove({.leftButton = true}, {100, 25});
         o.ui.MouseUp(MouseButton::kLeft, {}, {100, 25});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Opened o;
    c.act(o);
    EXPECT_EQ(o.doc.changed, c.changes);
  }
}

// Checks that a save and an open clear the flag, that a salvaged read sets it, and that a failed
// save keeps it.
TEST(ChangedFlag, OpenAndSaveClearItAndASalvagedFileIsChanged) {
  const fs::path dir = fs::temp_directory_path() / ("kuprova-changed-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "a.LAY").string();
  Opened o;
  RotateSelection(o.doc);
  ASSERT_TRUE(o.doc.changed);
  WriteLayout(path, o.doc);
  EXPECT_FALSE(o.doc.changed);

  Document again;
  again.changed = true;
  ReadLayout(path, again);
  EXPECT_FALSE(again.changed);

  // Cut short: what was read is in no file any more.
  fs::resize_file(path, fs::file_size(path) - 3);
  Document salvaged;
  EXPECT_THROW(ReadLayout(path, salvaged), FileError);
  EXPECT_FALSE(salvaged.elements.empty());
  EXPECT_TRUE(salvaged.changed);

  // A failed save leaves the flag set.
  EXPECT_THROW(WriteLayout((dir / "no/such/x.LAY").string(), o.doc), FileError);
  // The save above cleared the flag, so rotating sets it again for the failing save below to keep.
  RotateSelection(o.doc);
  EXPECT_THROW(WriteLayout((dir / "no/such/x.LAY").string(), o.doc), FileError);
  EXPECT_TRUE(o.doc.changed);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kuprova
