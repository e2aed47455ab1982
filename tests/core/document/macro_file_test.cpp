/*
 * Tests for macros: choosing the reference point, the checks before saving, writing and reading
 * the binary macro file in versions 1 to 3, refusing damaged files, the preview mapping, and
 * dragging the macro buffer onto the board through Interaction. WriteMacro stores the elements of
 * one side relative to the reference point with side-neutral layers. ReadMacro fills an
 * ElementList buffer and returns the file's version. DropMacro places the buffer at a point on a
 * chosen side, renumbers groups and adds one undo step. The MacroFile fixture gives each test its
 * own temporary folder, and Bytes builds files by hand.
 */
#include "core/document/macro_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/document/element_codec.h"
#include "core/editor/interaction.h"
#include "tests/core/editor/fake_host.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

// Builds a pad at (x, y) with the other arguments fixed; coordinates are narrowed to int16, so
// callers stay within that range.
Element Pad(int x, int y, int layer = kCopper1) {
  return NewPad({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, 100, 40, layer, 1);
}

// Builds a line of width 40, so its box reaches 20 beyond each end, as the preview test counts.
Element Line(int x1, int y1, int x2, int y2, int layer = kCopper1) {
  return NewLine({static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)},
                 {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)}, 40, layer);
}

// Macro bytes by hand, the way another program would write them.
struct Bytes {
  // The bytes in the order they were appended.
  std::vector<std::uint8_t> b;
  // Little-endian, low byte first: 0xFFAA3302 is appended as 02 33 AA FF.
  Bytes& U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  // Low byte first; the casts keep two's complement, so -1 is appended as FF FF.
  Bytes& I16(int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  // One element through the same codec the files use, always kElementBlockSize bytes.
  Bytes& Block(const Element& e) {
    std::uint8_t blk[kElementBlockSize];
    EncodeElementBlock(e, blk);
    b.insert(b.end(), std::begin(blk), std::end(blk));
    return *this;
  }
};

class MacroFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs and tests apart; remove_all first clears
    // anything left by an aborted run.
    dir_ = fs::temp_directory_path() /
           ("kuprova-macro-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The temporary stream is closed at the end of the statement, so the file is complete before its
  // path is returned.
  std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }
  fs::path dir_;
};

// Ties on x go to the upper pad: (300, -300) wins over (300, -800).
TEST(MacroReference, LeftmostUppermostPadOrTheSnappedCornerOfTheBox) {
  ElementList pads = {Pad(500, -500), Pad(300, -300), Pad(300, -800)};
  EXPECT_EQ(MacroReferencePoint(pads, kCopper1, false, 254), (Vertex{300, -300}));

  // No pads: the upper left corner of the union box (x 240, y -230 with the line's half width)
  // on the grid.
  ElementList lines = {Line(260, -250, 1000, -1000), Line(600, -600, 900, -400)};
  // 240 and -230 go to the nearest grid multiple: 254 and -254 on grid 254, 200 and -200 on grid
  // 100.
  EXPECT_EQ(MacroReferencePoint(lines, kCopper1, false, 254), (Vertex{254, -254}));
  EXPECT_EQ(MacroReferencePoint(lines, kCopper1, false, 100), (Vertex{200, -200}));

  // Only what is stored counts: a pad of the other side, or one left out of the selection, does
  // not move the point (every drop would land displaced from the pointer).
  ElementList mixed = {Pad(1000, -1000), Pad(100, -100, kCopper2), Pad(50, -50)};
  EXPECT_EQ(MacroReferencePoint(mixed, kCopper1, false, 254), (Vertex{50, -50}));
  EXPECT_EQ(MacroReferencePoint(mixed, kCopper2, false, 254), (Vertex{100, -100}));
  // With only the selection counting, the selected pad at (1000, -1000) is the sole candidate.
  mixed[0].selected = 1;
  EXPECT_EQ(MacroReferencePoint(mixed, kCopper1, true, 254), (Vertex{1000, -1000}));
}

TEST(MacroSave, ChecksBeforeTheQuestions) {
  struct Case {
    ElementList list;
    int active;
    bool empty, both, selected;
  };
  Element sel = Pad(0, 0);
  sel.selected = 1;
  // The print of side 2 counts for active copper 2 (case three), while copper 2 does not count for
  // print 1 (case two).
  const Case cases[] = {
      {{}, kCopper1, true, false, false},
      {{Pad(0, 0, kCopper2)}, kPrint1, true, false, false},
      {{Pad(0, 0, kPrint2)}, kCopper2, false, false, false},
      {{Pad(0, 0), Pad(0, 0, kPrint2)}, kCopper1, false, true, false},
      {{sel, Pad(0, 0, kPrint2)}, kCopper2, false, true, true},
  };
  for (const Case& c : cases) {
    const MacroSaveCheck k = CheckMacroSave(c.list, c.active);
    EXPECT_EQ(k.activeSideEmpty, c.empty);
    EXPECT_EQ(k.bothSides, c.both);
    EXPECT_EQ(k.anySelected, c.selected);
  }
}

TEST_F(MacroFile, WritesTheActiveSideRelativeAndSideNeutral) {
  Document doc;
  Element print = Line(0, 0, 254, 0, kPrint2);
  print.groups = {4};
  print.selected = 1;
  Element degenerate = NewTrack(20, kCopper2);
  doc.elements = {Pad(1000, -1000, kCopper2), print, Pad(10, -10, kCopper1), degenerate};
  // Two elements are stored, the pad of side 2 and the print of side 2; the pad of side 1 is left
  // out.
  EXPECT_EQ(WriteMacro(Path("a.lmk"), doc, kCopper2, false, 254), 2u);
  EXPECT_EQ(doc.elements.size(), 3u);  // the degenerate track went, nothing else changed
  // Saving leaves the document's selection as it was.
  EXPECT_EQ(doc.elements[1].selected, 1);

  std::ifstream in(Path("a.lmk"), std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GE(bytes.size(), 6u);
  // The low byte carries the version: 0xFFAA3301 and 0xFFAA3303 read back below as versions 1 and
  // 3.
  EXPECT_EQ(GetU32(bytes.data()), 0xFFAA3302u);

  // Prefilled so the test shows that reading replaces the buffer rather than appending to it.
  ElementList buffer = {Pad(7, 7)};
  EXPECT_EQ(ReadMacro(Path("a.lmk"), buffer), 2);
  ASSERT_EQ(buffer.size(), 2u);
  EXPECT_EQ(buffer[0].layer, kCopperNoSide);
  EXPECT_EQ(buffer[0].x1, 0);
  EXPECT_EQ(buffer[0].y1, 0);
  EXPECT_EQ(buffer[1].layer, kPrintNoSide);
  // The reference point is the side-2 pad at (1000, -1000), so the line from (0, 0) to (254, 0) is
  // stored from (-1000, 1000) to (-746, 1000).
  EXPECT_EQ(buffer[1].x1, -1000);
  EXPECT_EQ(buffer[1].y2, 1000);
  EXPECT_EQ(buffer[1].selected, 0);
  EXPECT_EQ(buffer[1].groups, std::vector<std::int16_t>{4});  // not renumbered

  // Dropped on side 1: copper of side 2 lands as copper of side 1, print as print.
  Document board;
  board.macroBuffer = buffer;
  board.elements = {Pad(0, 0)};
  board.elements[0].groups = {2};
  // The stored pad sits at the relative origin, so it lands exactly on the drop point.
  EXPECT_EQ(DropMacro(board, kCopper1, {2540, -2540}), 2u);
  ASSERT_EQ(board.elements.size(), 3u);
  EXPECT_EQ(board.elements[1].layer, kCopper1);
  EXPECT_EQ(board.elements[1].x1, 2540);  // the reference point at the drop point
  EXPECT_EQ(board.elements[1].y1, -2540);
  EXPECT_EQ(board.elements[2].layer, kPrint1);
  EXPECT_EQ(board.elements[0].selected, 0);
  // g = 3: the print's id 4 becomes 7, the pad's none; GroupSelection then groups both as 8.
  EXPECT_EQ(board.elements[1].groups, std::vector<std::int16_t>{8});
  EXPECT_EQ(board.elements[2].groups, (std::vector<std::int16_t>{7, 8}));
  EXPECT_TRUE(board.elements[1].selected && board.elements[2].selected);
  // Both dropped elements go with a single undo.
  board.Undo();
  EXPECT_EQ(board.elements.size(), 1u);
}

TEST_F(MacroFile, VersionOneRecordsHaveNoGroupListUntilDropped) {
  Bytes v1;
  // Header, count 2, then two bare blocks: version 1 has no group list after each block.
  v1.U32(0xFFAA3301).I16(2).Block(Pad(0, 0, kCopperNoSide)).Block(Pad(254, 0, kPrintNoSide));
  ElementList buffer;
  EXPECT_EQ(ReadMacro(Put("v1.LMK", v1.b), buffer), 1);
  ASSERT_EQ(buffer.size(), 2u);
  EXPECT_FALSE(buffer[0].hasGroupList);
  Document doc;
  doc.macroBuffer = buffer;
  // The dropped elements had no groups and the board is empty, so they are grouped together as 1.
  DropMacro(doc, kCopper2, {100, -100});
  ASSERT_EQ(doc.elements.size(), 2u);
  EXPECT_TRUE(doc.elements[0].hasGroupList);
  EXPECT_EQ(doc.elements[0].layer, kCopper2);
  EXPECT_EQ(doc.elements[1].layer, kPrint2);
  EXPECT_EQ(doc.elements[0].groups, std::vector<std::int16_t>{1});
  EXPECT_EQ(doc.elements[1].groups, std::vector<std::int16_t>{1});

  // Version 3 reads group ids like version 2; a stored selection is kept.
  Element sel = Pad(0, 0, kCopperNoSide);
  sel.selected = 1;
  Bytes v3;
  // A version 3 record: the block, then a group id count of 1 and the id 9.
  v3.U32(0xFFAA3303).I16(1).Block(sel).I16(1).I16(9);
  EXPECT_EQ(ReadMacro(Put("v3.LMK", v3.b), buffer), 3);
  ASSERT_EQ(buffer.size(), 1u);
  EXPECT_EQ(buffer[0].groups, std::vector<std::int16_t>{9});
  EXPECT_EQ(buffer[0].selected, 1);
}

TEST_F(MacroFile, DamagedFilesGiveOneErrorNamingTheFileAndLeaveNoHalfMacro) {
  Element track = NewTrack(20, kCopperNoSide);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* problem;
  };
  // Each case cuts or corrupts a file at a different point: header, magic, version, counts, a
  // missing block, a group count, or a vertex count.
  const Case cases[] = {
      {"empty", {}, "ends inside the header"},
      {"short", Bytes().U32(0xFFAA3302).b, "ends inside the header"},
      {"layout", Bytes().U32(0x12345678).I16(0).b, "not a macro file"},
      {"v0", Bytes().U32(0xFFAA3300).I16(0).b, "version 0"},
      {"v4", Bytes().U32(0xFFAA3304).I16(0).b, "version 4"},
      {"negative", Bytes().U32(0xFFAA3302).I16(-1).b, "negative element count"},
      {"capacity", Bytes().U32(0xFFAA3302).I16(20000).b, "exceeds the list capacity"},
      {"few", Bytes().U32(0xFFAA3302).I16(2).Block(Pad(0, 0)).I16(0).b, "element 2 of 2"},
      {"block", Bytes().U32(0xFFAA3302).I16(1).I16(1).b, "element 1 of 1"},
      {"groups", Bytes().U32(0xFFAA3302).I16(1).Block(Pad(0, 0)).I16(-3).b,
       "negative group id count"},
      {"vertices", Bytes().U32(0xFFAA3302).I16(1).Block(track).I16(0).I16(16000).b,
       "element 1 of 1"},
  };
  for (const Case& c : cases) {
    const std::string path = Put(c.name, c.bytes);
    ElementList buffer = {Pad(1, 1)};
    try {
      ReadMacro(path, buffer);
      ADD_FAILURE() << c.name << " was read";
    } catch (const FileError& e) {
      // The error names the file that was read, not a folder or temporary name.
      EXPECT_EQ(e.path(), path);
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.name << ": " << e.what();
    }
    // After a failure the buffer is empty; the pad put in beforehand is gone as well.
    EXPECT_TRUE(buffer.empty()) << c.name;
  }
  ElementList buffer;
  // A missing file is refused with the same error type.
  EXPECT_THROW(ReadMacro(Path("missing.LMK"), buffer), FileError);
}

TEST_F(MacroFile, AFailedSaveLeavesTheOldFile) {
  Document doc;
  doc.elements = {Pad(0, 0)};
  const std::string path = Put("old.LMK", {1, 2, 3});
  EXPECT_THROW(WriteMacro(Path("no/such/folder.LMK"), doc, kCopper1, false, 254), FileError);
  // A read-only folder keeps the existing file from being replaced; root ignores these bits, so
  // the check is skipped there.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {
    EXPECT_THROW(WriteMacro(path, doc, kCopper1, false, 254), FileError);
    // The old three bytes are still there, unchanged.
    EXPECT_EQ(fs::file_size(path), 3u);
  }
  // Write access is restored so that TearDown can remove the folder.
  fs::permissions(dir_, fs::perms::owner_all);
}

TEST(MacroPreview, ScalesToThePreviewAndSurvivesFlatBoxes) {
  // 1000 x 500 units in a 400 x 190 preview: sx = 39 %, sy = 36 %, the smaller wins.
  ElementList box = {Line(0, 0, 960, -460)};  // box with half width 20: 1000 x 500
  // The scale is the smaller of the two fits, 0.36 here; the origin and pen width follow from it.
  PreviewMapping m = MacroPreviewMapping(box, 400, 190);
  EXPECT_FALSE(m.empty);
  EXPECT_DOUBLE_EQ(m.scale, 0.36);
  EXPECT_EQ(m.originX, -30);
  EXPECT_EQ(m.originY, 30);
  EXPECT_EQ(m.penWidth, 6);
  EXPECT_TRUE(m.dotGrid);

  Element vertical = Line(100, 0, 100, -500);
  vertical.width = 0;
  vertical.kind = kPad;  // a pad of radius 0: a box of zero width and height
  vertical.x2 = vertical.y2 = 0;
  // Boxes of zero width, or of zero width and height, must still give a finite positive scale
  // rather than dividing by zero.
  for (const ElementList& flat : {ElementList{vertical}, ElementList{Line(0, 0, 0, -1000)}}) {
    m = MacroPreviewMapping(flat, 370, 190);
    EXPECT_GT(m.scale, 0);
    EXPECT_LT(m.scale, 1e6);
  }
  // An empty list is flagged rather than given a scale.
  EXPECT_TRUE(MacroPreviewMapping({}, 370, 190).empty);
  // 6000 units in 233 pixels: 3.7 % would round up to 4 % and cut off the right end; the scale
  // that fits is taken instead.
  m = MacroPreviewMapping({Line(0, 0, 5960, 0)}, 233, 190);
  // 233 pixels less the margins leave 223, so the scale is 223 / 6000 exactly, not a rounded
  // percent.
  EXPECT_NEAR(m.scale, 223.0 / 6000, 1e-9);
  // A preview smaller than its margins still has a scale and a finite pen.
  m = MacroPreviewMapping(box, 5, 5);
  EXPECT_GT(m.scale, 0);
}

TEST(MacroDrag, TheOutlineFollowsSnappedAndTheDropIsOneUndoStep) {
  Document doc;
  EditorState state;
  LayerView layers{3, {true, true, true, true, true}};
  FakeHost host;
  Interaction ui{doc, state, layers, host};
  doc.elements = {Pad(0, 0)};
  doc.elements[0].selected = 1;
  // The buffer is empty, so the drag is refused even with a selection on the board.
  EXPECT_FALSE(ui.MacroDragOver({100, 100}));  // nothing to drop yet
  doc.macroBuffer = {Pad(0, 0, kCopperNoSide), Line(0, 0, 254, 0, kPrintNoSide)};
  EXPECT_TRUE(ui.MacroDragOver({100, 100}));
  EXPECT_TRUE(ui.feedback().moveOutline);
  // The pointer maps to board units and snaps to the 254 grid: 2030 goes to 8 × 254 = 2032, and
  // -980 goes to -4 × 254 = -1016.
  EXPECT_TRUE(ui.MacroDragOver({203, 98}));  // (2030, -980) -> (2032, -1016)
  EXPECT_EQ(ui.feedback().dropOffset, (Vertex{2032, -1016}));
  // The drop uses the offset of the last drag, and the outline ends.
  EXPECT_EQ(ui.MacroDrop(), 2u);
  EXPECT_FALSE(ui.feedback().moveOutline);
  ASSERT_EQ(doc.elements.size(), 3u);
  EXPECT_EQ(doc.elements[1].x1, 2032);
  EXPECT_EQ(doc.elements[1].y1, -1016);
  EXPECT_EQ(doc.elements[1].layer, kCopper2);
  EXPECT_EQ(doc.elements[2].layer, kPrint2);
  EXPECT_EQ(doc.elements[0].selected, 0);
  EXPECT_EQ(doc.elements[1].groups, doc.elements[2].groups);
  // The first drop takes group 1, and the next drop takes group 2.
  EXPECT_EQ(doc.elements[1].OutermostGroup(), 1);
  // Repeatable: the buffer stays.
  ui.MacroDragOver({10, 10});
  ui.MacroDrop();
  EXPECT_EQ(doc.elements.size(), 5u);
  EXPECT_EQ(doc.elements[3].OutermostGroup(), 2);
  // Undo removes only the second drop.
  doc.Undo();
  EXPECT_EQ(doc.elements.size(), 3u);

  // A drag that leaves takes its outline along; a move of the selection afterwards shows the
  // selection, not the macro.
  ui.MacroDragOver({50, 50});
  // Leaving ends the drag, so a drop afterwards places nothing.
  ui.MacroDragLeave();
  EXPECT_FALSE(ui.feedback().moveOutline);
  EXPECT_FALSE(ui.macroDrag());
  EXPECT_EQ(ui.MacroDrop(), 0u);
}

}  // namespace
}  // namespace kuprova
