// The RS-274X photoplot writer: one file, one layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kuprova {

// One aperture of the table. Two apertures are the same when kind and all sizes are equal.
struct TBlende {
  enum Kind : std::uint8_t { kDraw = 0, kCircle = 1, kRect = 3 };
  std::uint8_t kind = kDraw;
  std::int16_t number = 0;
  std::int16_t size1 = 0;  // circle: outer radius
  std::int16_t size2 = 0;  // draw: pen diameter; circle: hole radius
  std::int16_t size3 = 0;  // rectangle: half width
  std::int16_t size4 = 0;  // rectangle: half height
};

// Collects drawing commands in logical units (0.01 mm, already in photoplot orientation) and the
// apertures they need; Close writes header, aperture table and commands in that order. The
// commands are kept in memory until then and the file is written atomically, so an export that
// fails leaves whatever file stood there before.
class TGerberFile {
 public:
  TGerberFile();
  ~TGerberFile();
  TGerberFile(const TGerberFile&) = delete;
  TGerberFile& operator=(const TGerberFile&) = delete;

  std::string Path = "GERBER.GBR";
  bool mirror = false;
  std::int16_t mirrorWidth = 0;
  // File attributes ("TF.FileFunction,Copper,L1,Top"), written ahead of the header in the comment
  // form that readers without attribute support skip. Plain exports have none.
  std::vector<std::string> attributes;

  // Starts a file for the named layer. False when the output file cannot be created; the reason
  // (without the file name) is then in openError().
  bool Open(const std::string& layerName);
  // Starts a file for the named layer that is only kept in memory (see Contents).
  void Start(const std::string& layerName);
  // Finishes the file and puts it in place. Throws FileError when that fails.
  void Close();
  const std::string& openError() const { return openError_; }

  std::int16_t Penwidth() const { return penwidth_; }
  void SetPenwidth(int width);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Flash();
  void BeginRegion();
  // Closes the contour back to its first vertex when it has not returned there yet: readers
  // reject or misdraw open contours.
  void EndRegion();
  void FlashCircle(int outerRadius, int holeRadius);
  void FlashRect(int halfWidth, int halfHeight);
  void PlotOctagon(int x, int y, int p, int q);
  void PlotRoundedRect(int x, int y, int p, int q);
  // Everything after it is plotted in clear polarity.
  void BeginClear();

  const std::vector<TBlende>& apertures() const { return apertures_; }
  // The whole file as Close would write it now.
  std::string Contents() const;

 private:
  struct Output;
  std::string HeadText() const;
  int SelectAperture(const TBlende& wanted);
  void WriteSelect(int number);
  void WriteCoord(int x, int y, const char* op);
  void Line(const char* text);

  std::unique_ptr<Output> output_;
  std::string openError_;
  std::int16_t penwidth_ = 0;
  std::int16_t nextNumber_ = 10;
  std::vector<TBlende> apertures_;
  std::vector<std::string> header_;
  std::string body_;
  // The region being written: its first vertex and the last point reached.
  bool inRegion_ = false;
  bool regionStarted_ = false;
  std::int16_t regionX_ = 0, regionY_ = 0;
  std::int16_t curX_ = 0, curY_ = 0;
};

// A size in hundredths of a millimetre as millimetres with two decimals: 15 -> "0.15".
std::string FormatMm2(int hundredths);

}  // namespace kuprova
