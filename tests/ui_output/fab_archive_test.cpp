/*
 * Tests the fabrication package output: the job description built from a package, writing the
 * package as one zip archive or as loose files in a folder, and the menu command that asks for the
 * archive and reports what happened. Each test builds a small two-sided layout and turns it into a
 * package with MakeFabricationPackage. It then checks the written output against the package's own
 * file list and contents, reading archives back through libzip. The menu command tests use a
 * Prompts object in place of the file dialog and the message box, so the answers are scripted and
 * each message is recorded as icon, caption and text.
 */
#include "fab/fab_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/document/document.h"
#include "core/document/element_ops.h"
#include "core/document/file_io.h"
#include "ui/output/fab_command.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary so the compared bytes keep their line ends; a file that can't be
// opened gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh, empty folder for each instance, removed with everything in it when the instance goes
// out of scope.
struct TempDir {
  TempDir() {
    static int serial = 0;
    // The process id keeps test processes that run side by side apart, and the static serial keeps
    // folders within one process apart: the second TempDir in process 4321 is kuprova_fab_4321_2.
    path = fs::temp_directory_path() /
           ("kuprova_fab_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    // Clears anything left over from an earlier run that got the same process id.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // Joins a relative name onto the folder, so dir / "missing/board.zip" names a path whose parent
  // folder does not exist.
  std::string operator/(const char* name) const { return (path / name).string(); }
  fs::path path;
};

// The archive's entries in their order, with their contents; empty when it cannot be read.
std::vector<std::pair<std::string, std::string>> Unzip(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> entries;
  int code = 0;
  // ZIP_CHECKCONS makes libzip check the archive's consistency on open, so a malformed archive
  // yields an empty list and the callers' size assertions fail.
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!z) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    // The buffer is sized from the entry's uncompressed size, and the read must fill it exactly.
    std::string data(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    EXPECT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
    zip_fclose(f);
    // Every entry must be deflate-compressed, not merely stored.
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
    entries.emplace_back(st.name, data);
  }
  zip_close(z);
  return entries;
}

// One pad on each copper side, with different sizes and shapes, so both copper layers carry a
// drawing.
Document TwoSided() {
  Document doc;
  doc.boardWidth = 10000;
  doc.boardHeight = 8000;
  doc.elements.push_back(NewPad({1000, -2000}, 80, 40, kCopper1, 1));
  doc.elements.push_back(NewPad({3000, -2000}, 70, 50, kCopper2, 7));
  return doc;
}

// Every file in the package is named after the base name.
FabricationPackage Package(const Document& doc, const char* base = "board") {
  return MakeFabricationPackage(doc.elements, doc.boardWidth, doc.boardHeight, base);
}

// A fixed UTC instant, so the job's creation stamp is predictable and two calls produce
// byte-identical job text.
const QDateTime kWhen(QDate(2024, 5, 17), QTime(9, 30, 0), Qt::UTC);

TEST(FabJob, ParsedBackNamesEveryFileTheBoardAndTheLayers) {
  const FabricationPackage p = Package(TwoSided());
  QJsonParseError error;
  // Parse errors are checked first so later lookups can't quietly read empty objects.
  const QJsonObject job = QJsonDocument::fromJson(FabricationJob(p, kWhen), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject header = job["Header"].toObject();
  EXPECT_EQ(header["GenerationSoftware"].toObject()["Vendor"].toString(), "Kuprova");
  EXPECT_EQ(header["GenerationSoftware"].toObject()["Version"].toString(), FabVersion());
  EXPECT_EQ(header["CreationDate"].toString(), "2024-05-17T09:30:00Z");
  const QJsonObject specs = job["GeneralSpecs"].toObject();
  // The job gives the board size as the document's size divided by 100: a width of 10000 becomes
  // 100.0 and a height of 8000 becomes 80.0.
  EXPECT_EQ(specs["Size"].toObject()["X"].toDouble(), 100.0);
  EXPECT_EQ(specs["Size"].toObject()["Y"].toDouble(), 80.0);
  EXPECT_EQ(specs["LayerNumber"].toInt(), 2);
  const QJsonArray files = job["FilesAttributes"].toArray();
  ASSERT_EQ(files.size(), static_cast<qsizetype>(p.files.size()));
  // The job lists the files in the package's order, each with the same name and file function, and
  // each with positive polarity.
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QJsonObject f = files[i].toObject();
    const FabricationFile& want = p.files[static_cast<std::size_t>(i)];
    EXPECT_EQ(f["Path"].toString().toStdString(), want.name);
    EXPECT_EQ(f["FileFunction"].toString().toStdString(), want.fileFunction);
    EXPECT_EQ(f["FilePolarity"].toString(), "Positive");
  }
  EXPECT_EQ(files[0].toObject()["FileFunction"].toString(), "Copper,L1,Top");
}

TEST(FabJob, CopperOnSideOneOnlyIsAOneLayerJob) {
  Document doc = TwoSided();
  // Dropping the copper-2 pad leaves copper on side one only, so the job counts one layer and
  // lists one copper file.
  doc.elements.pop_back();
  const QJsonObject job = QJsonDocument::fromJson(FabricationJob(Package(doc), kWhen)).object();
  EXPECT_EQ(job["GeneralSpecs"].toObject()["LayerNumber"].toInt(), 1);
  int copper = 0;
  for (const QJsonValue& f : job["FilesAttributes"].toArray())
    copper += f.toObject()["FileFunction"].toString().startsWith("Copper,") ? 1 : 0;
  EXPECT_EQ(copper, 1);
}

TEST(FabArchive, ZipHoldsEveryFileAndTheJobAndReplacesTheTargetWhole) {
  TempDir dir;
  const std::string zip = dir / "board.zip";
  // A file already sits at the target, so the test can see that it is replaced rather than
  // appended to.
  std::ofstream(zip) << "an older archive";
  const FabricationPackage p = Package(TwoSided());
  const std::vector<std::string> names = WriteFabricationZip(zip, p, kWhen);
  const auto entries = Unzip(zip);
  // The archive holds every package file in order, followed by the job as its last entry, and the
  // returned names follow the same order.
  ASSERT_EQ(entries.size(), p.files.size() + 1);
  for (std::size_t i = 0; i < p.files.size(); ++i) {
    EXPECT_EQ(entries[i].first, p.files[i].name);
    EXPECT_EQ(entries[i].second, p.files[i].contents) << p.files[i].name;
    EXPECT_EQ(names[i], p.files[i].name);
  }
  EXPECT_EQ(entries.back().first, "board.gbrjob");
  EXPECT_EQ(QByteArray::fromStdString(entries.back().second), FabricationJob(p, kWhen));
  EXPECT_EQ(names.back(), "board.gbrjob");
  EXPECT_EQ(fs::status(zip).permissions() & fs::perms::others_read, fs::perms::others_read)
      << "readable like every other file the program writes";
  std::size_t files = 0;
  // Exactly one entry in the folder shows that the write leaves no temporary file next to the
  // archive.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path)) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file left beside the archive";
}

TEST(FabArchive, FailuresNameTheTargetAndLeaveWhatWasThere) {
  TempDir dir;
  const FabricationPackage p = Package(TwoSided());
  EXPECT_THROW(
      {
        try {
          // The inner catch checks that the message names the target path, then rethrows so
          // EXPECT_THROW still sees a FileError.
          WriteFabricationZip(dir / "missing/board.zip", p, kWhen);
        } catch (const FileError& e) {
          EXPECT_NE(std::string(e.what()).find("missing/board.zip"), std::string::npos);
          throw;
        }
      },
      FileError);
  // A failed write does not create the missing parent folder.
  EXPECT_FALSE(fs::exists(dir.path / "missing"));
  // A folder where the archive should go stays as it is.
  fs::create_directories(dir.path / "taken.zip" / "inside");
  // A folder in the archive's place makes the write fail, and the folder survives with its
  // contents.
  EXPECT_THROW(WriteFabricationZip(dir / "taken.zip", p, kWhen), FileError);
  EXPECT_TRUE(fs::is_directory(dir.path / "taken.zip" / "inside"));
  // Loose files: a plain file where the folder should be.
  std::ofstream(dir / "plain") << "x";
  // Writing loose files where a plain file stands fails and leaves that file's contents alone.
  EXPECT_THROW(WriteFabricationFolder(dir / "plain", p, kWhen), FileError);
  EXPECT_EQ(ReadAll(dir.path / "plain"), "x");
}

TEST(FabArchive, LooseFilesInAFolder) {
  TempDir dir;
  const FabricationPackage p = Package(TwoSided());
  // Nested folders that don't exist yet are created, and the returned names cover every file plus
  // the job.
  const std::vector<std::string> names = WriteFabricationFolder(dir / "new/fab", p, kWhen);
  ASSERT_EQ(names.size(), p.files.size() + 1);
  for (const FabricationFile& f : p.files)
    EXPECT_EQ(ReadAll(dir.path / "new/fab" / f.name), f.contents);
  EXPECT_EQ(QByteArray::fromStdString(ReadAll(dir.path / "new/fab/board.gbrjob")),
            FabricationJob(p, kWhen));
}

// The menu command, with the file dialog and the message box played by the test.
struct Prompts {
  QStringList files;     // answers to the file dialog, in turn
  QStringList proposed;  // what it showed when it came up
  QStringList messages;  // "icon|caption|text"
  // The returned prompts capture this object, so answers are used up and records kept across
  // several commands.
  OutputPrompts Get() {
    OutputPrompts p;
    // Any option dialog counts as cancelled.
    p.execDialog = [](QDialog&) { return false; };
    p.runFileDialog = [this](QFileDialog& d) {
      // Records only the file name the dialog had preselected, such as board.zip.
      proposed << QFileInfo(d.selectedFiles().value(0)).fileName();
      // An empty string answers the dialog as cancelled.
      return files.isEmpty() ? QString() : files.takeFirst();
    };
    p.message = [this](QWidget*, QMessageBox::Icon icon, const QString& caption,
                       const QString& text) {
      messages << QString::number(icon) + "|" + caption + "|" + text;
    };
    return p;
  }
};

TEST(FabCommand, AsksForTheArchiveAndListsWhatItWrote) {
  QWidget main;
  TempDir dir;
  Prompts s;
  s.files = {QString::fromStdString(dir / "out.zip")};
  // The proposed name comes from the layout path with its folder dropped and its extension
  // replaced: /somewhere/board.LAY becomes board.zip.
  FabPaketClick(&main, TwoSided(), "/somewhere/board.LAY", s.Get());
  EXPECT_EQ(s.proposed, QStringList{"board.zip"});
  ASSERT_EQ(s.messages.size(), 1);
  // The success message names the archive and then lists the eight layer and drill files and the
  // job, in the order they are stored.
  EXPECT_EQ(s.messages[0],
            QString::number(QMessageBox::Information) +
                "|Пакет для изготовления|Записан архив out.zip:\n\nboard.GTL\nboard.GBL\n"
                "board.GTO\nboard.GBO\nboard.GTS\nboard.GBS\nboard.GKO\nboard.DRL\nboard.gbrjob");
  // Eight files plus the job.
  EXPECT_EQ(Unzip(dir / "out.zip").size(), 9u);
}

TEST(FabCommand, UntitledLayoutEmptySideCancelAndFailure) {
  QWidget main;
  TempDir dir;
  Document one = TwoSided();
  one.elements.pop_back();
  Prompts s;
  // Cancelled: nothing written, nothing said.
  FabPaketClick(&main, one, QString(), s.Get());
  EXPECT_EQ(s.proposed, QStringList{"LAYOUT.zip"});
  EXPECT_TRUE(s.messages.isEmpty());
  EXPECT_TRUE(fs::is_empty(dir.path));

  // A layout without a name yet: the files are named after the archive; the bare side is told.
  s.files = {QString::fromStdString(dir / "panel.zip")};
  // This time the answer is panel.zip, and its base name becomes the base name of every file
  // inside.
  FabPaketClick(&main, one, QString(), s.Get());
  ASSERT_EQ(s.messages.size(), 1);
  // The empty copper side turns the report into a warning whose last sentence is the note about
  // that side.
  EXPECT_TRUE(s.messages[0].startsWith(QString::number(QMessageBox::Warning)));
  EXPECT_TRUE(s.messages[0].contains("\npanel.GTL\n"));
  EXPECT_TRUE(s.messages[0].endsWith("Медь стороны 2 пуста: её файл записан без рисунка."));
  const auto entries = Unzip(dir / "panel.zip");
  ASSERT_EQ(entries.size(), 9u);
  EXPECT_EQ(entries[0].first, "panel.GTL");

  // The archive cannot be written: said so with the reason, the earlier archive untouched.
  const std::string before = ReadAll(dir.path / "panel.zip");
  s.files = {QString::fromStdString(dir / "no/such.zip")};
  // A missing folder makes the write fail, giving a critical message that holds the path.
  FabPaketClick(&main, TwoSided(), "board.LAY", s.Get());
  ASSERT_EQ(s.messages.size(), 2);
  EXPECT_TRUE(s.messages[1].startsWith(QString::number(QMessageBox::Critical) +
                                       "|Пакет для изготовления|Пакет не записан."));
  EXPECT_TRUE(s.messages[1].contains("no/such.zip"));
  // The earlier archive stays byte for byte as it was.
  EXPECT_EQ(ReadAll(dir.path / "panel.zip"), before);
  // The save dialog is made once per parent and the same object comes back on later calls; it
  // defaults to the zip suffix and asks before overwriting.
  EXPECT_EQ(SaveFabDialog(&main), SaveFabDialog(&main));
  EXPECT_EQ(SaveFabDialog(&main)->defaultSuffix(), "zip");
  EXPECT_EQ(SaveFabDialog(&main)->windowTitle(), "Пакет для изготовления");
  EXPECT_FALSE(SaveFabDialog(&main)->testOption(QFileDialog::DontConfirmOverwrite));
}

}  // namespace
}  // namespace kuprova
