/*
 * Builds one photoplot file in memory and writes it out in a single pass at the end. Open creates
 * the output and calls Start, which resets the aperture table, the header and the body; the
 * drawing calls then append commands to the body and add deduplicated apertures to the table.
 * Close, and Contents without any file, prepend the header and the aperture table, which are only
 * complete once all drawing is done. Close needs an Open that returned true and works only once.
 */
#include "core/output/gerber_file.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "core/document/file_io.h"
#include "core/view/geometry.h"

namespace kuprova {

namespace {

constexpr char kEol[] = "\r\n";

void AppendInt(std::string& s, int v) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, r.ptr);
}

std::int16_t To16(int v) {
  return static_cast<std::int16_t>(v);
}

}  // namespace

// Works in 64 bits so that negating the most negative int cannot overflow. For example, 15 gives
// "0.15", -5 gives "-0.05" and 1234 gives "12.34".
std::string FormatMm2(int hundredths) {
  std::string s;
  long long v = hundredths;
  if (v < 0) {
    s += '-';
    v = -v;
  }
  AppendInt(s, static_cast<int>(v / 100));
  s += '.';
  s += static_cast<char>('0' + v % 100 / 10);
  s += static_cast<char>('0' + v % 10);
  return s;
}

struct TGerberFile::Output {
  explicit Output(const std::string& path) : file(path) {}
  AtomicFile file;
};

TGerberFile::TGerberFile() = default;
TGerberFile::~TGerberFile() = default;

// output_ is set only after both the file and Start have succeeded, so after a failed Open a later
// Close throws kNotOpened.
bool TGerberFile::Open(const std::string& layerName) {
  openError_.clear();
  output_.reset();
  try {
    auto output = std::make_unique<Output>(Path);
    Start(layerName);
    output_ = std::move(output);
  } catch (const FileError& e) {
    openError_ = e.problem();
    return false;
  }
  return true;
}

void TGerberFile::Start(const std::string& layerName) {
  // D codes below 10 are reserved for operations in Gerber, so aperture numbers start at D10.
  nextNumber_ = 10;
  apertures_.clear();
  body_.clear();
  inRegion_ = false;
  // Format 3.2 in millimetres means that the coordinates in 0.01 mm can be written as plain
  // integers without a decimal point.
  header_ = {"%FSLAX32Y32*%", "%MOMM*%", "%LN" + layerName + "*%", "G71*", "G1*"};
  Line("%LPD*%");
}

void TGerberFile::Line(const char* text) {
  body_ += text;
  body_ += kEol;
}

// The search ignores the number, so a repeated shape reuses its D code. For example, pen 20, pen
// 20 and then a circle give D10, D10 and D11.
int TGerberFile::SelectAperture(const TBlende& wanted) {
  for (const TBlende& b : apertures_) {
    if (b.kind == wanted.kind && b.size1 == wanted.size1 && b.size2 == wanted.size2 &&
        b.size3 == wanted.size3 && b.size4 == wanted.size4)
      return b.number;
  }
  TBlende b = wanted;
  b.number = nextNumber_++;
  apertures_.push_back(b);
  return b.number;
}

void TGerberFile::WriteSelect(int number) {
  body_ += "G54D";
  AppendInt(body_, number);
  body_ += '*';
  body_ += kEol;
}

// This always writes a select, even when the pen is unchanged. penwidth_ is kept so that the
// octagon and the rounded rectangle can restore the pen.
void TGerberFile::SetPenwidth(int width) {
  TBlende b;
  b.kind = TBlende::kDraw;
  b.size2 = To16(width);
  WriteSelect(SelectAperture(b));
  penwidth_ = To16(width);
}

// curX_ and curY_ keep the unmirrored point. Mirroring happens only in the output: with
// mirrorWidth 10000, x 2500 is written as 7500.
void TGerberFile::WriteCoord(int x, int y, const char* op) {
  const std::int16_t x16 = To16(x), y16 = To16(y);
  curX_ = x16;
  curY_ = y16;
  body_ += 'X';
  AppendInt(body_, mirror ? To16(mirrorWidth - x16) : x16);
  body_ += 'Y';
  AppendInt(body_, y16);
  body_ += op;
  body_ += kEol;
}

void TGerberFile::MoveTo(int x, int y) {
  WriteCoord(x, y, "D02*");
  if (inRegion_ && !regionStarted_) {
    regionStarted_ = true;
    regionX_ = curX_;
    regionY_ = curY_;
  }
}

void TGerberFile::LineTo(int x, int y) {
  WriteCoord(x, y, "D01*");
}

void TGerberFile::Flash() {
  Line("D03*");
}

void TGerberFile::BeginRegion() {
  inRegion_ = true;
  regionStarted_ = false;
  Line("G36*");
}

void TGerberFile::EndRegion() {
  if (inRegion_ && regionStarted_ && (curX_ != regionX_ || curY_ != regionY_))
    LineTo(regionX_, regionY_);
  inRegion_ = false;
  Line("G37*");
}

void TGerberFile::FlashCircle(int outerRadius, int holeRadius) {
  TBlende b;
  b.kind = TBlende::kCircle;
  b.size1 = To16(outerRadius);
  b.size2 = To16(holeRadius);
  WriteSelect(SelectAperture(b));
  Flash();
}

void TGerberFile::FlashRect(int halfWidth, int halfHeight) {
  TBlende b;
  b.kind = TBlende::kRect;
  b.size3 = To16(halfWidth);
  b.size4 = To16(halfHeight);
  WriteSelect(SelectAperture(b));
  Flash();
}

// For p = q = 100, h = 38, and the vertices lie at ±100 and ±38 in both axes. For p = 200 and q =
// 100, ax = 200 and cx = 138.
void TGerberFile::PlotOctagon(int x, int y, int p, int q) {
  const std::int16_t pen = penwidth_;
  // Slightly less than a regular octagon (tan 22.5 degrees would be 0.4142); the long half extent
  // of the elongated ones is always twice the short one.
  int ax, ay;  // half extents of the straight middle part
  int h;
  if (p > q) {
    h = Round(q * 0.3827);
    ax = 2 * q;
    ay = q;
  } else {
    h = Round(p * 0.3827);
    ax = p;
    ay = p < q ? 2 * p : q;
  }
  // Distance from the centre to where the slanted corners begin on the long sides.
  const int cx = p > q ? q + h : h;
  const int cy = p < q ? p + h : h;
  BeginRegion();
  MoveTo(x - ax, y + cy);
  LineTo(x - cx, y + ay);
  LineTo(x + cx, y + ay);
  LineTo(x + ax, y + cy);
  LineTo(x + ax, y - cy);
  LineTo(x + cx, y - ay);
  LineTo(x - cx, y - ay);
  LineTo(x - ax, y - cy);
  EndRegion();
  // This writes a select for the pen that was current on entry. If no pen was set before, it adds
  // a draw aperture of width 0.
  SetPenwidth(pen);
}

// For p = 200 and q = 100: e = 150 and f = 75, so the inner rectangle spans ±125 by ±25. The pen's
// radius of 75 brings the edges back to ±200 by ±100 and rounds the corners with a radius of 75.
void TGerberFile::PlotRoundedRect(int x, int y, int p, int q) {
  const std::int16_t pen = penwidth_;
  const int e = Round(1.5 * std::min(p, q));
  const int f = e / 2;
  BeginRegion();
  MoveTo(x - p + f, y - q + f);
  LineTo(x + p - f, y - q + f);
  LineTo(x + p - f, y + q - f);
  LineTo(x - p + f, y + q - f);
  EndRegion();
  // A round pen about the inner rectangle rounds the corners and brings the edges back out.
  SetPenwidth(e);
  MoveTo(x - p + f, y - q + f);
  LineTo(x + p - f, y - q + f);
  LineTo(x + p - f, y + q - f);
  LineTo(x - p + f, y + q - f);
  LineTo(x - p + f, y - q + f);
  SetPenwidth(pen);
}

void TGerberFile::BeginClear() {
  Line("%LNAUGENFREISTANZEN*%");
  Line("%LPC*%");
}

// The circle and rectangle sizes are stored as halves and written as full sizes. A rectangle with
// half extents 75 and 50 as D12 gives "%ADD12R,1.50X1.00*%".
std::string TGerberFile::HeadText() const {
  std::string s;
  for (const std::string& a : attributes) {
    s += "G04 #@! ";
    s += a;
    s += '*';
    s += kEol;
  }
  for (const std::string& h : header_) {
    s += h;
    s += kEol;
  }
  for (const TBlende& b : apertures_) {
    s += "%ADD";
    AppendInt(s, b.number);
    switch (b.kind) {
      case TBlende::kDraw:
        s += "C," + FormatMm2(b.size2);
        break;
      case TBlende::kCircle:
        s += "C," + FormatMm2(2 * b.size1) + "X" + FormatMm2(2 * b.size2);
        break;
      default:
        s += "R," + FormatMm2(2 * b.size3) + "X" + FormatMm2(2 * b.size4);
        break;
    }
    s += "*%";
    s += kEol;
  }
  return s;
}

std::string TGerberFile::Contents() const {
  return HeadText() + body_ + "M02*" + kEol;
}

// Moving output_ out makes a second Close throw. Commit is reached only after all three writes
// have returned.
void TGerberFile::Close() {
  if (!output_) throw FileError(Path, msg::kNotOpened);
  std::unique_ptr<Output> out = std::move(output_);
  out->file.Write(HeadText());
  out->file.Write(body_);
  out->file.Write("M02*\r\n");
  out->file.Commit();
}

}  // namespace kuprova
