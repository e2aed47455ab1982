// Recovery files: what the autosave writes comes back whole, and damaged ones are refused with
// their name, keeping what could be read.
#include "core/document/recovery_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/document/layout_file.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

TEST(RecoveryFile, WrittenAndReadBackWhole) {
  const fs::path dir = fs::temp_directory_path() / ("kuprova-rec-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "a.rec").string();
  ElementList list{NewPad({10, -10}, 50, 20, kCopper1, 3), NewPad({90, -90}, 50, 20, kCopper2, 1)};
  Element t = NewTrack(30, kCopper1);
  AppendVertex(t, {0, 0});
  AppendVertex(t, {500, -500});
  AppendGroupId(t, 4);
  list.push_back(t);
  list.push_back(NewTrack(30, kCopper1));  // a figure just begun: one vertex
  AppendVertex(list.back(), {7, 7});

  for (const std::string& layout : {std::string("/home/x/Board.LAY"), std::string()}) {
    WriteRecovery(path, layout, 12000, 9000, list);
    const RecoveryHeader h = ReadRecoveryHeader(path);
    EXPECT_EQ(h.layoutPath, layout);
    EXPECT_EQ(h.elements, 4);
    Document doc;
    EXPECT_EQ(ReadRecovery(path, doc).layoutPath, layout);
    EXPECT_TRUE(doc.changed);
    EXPECT_EQ(doc.boardWidth, 12000);
    ASSERT_EQ(doc.elements.size(), 3u);  // prepared as an opened layout: the stub track goes
    EXPECT_TRUE(SameStoredContent(doc.elements[0], list[0]));
    EXPECT_EQ(doc.elements[2].groups, std::vector<std::int16_t>{1});  // compacted
  }

  // Damage: each refused naming the file; a cut layout keeps what was read.
  const std::vector<std::uint8_t> good = EncodeRecovery("/b.LAY", 100, 100, list);
  auto spit = [&](std::vector<std::uint8_t> bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool headerReads;
  };
  std::vector<std::uint8_t> longPath = good;
  longPath[sizeof kRecoveryMagic - 1] = 0xFF;
  longPath[sizeof kRecoveryMagic] = 0xFF;
  const Case cases[] = {
      {"a layout file", EncodeLayout(100, 100, list), false},
      {"cut in the header", {good.begin(), good.begin() + 22}, false},
      {"path longer than allowed", longPath, false},
      {"cut in the layout", {good.begin(), good.end() - 30}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spit(c.bytes);
    if (!c.headerReads) {
      try {
        ReadRecoveryHeader(path);
        ADD_FAILURE();
      } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
      }
    }
    Document doc;
    EXPECT_THROW(ReadRecovery(path, doc), FileError);
    if (c.headerReads) {
      EXPECT_FALSE(doc.elements.empty());
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kuprova
