/*
 * Tests the recent-files list. Each add puts the new name at index 0 and shifts the rest down, and
 * the fourth entry drops off. A name already in the list, compared without regard to case
 * (Cyrillic included), changes nothing. The tests also cover which entries show, their menu
 * captions, how the list loads from and saves to the History section, and byte sequences that are
 * not valid UTF-8.
 */
#include "core/shell/recent_files.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kuprova {
namespace {

using Entries = std::array<std::string, RecentFiles::kCount>;

// Adds the names in order, so the last name given ends up at index 0.
RecentFiles With(const std::vector<std::string>& added) {
  RecentFiles r;
  for (const std::string& n : added) r.Add(n);
  return r;
}

TEST(RecentFiles, Add) {
  struct Case {
    const char* what;
    std::vector<std::string> before;  // added in this order
    std::string name;
    bool changed;
    Entries after;
  };
  const Case cases[] = {
      {"first file", {}, "/a/x.LAY", true, {"/a/x.LAY", "", "", ""}},
      {"newest first",
       {"/a/1.LAY", "/a/2.LAY"},
       "/a/3.LAY",
       true,
       {"/a/3.LAY", "/a/2.LAY", "/a/1.LAY", ""}},
      {"a fifth pushes D4 out", {"/1", "/2", "/3", "/4"}, "/5", true, {"/5", "/4", "/3", "/2"}},
      {"a known file keeps the order",
       {"/a/1.LAY", "/a/2.LAY", "/a/3.LAY"},
       "/a/1.LAY",
       false,
       {"/a/3.LAY", "/a/2.LAY", "/a/1.LAY", ""}},
      {"case ignored, ASCII",
       {"/a/Board.LAY", "/a/2.LAY"},
       "/A/board.lay",
       false,
       {"/a/2.LAY", "/a/Board.LAY", "", ""}},
      {"case ignored, Cyrillic",
       {"/п/Плата.LAY", "/a/2.LAY"},
       "/П/пЛАТА.lay",
       false,
       {"/a/2.LAY", "/п/Плата.LAY", "", ""}},
      {"a longer name is another file",
       {"/a/x.LAY"},
       "/a/x.LAY2",
       true,
       {"/a/x.LAY2", "/a/x.LAY", "", ""}},
  };
  // Each case starts from a fresh list. It checks both the value Add returns and the whole entry
  // array, because a known name must leave every slot where it was.
  for (const Case& c : cases) {
    RecentFiles r = With(c.before);
    EXPECT_EQ(r.Add(c.name), c.changed) << c.what;
    EXPECT_EQ(r.entries(), c.after) << c.what;
  }
}

TEST(RecentFiles, VisibilityAndCaptions) {
  // Adding "" also shifts the list, so the empty name ends at the last index, as any other name
  // would.
  RecentFiles r = With({"", "x", "ж", "/b/R&D.LAY"});
  // Entries by index after four adds: D1 the last one.
  EXPECT_EQ(r.entries(), (Entries{"/b/R&D.LAY", "ж", "x", ""}));
  // An entry shows only if it has more than one character, counted in UTF-8: "ж" is one character
  // of two bytes and stays hidden, while "ab" shows. The caption is an ampersand with the 1-based
  // index, then the name with each & doubled.
  const bool visible[] = {true, false, false, false};  // one character, even of two bytes: hidden
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.Visible(k), visible[k]) << k;
  EXPECT_EQ(r.Caption(0), "&1 /b/R&&D.LAY");
  EXPECT_EQ(r.Caption(2), "&3 x");
  EXPECT_TRUE(With({"ab"}).Visible(0));
}

// Stands in for the profile file by keeping values in memory under "section/key". A missing key
// reads as "", and erasing a section does nothing.
class MapProfile : public ProfileStore {
 public:
  std::map<std::string, std::string> values;  // "section/key"
  std::string ReadString(std::string_view s, std::string_view k) override {
    const auto it = values.find(std::string(s) + "/" + std::string(k));
    return it == values.end() ? std::string() : it->second;
  }
  void WriteString(std::string_view s, std::string_view k, std::string_view v) override {
    values[std::string(s) + "/" + std::string(k)] = std::string(v);
  }
  void EraseSection(std::string_view) override {}
};

// D1 to D4 map to indexes 0 to 3. Empty slots keep their places on load and shift like names on an
// add. That is why D3 ends up "" and D4 holds the old D3.
TEST(RecentFiles, LoadAndSaveUseHistoryD1ToD4) {
  MapProfile ini;
  ini.values = {{"History/D1", "/x/one.LAY"}, {"History/D3", "/x/three.LAY"}};
  RecentFiles r;
  r.Load(ini);
  EXPECT_EQ(r.entries(), (Entries{"/x/one.LAY", "", "/x/three.LAY", ""}));
  r.Add("/x/new.LAY");
  r.Save(ini);
  EXPECT_EQ(ini.values["History/D1"], "/x/new.LAY");
  EXPECT_EQ(ini.values["History/D2"], "/x/one.LAY");
  EXPECT_EQ(ini.values["History/D3"], "");
  EXPECT_EQ(ini.values["History/D4"], "/x/three.LAY");
}

// A lone lead byte still equals itself but not a longer string that starts with it. The two bytes
// of an incomplete sequence count as two characters.
TEST(RecentFiles, MalformedUtf8NeitherCrashesNorMatchesWrongly) {
  EXPECT_TRUE(EqualIgnoringCase("\xC3", "\xC3"));
  EXPECT_FALSE(EqualIgnoringCase("\xC3", "\xC3\x84"));
  EXPECT_FALSE(EqualIgnoringCase("abc", "ab"));
  EXPECT_EQ(Utf8Length("\xE2\x82"), 2u);
}

}  // namespace
}  // namespace kuprova
