// kuprova-cli print, run as a process; the scale of the page measured on the rasterised PDF.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/document/element_ops.h"
#include "core/document/layout_file.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

constexpr double kDpi = 600;
constexpr double kMmPerPixel = 25.4 / kDpi;

int RunShell(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PrintCommand : public testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("kuprova_print_" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir);
    // A 100 x 80 mm board with one pad, so that the layer pass has something to draw.
    Document doc;
    doc.boardWidth = 10000;
    doc.boardHeight = 8000;
    doc.elements.push_back(NewPad({5000, -4000}, 300, 100, 1, 3));
    WriteLayout(Path("board.LAY"), doc);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }

  int Print(const std::string& options) {
    return RunShell(std::string(KUPROVA_CLI) + " print " + Path("board.LAY") + " " +
                    Path("out.pdf") + " " + options);
  }
  // The page rasterised at 600 dpi in grey.
  QImage Page() {
    fs::remove(Path("page.pgm"));
    const std::string command =
        "pdftoppm -r 600 -gray -singlefile " + Path("out.pdf") + " " + (dir / "page").string();
    if (RunShell(command) != 0) return {};
    // A whole A3 page at 600 dpi is more than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    return QImage(QString::fromStdString(Path("page.pgm")));
  }
};

// Centres (in mm from the page's edge, sub-pixel from the grey levels) of the dark lines that
// cross row y, or column x when `vertical` is set.
std::vector<double> LinesAcross(const QImage& page, int at, bool vertical) {
  std::vector<double> centres;
  const int n = vertical ? page.height() : page.width();
  double sum = 0, moment = 0;
  for (int i = 0; i <= n; ++i) {
    const int grey = i < n ? qGray(vertical ? page.pixel(at, i) : page.pixel(i, at)) : 255;
    const double dark = 255 - grey;
    if (dark > 8) {
      sum += dark;
      moment += dark * (i + 0.5);
    } else if (sum > 0) {
      centres.push_back(moment / sum * kMmPerPixel);
      sum = moment = 0;
    }
  }
  return centres;
}

struct Frame {
  double left = 0, right = 0, top = 0, bottom = 0;
};

// The frame's four lines measured through its middle; the pad in the middle is avoided by
// measuring a quarter of the way in.
testing::AssertionResult MeasureFrame(const QImage& page, double quarterX, double quarterY,
                                      Frame& f) {
  if (page.isNull()) return testing::AssertionFailure() << "no page";
  const std::vector<double> across = LinesAcross(page, qRound(quarterY / kMmPerPixel), false);
  const std::vector<double> down = LinesAcross(page, qRound(quarterX / kMmPerPixel), true);
  if (across.size() != 2 || down.size() != 2)
    return testing::AssertionFailure()
           << across.size() << " lines across, " << down.size() << " lines down";
  f = {across[0], across[1], down[0], down[1]};
  return testing::AssertionSuccess();
}

TEST_F(PrintCommand, FrameMeasuresTrueOnThePage) {
  struct Case {
    const char* options;
    double left, top, width, height;
  };
  const Case cases[] = {
      {"--frame --offset 20,20", 20, 20, 100, 80},
      {"--frame --offset 20,20 --correction 1.1,0.9", 20 * 1.1, 20 * 0.9, 110, 72},
      {"--frame --offset 3,5 --scale 200", 3, 5, 200, 160},
      {"--frame --offset 20,20 --scale 50", 20, 20, 50, 40},
      // Mirrored: the board's left edge at the middle of the page, the board to its left.
      {"--frame --mirror --offset 0,20", 105 - 100, 20, 100, 80},
      {"--frame --mirror --offset 10,20", 115 - 100, 20, 100, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    ASSERT_EQ(Print(c.options), 0);
    const QImage page = Page();
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not read the PDF";
    EXPECT_NEAR(page.width() * kMmPerPixel, 210, 0.1);
    Frame f;
    ASSERT_TRUE(MeasureFrame(page, c.left + c.width / 4, c.top + c.height / 4, f));
    EXPECT_NEAR(f.right - f.left, c.width, 0.05);
    EXPECT_NEAR(f.bottom - f.top, c.height, 0.05);
    EXPECT_NEAR(f.left, c.left, 0.1);
    EXPECT_NEAR(f.top, c.top, 0.1);
  }
}

TEST_F(PrintCommand, TilesCrossesAndPaper) {
  ASSERT_EQ(Print("--frame --tiles 2x2 --gap 5 --offset 2,2 --page A3"), 0);
  const QImage page = Page();
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width() * kMmPerPixel, 297, 0.1);
  // Two frames across: 2..102 and 107..207 mm.
  const std::vector<double> across = LinesAcross(page, qRound(22 / kMmPerPixel), false);
  ASSERT_EQ(across.size(), 4u);
  EXPECT_NEAR(across[2], 107, 0.1);
  EXPECT_NEAR(across[3], 207, 0.1);
  const std::vector<double> down = LinesAcross(page, qRound(30 / kMmPerPixel), true);
  ASSERT_EQ(down.size(), 4u);
  EXPECT_NEAR(down[2], 87, 0.1);

  // Only the copper pass: the pad is black, 6 mm square, with its 2 mm hole white.
  ASSERT_EQ(Print("--offset 10,10"), 0);
  const QImage copper = Page();
  auto grey = [&](double xMm, double yMm) {
    return qGray(copper.pixel(qRound(xMm / kMmPerPixel), qRound(yMm / kMmPerPixel)));
  };
  EXPECT_LT(grey(10 + 50 + 2, 10 + 40), 50);
  EXPECT_GT(grey(10 + 50, 10 + 40), 200);
  EXPECT_GT(grey(10 + 50 + 4, 10 + 40), 200);
  // Negative: the board dark, the pad white, its hole dark.
  ASSERT_EQ(Print("--offset 10,10 --negative --colour copper=#000000"), 0);
  const QImage negative = Page();
  auto ngrey = [&](double xMm, double yMm) {
    return qGray(negative.pixel(qRound(xMm / kMmPerPixel), qRound(yMm / kMmPerPixel)));
  };
  EXPECT_LT(ngrey(10 + 20, 10 + 20), 50);
  EXPECT_GT(ngrey(10 + 50 + 2, 10 + 40), 200);
  EXPECT_LT(ngrey(10 + 50, 10 + 40), 50);
  EXPECT_GT(ngrey(5, 5), 200);  // outside the board the paper stays white
}

TEST_F(PrintCommand, ExitCodesAndRefusals) {
  const std::string out = Path("x.pdf");
  auto print = [&](const std::string& args) {
    return RunShell(std::string(KUPROVA_CLI) + " print " + args);
  };
  const std::string in = Path("board.LAY") + " " + out;
  {
    QFile keep(QString::fromStdString(out));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("keep");
  }
  EXPECT_EQ(print(in + " --correction 1.3,1"), 2);
  EXPECT_EQ(print(in + " --correction 1,1,1"), 2);
  EXPECT_EQ(print(in + " --correction '1;1'"), 2);
  EXPECT_EQ(print(in + " --correction 0.79,1"), 2);
  EXPECT_EQ(print(in + " --scale 9"), 2);
  EXPECT_EQ(print(in + " --scale 1001"), 2);
  EXPECT_EQ(print(in + " --tiles 21x1"), 2);
  EXPECT_EQ(print(in + " --tiles 2"), 2);
  EXPECT_EQ(print(in + " --gap 51"), 2);
  EXPECT_EQ(print(in + " --side 3"), 2);
  EXPECT_EQ(print(in + " --layers copper,glue"), 2);
  EXPECT_EQ(print(in + " --page Q9"), 2);
  EXPECT_EQ(print(in + " --colour copper=red"), 2);
  EXPECT_EQ(print(in + " --bogus"), 2);
  EXPECT_EQ(print(Path("board.LAY")), 2);
  EXPECT_EQ(print(Path("missing.LAY") + " " + out), 1);
  {
    // No failure touched the file that was there.
    QFile keep(QString::fromStdString(out));
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "keep");
  }
  EXPECT_EQ(print(Path("board.LAY") + " " + (dir / "no" / "x.pdf").string()), 1);
  EXPECT_EQ(print(in + " --correction 1.2,0.8 --scale 1000 --tiles 20x20 --gap 50 --side 2 "
                       "--layers copper,print,mask,drill --page Letter --colour drill=#00ff00"),
            0);
  QFile f(QString::fromStdString(out));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

}  // namespace
}  // namespace kuprova
