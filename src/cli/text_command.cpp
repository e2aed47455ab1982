// text: stroke lettering placed as the stroke-text tool places it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/commands.h"
#include "core/document/layout_file.h"
#include "core/view/feedback.h"
#include "core/view/geometry.h"
#include "core/view/stroke_font.h"

namespace kuprova::cli {

namespace {

double Number(const std::string& option, const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v))
    throw UsageError("option '" + option + "' expects a number, not '" + s + "'");
  return v;
}

// The text as bytes with a glyph where the font has one. Only ASCII characters have glyphs; any
// other character is kept as one byte without a glyph, which advances by the gap as it does in
// the dialog.
std::string StrokeBytes(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = c < 0x80         ? 1
                            : (c >> 5) == 6  ? 2
                            : (c >> 4) == 14 ? 3
                            : (c >> 3) == 30 ? 4
                                             : 0;
    if (len == 0 || i + len > utf8.size()) throw UsageError("the text is not valid UTF-8");
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(utf8[i + k]) >> 6) != 2)
        throw UsageError("the text is not valid UTF-8");
    out.push_back(len == 1 ? static_cast<char>(c) : '\x7f');
    i += len;
  }
  return out;
}

}  // namespace

int Text(const Args& args) {
  std::vector<std::string> plain;
  std::optional<std::string> at;
  StrokeTextSettings s;
  int layer = kCopper1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool withValue =
        a == "--at" || a == "--height" || a == "--stroke" || a == "--rotation" || a == "--layer";
    if (a == "--fixed") {
      s.fixed = true;
      continue;
    }
    if (!withValue) {
      // A text such as "-5V" is a text, not an option.
      if (a.starts_with("--")) throw UsageError("unknown option '" + a + "'");
      plain.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError("option '" + a + "' needs a value");
    const std::string& v = args[++i];
    if (a == "--at") {
      at = v;
    } else if (a == "--height") {
      const double h = Number(a, v);
      // The dialog's spin edit: one decimal, 0.1 to 50 mm.
      if (h < kMinStrokeTextHeight || h > kMaxStrokeTextHeight)
        throw UsageError("--height must lie between 0.1 and 50 mm");
      s.height = Round(h * 10) / 10.0;
    } else if (a == "--stroke") {
      if (v == "thick")
        s.thickness = StrokeThickness::kThick;
      else if (v == "normal")
        s.thickness = StrokeThickness::kNormal;
      else if (v == "thin")
        s.thickness = StrokeThickness::kThin;
      else
        throw UsageError("--stroke is thick, normal or thin");
    } else if (a == "--rotation") {
      if (v != "0" && v != "90" && v != "180" && v != "270")
        throw UsageError("--rotation is 0, 90, 180 or 270");
      s.rotation = std::atoi(v.c_str());
    } else {
      if (v.size() != 1 || v[0] < '1' || v[0] > '4') throw UsageError("--layer is 1, 2, 3 or 4");
      layer = v[0] - '0';
    }
  }
  if (plain.size() != 3) throw UsageError("expects IN.LAY OUT.LAY \"TEXT\"");
  if (plain[2].find_first_not_of(' ') == std::string::npos) throw UsageError("the text is empty");
  if (!at) throw UsageError("--at X,Y is required");
  const std::size_t comma = at->find(',');
  if (comma == std::string::npos) throw UsageError("--at expects X,Y in mm");
  const double x = Number("--at", at->substr(0, comma));
  const double y = Number("--at", at->substr(comma + 1));
  s.text = StrokeBytes(plain[2]);
  if (s.text.size() > kMaxStrokeTextLength)
    throw UsageError("the text has more than 50 characters");

  Document doc;
  ReadLayout(plain[0], doc);
  // As every --at of the tool: y as on the board, 0 at the upper edge and negative downwards.
  if (x < 0 || y > 0 || x * 100 > doc.boardWidth || -y * 100 > doc.boardHeight)
    throw UsageError("--at lies outside the board");
  const Vertex wanted{Saturate16(Round(x * 100)), Saturate16(Round(y * 100))};
  // The frame of the tool keeps the text inside the right and the top edge; what then still sticks
  // out at the left or the lower edge does not fit there, and a script is told so rather than
  // getting lettering off the board.
  const WidePoint extent = StrokeTextExtent(s);
  Vertex lastGood = wanted;
  const Vertex clamped = ClampStrokeTextFrame(wanted, extent, doc.boardWidth, lastGood);
  const long left = std::min<long>(clamped.x, clamped.x + extent.x);
  const long right = std::max<long>(clamped.x, clamped.x + extent.x);
  const long bottom = std::min<long>(clamped.y, clamped.y + extent.y);
  const long top = std::max<long>(clamped.y, clamped.y + extent.y);
  if (left < 0 || right > doc.boardWidth || bottom < -static_cast<long>(doc.boardHeight) || top > 0)
    throw UsageError("the text does not fit on the board at that point");
  if (!(clamped == wanted))
    std::fprintf(stderr, "kuprova-cli text: placed at %.2f,%.2f mm to stay on the board\n",
                 clamped.x / 100.0, clamped.y / 100.0);
  PlaceStrokeText(doc, layer, s, clamped);
  WriteLayout(plain[1], doc);
  return 0;
}

}  // namespace kuprova::cli
