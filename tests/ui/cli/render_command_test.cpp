// kuprova-cli render, run as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/document/element_ops.h"
#include "core/document/layout_file.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

int RunRender(const std::string& arguments) {
  const std::string command = std::string(KUPROVA_CLI) + " render " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RenderCommand : public testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("kuprova_render_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
};

TEST_F(RenderCommand, ImageIsTheDrawingArea) {
  Document doc;
  doc.boardWidth = 2000;
  doc.boardHeight = 1000;
  doc.elements.push_back(NewPad({500, -500}, 200, 50, 1, 3));   // side 1 copper
  doc.elements.push_back(NewPad({1500, -500}, 200, 50, 3, 3));  // side 2 copper
  WriteLayout(Path("b.LAY"), doc);

  ASSERT_EQ(RunRender(Path("b.LAY") + " " + Path("a.png")), 0);
  QImage a(QString::fromStdString(Path("a.png")));
  ASSERT_EQ(a.size(), QSize(201, 101));  // Round(0.1 * 2000 + 1) x Round(0.1 * 1000 + 1)
  EXPECT_EQ(a.pixel(50, 35) | 0xff000000, qRgb(0, 0, 0));
  EXPECT_EQ(a.pixel(50, 50) | 0xff000000, qRgb(255, 255, 255));   // hole
  EXPECT_EQ(a.pixel(150, 35) | 0xff000000, qRgb(128, 128, 128));  // other side dimmed
  EXPECT_EQ(a.pixel(100, 80) | 0xff000000, qRgb(255, 255, 128));
  EXPECT_EQ(a.pixel(200, 50) | 0xff000000, qRgb(0, 0, 0));       // frame
  EXPECT_EQ(a.pixel(25, 50) | 0xff000000, qRgb(192, 192, 192));  // grid at 2.54 mm

  ASSERT_EQ(RunRender(Path("b.LAY") + " " + Path("c.png") + " --zoom 20 --active-layer 3 --show 3"),
            0);
  QImage c(QString::fromStdString(Path("c.png")));
  ASSERT_EQ(c.size(), QSize(401, 201));
  EXPECT_EQ(c.pixel(100, 70) | 0xff000000, qRgb(255, 255, 128));  // layer 1 hidden
  EXPECT_EQ(c.pixel(300, 70) | 0xff000000, qRgb(0, 0, 0));
}

TEST_F(RenderCommand, ExitCodes) {
  Document doc;
  WriteLayout(Path("d.LAY"), doc);
  EXPECT_EQ(RunRender(Path("d.LAY")), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --zoom 0"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --zoom 101"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --active-layer 5"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --show 1,7"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --bogus"), 2);
  EXPECT_EQ(RunRender(Path("missing.LAY") + " " + Path("x.png")), 1);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + (dir / "no" / "x.png").string()), 1);

  // A damaged board size must not make the command allocate gigabytes.
  doc.boardWidth = 2000000000;
  doc.boardHeight = 2000000000;
  WriteLayout(Path("huge.LAY"), doc);
  EXPECT_EQ(RunRender(Path("huge.LAY") + " " + Path("x.png") + " --zoom 100"), 1);
  doc.boardWidth = -5000;
  WriteLayout(Path("negative.LAY"), doc);
  EXPECT_EQ(RunRender(Path("negative.LAY") + " " + Path("x.png")), 1);
  EXPECT_FALSE(fs::exists(Path("x.png")));
}

}  // namespace
}  // namespace kuprova
