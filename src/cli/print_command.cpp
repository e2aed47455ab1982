// print: the page the print dialog would print with the given settings, as a PDF at 1200 dpi.
#include <QPageLayout>
#include <QPageSize>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/headless_gui.h"
#include "core/document/file_io.h"
#include "core/document/layout_file.h"
#include "core/output/print_setup.h"
#include "core/view/geometry.h"
#include "ui/canvas/print_page.h"

namespace kuprova::cli {

namespace {

// Always returns at least one item. Empty text gives one empty string, and "a,,b" gives an empty
// middle item, which the callers' parsers then reject.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// With chars_format::fixed, from_chars accepts no exponent, no leading '+' and no blanks. The
// number must use the whole text and be finite, then lie in [lo, hi], and each of the two failures
// has its own message.
double ParseReal(const std::string& option, const std::string& text, double lo, double hi,
                 const char* what) {
  double v = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || end != last || !std::isfinite(v))
    throw UsageError(option + " expects " + what + ", not '" + text + "'");
  if (v < lo || v > hi) {
    char range[64];
    std::snprintf(range, sizeof range, " from %g to %g", lo, hi);
    throw UsageError(option + " must lie" + range + ", not " + text);
  }
  return v;
}

// Decimal only: "+3" and " 3" fail, since from_chars accepts neither a plus sign nor blanks.
int ParseInt(const std::string& option, const std::string& text, int lo, int hi) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
    throw UsageError(option + " expects whole numbers from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not '" + text + "'");
  return v;
}

// The text must be '#' followed by exactly six hex digits, so the value fits in 24 bits. value >>
// 16 is red, so "#ff8000" gives 255, 128, 0.
Colour ParseColour(const std::string& text) {
  unsigned value = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value, 16);
  if (text.size() != 7 || text[0] != '#' || ec != std::errc() || end != last)
    throw UsageError("--colour expects colours as #rrggbb, not '" + text + "'");
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

// Compares case-insensitively with Qt's page size keys and skips Custom, so "a4" finds A4. The
// first match is returned.
QPageSize ParsePage(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const auto pageId = static_cast<QPageSize::PageSizeId>(id);
    if (pageId == QPageSize::Custom) continue;
    if (QPageSize::key(pageId).compare(wanted, Qt::CaseInsensitive) == 0) return QPageSize(pageId);
  }
  throw UsageError("--page expects a paper size such as A4, A3 or Letter, not '" + name + "'");
}

}  // namespace

// Options may come in any order, and a repeated option overwrites the earlier one. Plain arguments
// collect in order: the layout first, then the PDF. Scale and offset are held aside and converted
// only after the loop.
int Print(const Args& args) {
  std::vector<std::string> files;
  PrintSettings p;
  std::string page = "A4";
  double scalePercent = 100;
  bool haveOffset = false;
  double offsetX = 0, offsetY = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--mirror") {
      p.mirror = true;
    } else if (a == "--crosses") {
      p.crosses = true;
    } else if (a == "--frame") {
      p.frame = true;
    } else if (a == "--negative") {
      p.negative = true;
    } else if (a == "--side" || a == "--layers" || a == "--scale" || a == "--correction" ||
               a == "--tiles" || a == "--gap" || a == "--offset" || a == "--page" ||
               a == "--colour") {
      // Every option in this branch consumes the following argument as its value.
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--side") {
        p.side = ParseInt(a, v, 1, 2);
      } else if (a == "--layers") {
        // --layers replaces the default layer choice entirely, so only the layers it names are
        // printed.
        p.copper = p.componentPrint = p.solderStop = p.drillPlan = false;
        for (const std::string& layer : Split(v, ',')) {
          if (layer == "copper")
            p.copper = true;
          else if (layer == "print")
            p.componentPrint = true;
          else if (layer == "mask")
            p.solderStop = true;
          else if (layer == "drill")
            p.drillPlan = true;
          else
            throw UsageError("--layers expects copper, print, mask and drill, not '" + layer + "'");
        }
      } else if (a == "--scale") {
        std::string number = v;
        // A trailing percent sign is allowed, so "50%" and "50" mean the same.
        if (!number.empty() && number.back() == '%') number.pop_back();
        scalePercent = ParseReal(a, number, 10, 1000, "a percentage");
      } else if (a == "--correction") {
        const std::vector<std::string> f = Split(v, ',');
        if (f.size() != 2) throw UsageError("--correction expects HC,VC, not '" + v + "'");
        // Each factor is parsed on its own, but the range is checked for both together by
        // CorrectionInRange.
        p.hc = ParseCorrection(f[0]);
        p.vc = ParseCorrection(f[1]);
        if (!CorrectionInRange(p.hc, p.vc))
          throw UsageError(
              "--correction: the correction factors must lie between 0.8 and 1.2, "
              "not '" +
              v + "'");
      } else if (a == "--tiles") {
        // Split on a lower-case 'x': "2x3" gives 2 across and 3 down, while "2X3" fails because it
        // has only one field.
        const std::vector<std::string> f = Split(v, 'x');
        if (f.size() != 2) throw UsageError("--tiles expects ACROSSxDOWN, not '" + v + "'");
        p.tilesAcross = ParseInt(a, f[0], 1, 20);
        p.tilesDown = ParseInt(a, f[1], 1, 20);
      } else if (a == "--gap") {
        p.gapMm = ParseReal(a, v, 0, 50, "millimetres");
      } else if (a == "--offset") {
        const std::vector<std::string> f = Split(v, ',');
        if (f.size() != 2) throw UsageError("--offset expects X,Y in millimetres, not '" + v + "'");
        offsetX = ParseReal(a, f[0], -1000, 1000, "millimetres");
        offsetY = ParseReal(a, f[1], -1000, 1000, "millimetres");
        haveOffset = true;
      } else if (a == "--page") {
        page = v;
      } else {
        // The remaining case is --colour: a list of LAYER=#rrggbb items, each applied as soon as
        // it is parsed, so an error part way through leaves earlier colours set.
        for (const std::string& item : Split(v, ',')) {
          const std::size_t eq = item.find('=');
          const std::string key = item.substr(0, eq);
          if (eq == std::string::npos)
            throw UsageError("--colour expects LAYER=#rrggbb, not '" + item + "'");
          const Colour c = ParseColour(item.substr(eq + 1));
          if (key == "copper")
            p.copperColour = c;
          else if (key == "print")
            p.printColour = c;
          else if (key == "mask")
            p.maskColour = c;
          else if (key == "drill")
            p.drillColour = c;
          else
            throw UsageError("--colour expects copper, print, mask or drill, not '" + key + "'");
        }
      }
    } else if (!a.empty() && a[0] == '-') {
      // Any other argument beginning with '-', including "-" alone, is refused here rather than
      // taken as a file name.
      throw UsageError("unknown option '" + a + "'");
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) throw UsageError("expects an input layout and an output PDF file");
  // p.s is the inverse of the percentage: 200 gives 0.5 and 50 gives 2.0. Exactly 100 is set to
  // 1.0 directly.
  p.s = scalePercent == 100 ? 1.0 : 100.0 / scalePercent;
  // The offset is applied through SetOffsetMm only when --offset was given; otherwise p keeps its
  // own offset.
  if (haveOffset) SetOffsetMm(p, offsetX, offsetY);

  // The page name is checked and the layout read before the headless GUI starts, so bad input
  // fails first.
  const QPageSize pageSize = ParsePage(page);
  Document doc;
  ReadLayout(files[0], doc);

  const auto app = StartHeadlessGui();

  // The board's width and height are narrowed to int for the print job.
  const PrintJob job{&doc.elements, static_cast<int>(doc.boardWidth),
                     static_cast<int>(doc.boardHeight)};
  // The page is portrait with zero margins, and the input file name is passed along with the job.
  const QByteArray pdf =
      PrintPdf(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
               QString::fromStdString(files[0]), job, p);
  if (pdf.isEmpty()) throw FileError(files[1], "cannot make the PDF page");
  // The output file is opened only once the whole PDF exists in memory. Commit is the last step.
  AtomicFile out(files[1]);
  out.Write(pdf.constData(), static_cast<std::size_t>(pdf.size()));
  out.Commit();
  return 0;
}

}  // namespace kuprova::cli
