// The backup a save keeps of the file it replaces, and what a failed save leaves behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/document/layout_file.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Document WithPads(int n) {
  Document doc;
  for (int i = 0; i < n; ++i)
    doc.elements.push_back(NewPad({static_cast<std::int16_t>(100 * i), -100}, 50, 20, kCopper1, 1));
  return doc;
}

// Every write beyond `bytes` fails, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old_;
    tiny.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  struct rlimit old_ {};
  void (*handler_)(int) = nullptr;
};

class Backup : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kuprova-backup-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  int FilesInDir() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += e.is_regular_file();
    return n;
  }
  fs::path dir_;
};

TEST_F(Backup, EachSaveKeepsThePreviousBytes) {
  const fs::path target = dir_ / "board.LAY";
  const fs::path backup = dir_ / "board.LAY~";
  Document doc = WithPads(1);
  WriteLayout(target.string(), doc, true);
  EXPECT_FALSE(fs::exists(backup));  // nothing to keep yet
  const auto first = Slurp(target);

  doc.elements.push_back(NewPad({7, -7}, 50, 20, kCopper1, 1));
  WriteLayout(target.string(), doc, true);
  EXPECT_EQ(Slurp(backup), first);
  const auto second = Slurp(target);
  EXPECT_NE(second, first);

  doc.elements.pop_back();
  WriteLayout(target.string(), doc, true);
  EXPECT_EQ(Slurp(backup), second);
  EXPECT_EQ(Slurp(target), first);
  // The setting off: the backup stays as the last backing-up save left it.
  doc.elements.clear();
  WriteLayout(target.string(), doc, false);
  EXPECT_EQ(Slurp(backup), second);
  EXPECT_EQ(FilesInDir(), 2);
}

TEST_F(Backup, AFailedSaveKeepsFileAndBackupUntouched) {
  // The new layout cut short (a small limit), and the backup cut short while the new bytes fit
  // (an old file larger than the limit, a new one smaller).
  struct Case {
    const char* name;
    int oldPads, newPads;
    rlim_t limit;
  };
  for (const Case c : {Case{"new file", 3, 20, 400}, Case{"backup", 20, 1, 400}}) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir_ / (std::string(c.name) + ".LAY");
    const fs::path backup = target.string() + "~";
    Document doc = WithPads(c.oldPads / 2);
    WriteLayout(target.string(), doc, true);
    doc = WithPads(c.oldPads);
    WriteLayout(target.string(), doc, true);
    const auto oldBytes = Slurp(target), oldBackup = Slurp(backup);
    ASSERT_FALSE(oldBackup.empty());

    Document next = WithPads(c.newPads);
    next.changed = true;
    {
      FileSizeLimit limit(c.limit);
      EXPECT_THROW(WriteLayout(target.string(), next, true), FileError);
    }
    EXPECT_TRUE(next.changed);
    EXPECT_EQ(Slurp(target), oldBytes);
    EXPECT_EQ(Slurp(backup), oldBackup);
  }
  EXPECT_EQ(FilesInDir(), 4);  // no temporary files left behind
}

TEST_F(Backup, ABackupThatCannotBeWrittenFailsTheSaveNamingIt) {
  const fs::path target = dir_ / "x.LAY";
  Document doc = WithPads(2);
  WriteLayout(target.string(), doc, true);
  const auto before = Slurp(target);
  fs::create_directory(dir_ / "x.LAY~");
  doc.elements.pop_back();
  try {
    WriteLayout(target.string(), doc, true);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), (dir_ / "x.LAY~").string());
  }
  EXPECT_EQ(Slurp(target), before);
}

}  // namespace
}  // namespace kuprova
