/*
 * Tests the layout file format: byte-for-byte encoding, parsing of every version, keeping unknown
 * content across a resave, the error for each malformed input, the conversion of old group
 * numbers, and ReadLayout and WriteLayout with their rules for damaged files and failed saves.
 * Bytes writes files by hand, little-endian, as another program would. Parse runs ParseLayout over
 * memory. TempDir gives each file test a directory of its own.
 */
#include "core/document/layout_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/document/element_codec.h"
#include "core/view/zoom.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

// Builds layout bytes by hand, the way another program would write them.
struct Bytes {
  std::vector<std::uint8_t> b;
  // Low byte first: 0x01020304 is stored as 04 03 02 01.
  Bytes& U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  // Only the low 16 bits of v are stored, so -5 becomes FB FF.
  Bytes& I16(int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    return *this;
  }
  // The magic and the version share one u32, followed by width, height and the i16 count: 4 + 4 +
  // 4 + 2 = 14 bytes.
  Bytes& Header(int version, int w, int h, int n) {
    return U32(kLayoutMagic + version)
        .U32(static_cast<std::uint32_t>(w))
        .U32(static_cast<std::uint32_t>(h))
        .I16(n);
  }
  // An element block; `fill` goes into every byte that has no meaning.
  Bytes& Block(int kind, int x1, int y1, int x2, int y2, int width, int layer, int shape,
               int oldGroup = 0, int selected = 0, std::uint8_t fill = 0) {
    // Fixed offsets: kind at 0, x1, y1, x2, y2 and width at 1 to 10, selected at 11, layer at 12,
    // shape at 13, zero at 14, old group at 34, zero i16 at 37. The group and vertex lists that
    // follow are added by the caller with I16.
    std::uint8_t blk[kElementBlockSize];
    std::fill(std::begin(blk), std::end(blk), fill);
    blk[0] = static_cast<std::uint8_t>(kind);
    PutI16(blk + 1, x1);
    PutI16(blk + 3, y1);
    PutI16(blk + 5, x2);
    PutI16(blk + 7, y2);
    PutI16(blk + 9, width);
    blk[11] = static_cast<std::uint8_t>(selected);
    blk[12] = static_cast<std::uint8_t>(layer);
    blk[13] = static_cast<std::uint8_t>(shape);
    blk[14] = 0;
    PutI16(blk + 34, oldGroup);
    PutI16(blk + 37, 0);
    b.insert(b.end(), std::begin(blk), std::end(blk));
    return *this;
  }
};

// Returns the version read; width is handed out only when w is given.
int Parse(const std::vector<std::uint8_t>& bytes, ElementList& out, std::int32_t* w = nullptr) {
  MemorySource src(bytes.data(), bytes.size());
  std::int32_t width = 0, height = 0;
  const int v = ParseLayout(src, width, height, out);
  if (w) *w = width;
  return v;
}

class TempDir : public ::testing::Test {
 protected:
  // The pid and test name keep concurrent runs and tests apart. remove_all first clears what an
  // earlier aborted run left.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kuprova-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::vector<std::uint8_t> Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Spit(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  fs::path dir_;
};

// The header alone, written as version 2.
TEST(LayoutFile, EmptyLayoutIsFourteenBytes) {
  const auto bytes = EncodeLayout(16000, 10000, {});
  EXPECT_EQ(bytes, Bytes().Header(2, 16000, 10000, 0).b);
}

// The track's block has zero coordinates and width 60, followed by group count 2, ids 2 and 4,
// vertex count 2 and the vertices. The pad holds its position in x1, y1 and its size in x2, y2,
// stores its selected byte as 1, and has only a group count, 0, after it.
TEST(LayoutFile, EncodesEveryKindByteForByte) {
  Element track = NewTrack(60, kCopper2);
  AppendVertex(track, {-5, 7});
  AppendVertex(track, {300, -400});
  AppendGroupId(track, 2);
  AppendGroupId(track, 4);
  Element pad = NewPad({1000, -2000}, 70, 40, kCopper1, 9);
  pad.selected = 1;
  ElementList list{track, pad};

  Bytes want;
  want.Header(2, 12345, 6789, 2)
      .Block(kTrack, 0, 0, 0, 0, 60, kCopper2, 0)
      .I16(2)
      .I16(2)
      .I16(4)
      .I16(2)
      .I16(-5)
      .I16(7)
      .I16(300)
      .I16(-400)
      .Block(kPad, 1000, -2000, 70, 40, 0, kCopper1, 9, 0, 1)
      .I16(0);
  EXPECT_EQ(EncodeLayout(12345, 6789, list), want.b);
}

// Versions 0 and 1 have no group id lists, while 2 and up, 255 included, do. The area's stored
// selected byte 1 is read as 0, filled is forced to 1, and the text's width -267 is kept as is.
TEST(LayoutFile, ReadsVersionsAndClearsSelection) {
  struct Case {
    int version;
    bool groupIdsInFile;
  };
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{255, true}}) {
    SCOPED_TRACE(c.version);
    Bytes in;
    in.Header(c.version, 5000, 4000, 2).Block(kArea, 0, 0, 0, 0, 30, kCopper1, 0, 0, 1);
    if (c.groupIdsInFile) in.I16(1).I16(3);
    // Vertex count 3, then (0, 0), (100, 0), (100, -100).
    in.I16(3).I16(0).I16(0).I16(100).I16(0).I16(100).I16(-100);
    in.Block(kText, 10, -10, 200, -60, -267, kPrint1, 0);
    if (c.groupIdsInFile) in.I16(0);
    ElementList out;
    std::int32_t w;
    EXPECT_EQ(Parse(in.b, out, &w), c.version);
    EXPECT_EQ(w, 5000);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].selected, 0);
    EXPECT_EQ(out[0].filled, 1);
    EXPECT_EQ(out[0].vertices.size(), 3u);
    EXPECT_EQ(out[0].groups,
              c.groupIdsInFile ? std::vector<std::int16_t>{3} : std::vector<std::int16_t>{});
    EXPECT_EQ(out[1].width, -267);
  }
}

// An unknown kind 9, an unknown shape 12 and an unknown layer 7, each with a different filler in
// the bytes that have no meaning. Re-encoding must reproduce every byte, filler included.
TEST(LayoutFile, ForeignKindsAndOpaqueBytesSurviveAResave) {
  Bytes in;
  in.Header(2, 1000, 1000, 3)
      .Block(9, 1, 2, 3, 4, 5, kCopper1, 0, 0, 0, 0xA5)
      .I16(0)  // unknown kind
      .Block(kPad, 100, -100, 50, 20, 0, kCopper1, 12, 0, 0, 0x5A)
      .I16(0)  // unknown shape
      .Block(kLine, 0, 0, 500, -500, 40, 7, 0, 0, 0, 0x11)
      .I16(1)
      .I16(1);  // unknown layer
  ElementList out;
  Parse(in.b, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(EncodeLayout(1000, 1000, out), in.b);
}

// Each message must contain the given text, and out must keep the elements read before the
// failure. oneGood announces 40 elements but holds one pad.
TEST(LayoutFile, MalformedInputGivesOneClearError) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
    std::size_t salvaged;
  };
  const Bytes oneGood = Bytes().Header(2, 100, 100, 40).Block(kPad, 0, 0, 10, 5, 0, 1, 1).I16(0);
  std::vector<Case> cases = {
      {"empty", {}, "ends inside the header", 0},
      {"short header", Bytes().U32(kLayoutMagic + 2).U32(5).b, "ends inside the header", 0},
      {"negative count", Bytes().Header(2, 1, 1, -3).b, "negative element count (-3)", 0},
      {"huge count", Bytes().Header(2, 1, 1, 20000).b, "exceeds the list capacity", 0},
      {"truncated", Bytes(oneGood).Block(kPad, 0, 0, 10, 5, 0, 1, 1).b,
       "file ends inside element 2 of 40", 1},
      {"negative groups", Bytes().Header(2, 1, 1, 1).Block(kPad, 0, 0, 1, 1, 0, 1, 1).I16(-1).b,
       "element 1 of 1: negative group id count (-1)", 0},
      {"huge vertices",
       Bytes().Header(2, 1, 1, 1).Block(kTrack, 0, 0, 0, 0, 1, 1, 0).I16(0).I16(30000).b,
       "element 1 of 1: vertex count 30000 exceeds", 0},
      {"vertices beyond the end",
       Bytes().Header(2, 1, 1, 1).Block(kTrack, 0, 0, 0, 0, 1, 1, 0).I16(0).I16(16000).I16(1).b,
       "file ends inside element 1 of 1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ElementList out;
    try {
      Parse(c.bytes, out);
      ADD_FAILURE() << "no error";
    } catch (const LayoutFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(out.size(), c.salvaged);
  }
}

// 2000 rounds of up to 399 random bytes, half with a valid version 2 header start so parsing gets
// past the magic. Only LayoutFormatError may leave the parser, and out never passes the capacity.
// The fixed seed makes runs repeatable.
TEST(LayoutFile, RandomBytesNeverCrash) {
  std::mt19937 rng(42);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::uint8_t> bytes(rng() % 400);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    if (round % 2 && bytes.size() >= 4) PutU32(bytes.data(), kLayoutMagic + 2);
    ElementList out;
    try {
      Parse(bytes, out);
    } catch (const LayoutFormatError&) {
    }
    EXPECT_LE(out.size(), kListCapacity);
  }
}

// The old-group conversion as the editor has always done it: selection by selection.
void ConvertLiterally(ElementList& list) {
  // For each element but the last with a nonzero old number, it selects that element and every
  // later one with the same number, groups them and clears that element's number. Later elements
  // keep their number until their own turn.
  for (Element& e : list) e.selected = 0;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const std::int16_t g = list[i].oldGroupNumber;
    if (g == 0) continue;
    list[i].selected = 1;
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (list[j].oldGroupNumber == g) list[j].selected = 1;
    GroupSelection(list);
    for (Element& e : list) e.selected = 0;
    list[i].oldGroupNumber = 0;
  }
}

// Trace for {7, 2, 0, 7, 9, 7, 2}: elements 0, 3 and 5 get id 1, and elements 1 and 6 get id 2.
// Element 3's turn finds 3 and 5 already sharing group 1, and a 9 or a 7 with no later partner
// stays alone and ungrouped.
TEST(LayoutFile, OldGroupNumbersBecomeGroups) {
  ElementList list(7, NewPad({0, 0}, 10, 5, kCopper1, 1));
  const int old[] = {7, 2, 0, 7, 9, 7, 2};
  for (std::size_t i = 0; i < list.size(); ++i)
    list[i].oldGroupNumber = static_cast<std::int16_t>(old[i]);
  ConvertOldGroupNumbers(list);
  const std::vector<std::vector<std::int16_t>> want = {{1}, {2}, {}, {1}, {}, {1}, {2}};
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].groups, want[i]) << i;
  EXPECT_EQ(list.back().oldGroupNumber, 2);  // the last element is never reached

  // 200 random lists of up to 29 elements, with old numbers 0 to 4 and some existing ids 1 to 3.
  // ConvertOldGroupNumbers must match the literal procedure in groups and in the old numbers left
  // behind.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    ElementList a(rng() % 30, NewPad({0, 0}, 10, 5, kCopper1, 1));
    for (Element& e : a) {
      e.oldGroupNumber = static_cast<std::int16_t>(rng() % 5);
      if (rng() % 4 == 0) AppendGroupId(e, static_cast<std::int16_t>(1 + rng() % 3));
    }
    ElementList b = a;
    ConvertOldGroupNumbers(a);
    ConvertLiterally(b);
    for (std::size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].groups, b[i].groups) << "round " << round << " element " << i;
      ASSERT_EQ(a[i].oldGroupNumber, b[i].oldGroupNumber);
    }
  }
}

// A version 1 file whose old numbers {7, 0, 0, 7, 3, 7, 0} are all stored selected. Elements 0, 3
// and 5 become group 1 and the lone 3 stays ungrouped. Undo returns the layout without any groups.
TEST_F(TempDir, ReadLayoutConvertsVersion1AndUndoBringsBackTheUngroupedLayout) {
  Bytes v1;
  v1.Header(1, 8000, 6000, 7);
  for (int old : {7, 0, 0, 7, 3, 7, 0}) v1.Block(kPad, 0, 0, 50, 20, 0, kCopper1, 1, old, 1);
  Spit(Path("old.LAY"), v1.b);
  Document doc;
  EXPECT_EQ(ReadLayout(Path("old.LAY"), doc), 1);
  EXPECT_EQ(doc.boardWidth, 8000);
  for (int i : {0, 3, 5})
    EXPECT_EQ(doc.elements[static_cast<std::size_t>(i)].groups, std::vector<std::int16_t>{1});
  EXPECT_TRUE(doc.elements[4].groups.empty());
  for (const Element& e : doc.elements) EXPECT_EQ(e.selected, 0);
  doc.Undo();
  for (const Element& e : doc.elements) EXPECT_TRUE(e.groups.empty());
}

// The one-vertex stub is dropped and the pad's id 4 is compacted to 1. The file is header, one
// block and 4 bytes for the group count and id. The selected byte is stored as 1 but read back as
// 0.
TEST_F(TempDir, SaveDropsDegenerateCompactsAndReadsBack) {
  Document doc;
  doc.boardWidth = 10000;
  Element stub = NewTrack(10, kCopper1);
  AppendVertex(stub, {1, 1});
  Element pad = NewPad({500, -500}, 70, 40, kCopper1, 5);
  AppendGroupId(pad, 4);
  pad.selected = 1;
  doc.elements = {stub, pad};
  WriteLayout(Path("a.LAY"), doc);
  EXPECT_TRUE(doc.saved);
  const auto bytes = Slurp(Path("a.LAY"));
  ASSERT_EQ(bytes.size(), kLayoutHeaderSize + kElementBlockSize + 4);
  EXPECT_EQ(bytes[kLayoutHeaderSize + 11], 1);  // stored selected

  Document back;
  ReadLayout(Path("a.LAY"), back);
  ASSERT_EQ(back.elements.size(), 1u);
  EXPECT_EQ(back.elements[0].groups, std::vector<std::int16_t>{1});
  EXPECT_EQ(back.elements[0].selected, 0);
  EXPECT_EQ(back.undoSnapshot.size(), 1u);
}

// The message is the path, ": " and the parse message, and the one good pad stays in doc.
TEST_F(TempDir, DamagedFileNamesTheFileAndKeepsWhatWasRead) {
  const std::string path = Path("cut.LAY");
  Spit(path, Bytes().Header(2, 100, 100, 3).Block(kPad, 0, 0, 10, 5, 0, 1, 1).I16(0).b);
  Document doc;
  try {
    ReadLayout(path, doc);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), path + ": file ends inside element 2 of 3");
  }
  EXPECT_EQ(doc.elements.size(), 1u);
  EXPECT_THROW(ReadLayout(Path("missing.LAY"), doc), FileError);
}

// What was read before damage goes through the same load steps as a whole file: degenerate
// tracks dropped, the undo snapshot taken, damaged group ids compacted to 1..n.
TEST_F(TempDir, DamagedFileSalvageIsPreparedAsAWholeFileIs) {
  const std::string path = Path("groups.LAY");
  Bytes b;
  b.Header(2, 100, 100, 5);
  b.Block(kPad, 0, 0, 10, 5, 0, 1, 1).I16(1).I16(-1);                 // group -1
  b.Block(kPad, 50, 0, 10, 5, 0, 1, 1).I16(1).I16(0);                 // group 0
  b.Block(kPad, 90, 0, 10, 5, 0, 1, 1).I16(0);                        // no group
  b.Block(kTrack, 0, 0, 0, 0, 10, 1, 0).I16(0).I16(1).I16(5).I16(5);  // one vertex
  b.Block(kPad, 0, 0, 10, 5, 0, 1, 1).I16(3);                         // cut short
  Spit(path, b.b);
  Document doc;
  EXPECT_THROW(ReadLayout(path, doc), FileError);
  ASSERT_EQ(doc.elements.size(), 3u);
  EXPECT_EQ(doc.elements[0].groups, std::vector<std::int16_t>{1});
  EXPECT_EQ(doc.elements[1].groups, std::vector<std::int16_t>{2});
  EXPECT_TRUE(doc.elements[2].groups.empty());
  EXPECT_EQ(doc.undoSnapshot.size(), 3u);
  // Selecting the element of the damaged group no longer takes the ungrouped one along.
  SelectWithGroup(doc.elements, 0, true);
  EXPECT_EQ(doc.elements[2].selected, 0);
  // A directory given as the layout path also fails with FileError.
  EXPECT_THROW(ReadLayout(dir_.string(), doc), FileError);
}

// Covers a save cut short by a file size limit, then a missing folder, a path under a regular
// file, a directory as the target and /dev/full. /dev/full opens but fails every write.
TEST_F(TempDir, FailedSaveKeepsThePreviousFile) {
  Document doc;
  doc.elements.push_back(NewPad({1, -1}, 50, 20, kCopper1, 1));
  const std::string target = Path("keep.LAY");
  WriteLayout(target, doc);
  const auto before = Slurp(target);

  doc.saved = false;
  doc.elements.push_back(NewPad({2, -2}, 50, 20, kCopper1, 1));
  // The save is cut short by a file size limit, as a full disk would cut it.
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // With SIGXFSZ ignored, writing past the 20-byte limit fails with an error instead of ending the
  // process. The limit and the handler are restored right after the save.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = old;
  tiny.rlim_cur = 20;
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(WriteLayout(target, doc), FileError);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(doc.saved);
  EXPECT_EQ(Slurp(target), before);

  // No leftovers beside the target.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);

  EXPECT_THROW(WriteLayout(Path("no/such/folder/x.LAY"), doc), FileError);
  EXPECT_THROW(WriteLayout(target + "/inside-a-file.LAY", doc), FileError);
  EXPECT_THROW(WriteLayout(dir_.string(), doc), FileError);
  try {
    WriteLayout("/dev/full", doc);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("/dev/full: cannot write file"), std::string::npos);
  }
  EXPECT_FALSE(doc.saved);
}

// Each case is the client width and height, the board width and height, and the expected position.
// The results stay within 1 to 100. A zero board width leaves the height to decide, and a negative
// board gives the top value 100.
TEST(ZoomToFit, SmallerOfTheTwoAxesClamped) {
  struct Case {
    int cw, ch, w, h, want;
  };
  for (Case c : {Case{650, 430, 10000, 10000, 4}, Case{1600, 1000, 16000, 10000, 10},
                 Case{100000, 100000, 1000, 1000, 100}, Case{10, 10, 30000, 30000, 1},
                 Case{650, 430, 0, 10000, 4}, Case{650, 430, -5, -5, 100}}) {
    EXPECT_EQ(ZoomToFitPosition(c.cw, c.ch, c.w, c.h), c.want);
  }
}

}  // namespace
}  // namespace kuprova
