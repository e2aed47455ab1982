// kuprova-cli render, run as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/document/element_ops.h"
#include "core/document/layout_file.h"
#include "core/view/layout_painter.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

// std::system returns a wait status, so WIFEXITED and WEXITSTATUS extract the exit code. A process
// killed by a signal gives -1, which matches none of the expected 0, 1 or 2.
int RunRender(const std::string& arguments) {
  const std::string command = std::string(KUPROVA_CLI) + " render " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RenderCommand : public testing::Test {
 protected:
  // The process id keeps concurrent runs in separate directories. TearDown removes the directory
  // with every file written into it.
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
  // Pixel (50, 35) lies on the side 1 pad's body above its hole at (500 * 0.1, 500 * 0.1) = (50,
  // 50).
  EXPECT_EQ(a.pixel(50, 35) | 0xff000000, qRgb(0, 0, 0));
  EXPECT_EQ(a.pixel(50, 50) | 0xff000000, qRgb(255, 255, 255));   // hole
  EXPECT_EQ(a.pixel(150, 35) | 0xff000000, qRgb(128, 128, 128));  // other side dimmed
  EXPECT_EQ(a.pixel(100, 80) | 0xff000000, qRgb(255, 255, 128));
  EXPECT_EQ(a.pixel(200, 50) | 0xff000000, qRgb(0, 0, 0));       // frame
  EXPECT_EQ(a.pixel(25, 50) | 0xff000000, qRgb(192, 192, 192));  // grid at 2.54 mm

  // --zoom 20 gives 0.2 pixel per unit, so the image is 0.2 * 2000 + 1 = 401 by 0.2 * 1000 + 1 =
  // 201 pixels.
  ASSERT_EQ(RunRender(Path("b.LAY") + " " + Path("c.png") + " --zoom 20 --active-layer 3 --show 3"),
            0);
  QImage c(QString::fromStdString(Path("c.png")));
  ASSERT_EQ(c.size(), QSize(401, 201));
  EXPECT_EQ(c.pixel(100, 70) | 0xff000000, qRgb(255, 255, 128));  // layer 1 hidden
  // The side 2 pad is centred at (1500 * 0.2, 500 * 0.2) = (300, 100). On the active layer it is
  // drawn black, not dimmed grey.
  EXPECT_EQ(c.pixel(300, 70) | 0xff000000, qRgb(0, 0, 0));
}

// The image is painted in strips of about 8 MiB; where they meet, the pixels must be those of one
// image painted at once. 2001 pixels wide gives strips of 1048 rows.
TEST_F(RenderCommand, StripsGiveThePixelsOfOneImage) {
  Document doc;
  doc.boardWidth = 20000;
  doc.boardHeight = 30000;
  Element track = NewTrack(200, 1);
  for (Vertex v : {Vertex{1000, -9000}, Vertex{15000, -12000}, Vertex{15000, -21500}})
    AppendVertex(track, v);
  Element area = NewArea(50, 3);
  for (Vertex v : {Vertex{2000, -20000}, Vertex{9000, -20900}, Vertex{4000, -22000}})
    AppendVertex(area, v);
  // The items sit where the strips meet, at rows 1048 and 2096. The pad at y = -10480 has its
  // centre on row 1048, and the ring at -20960 has its centre on row 2096. The track and the area
  // cross these rows, and the last pad sits at row 2999 near the bottom edge.
  doc.elements = {track, area, NewPad({5000, -10480}, 150, 40, 1, 2),
                  NewRing({12000, -20960}, 300, 200, 2, 1), NewPad({19000, -29990}, 150, 40, 3, 5)};
  WriteLayout(Path("tall.LAY"), doc);
  ASSERT_EQ(RunRender(Path("tall.LAY") + " " + Path("tall.png")), 0);
  const QImage got =
      QImage(QString::fromStdString(Path("tall.png"))).convertToFormat(QImage::Format_RGB32);
  // 0.1 * 20000 + 1 = 2001 by 0.1 * 30000 + 1 = 3001.
  ASSERT_EQ(got.size(), QSize(2001, 3001));

  // The reference is painted in one pass with the same transform and default layer view. The white
  // fill shows only where PaintLayout leaves pixels untouched.
  QImage want(2001, 3001, QImage::Format_RGB32);
  want.fill(Qt::white);
  {
    QPainter painter(&want);
    painter.setTransform(QtCanvas::BoardTransform(0.1));
    QtCanvas canvas(painter);
    PaintLayout(canvas, doc, LayerView{}, 0.1, kNoClip);
  }
  int differing = 0;
  // Every differing pixel is counted, so the test demands exact equality.
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) differing += got.pixel(x, y) != want.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// Every board the editor allows renders at every zoom it offers: 300 x 300 mm at zoom 60 is
// 18001 pixels square, written strip by strip.
TEST_F(RenderCommand, TheLargestBoardRendersAtCloseZoom) {
  Document doc;
  doc.boardWidth = doc.boardHeight = 30000;
  doc.elements = {NewPad({15000, -15000}, 500, 100, 1, 1)};
  WriteLayout(Path("big.LAY"), doc);
  ASSERT_EQ(RunRender(Path("big.LAY") + " " + Path("big.png") + " --zoom 60"), 0);
  // The PNG signature is 8 bytes, followed by the IHDR chunk's length and type. Width and height
  // are stored big-endian at bytes 16 and 20. Reading them from the header avoids decoding 18001 *
  // 18001 pixels, about 1.3 GB at 4 bytes each.
  std::ifstream in(Path("big.png"), std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  auto u32 = [&](int at) {
    return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
  };
  EXPECT_EQ(u32(16), 18001);
  EXPECT_EQ(u32(20), 18001);
  // QImageReader::size reads only the header, not the pixels.
  QImageReader reader(QString::fromStdString(Path("big.png")));
  EXPECT_EQ(reader.size(), QSize(18001, 18001));
}

TEST_F(RenderCommand, ExitCodes) {
  Document doc;
  WriteLayout(Path("d.LAY"), doc);
  // Missing output path: a usage error, code 2, as are the bad options below.
  EXPECT_EQ(RunRender(Path("d.LAY")), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --zoom 0"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --zoom 101"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --active-layer 5"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --show 1,7"), 2);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + Path("x.png") + " --bogus"), 2);
  // Input or output that cannot be opened gives code 1, kept apart from usage errors.
  EXPECT_EQ(RunRender(Path("missing.LAY") + " " + Path("x.png")), 1);
  EXPECT_EQ(RunRender(Path("d.LAY") + " " + (dir / "no" / "x.png").string()), 1);

  // A damaged board size must not make the command allocate gigabytes.
  doc.boardWidth = 2000000000;
  doc.boardHeight = 2000000000;
  WriteLayout(Path("huge.LAY"), doc);
  // At zoom 100, one pixel per unit, this asks for an image about 2e9 pixels square. The command
  // must refuse it with 1.
  EXPECT_EQ(RunRender(Path("huge.LAY") + " " + Path("x.png") + " --zoom 100"), 1);
  doc.boardWidth = -5000;
  WriteLayout(Path("negative.LAY"), doc);
  EXPECT_EQ(RunRender(Path("negative.LAY") + " " + Path("x.png")), 1);
  // None of the failed runs left an output file behind.
  EXPECT_FALSE(fs::exists(Path("x.png")));
}

}  // namespace
}  // namespace kuprova
