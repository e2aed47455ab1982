// gerber and drill.
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "core/document/layout_file.h"
#include "core/output/drill_export.h"
#include "core/output/gerber_export.h"

namespace kuprova::cli {

namespace {

// Maps a --layer name onto the GerberLayer that is plotted for it.
struct LayerChoice {
  const char* name;
  GerberLayer layer;
};

const LayerChoice kLayers[] = {
    {"copper1", GerberLayer::kK1}, {"print1", GerberLayer::kB1}, {"mask1", GerberLayer::kLStop1},
    {"copper2", GerberLayer::kK2}, {"print2", GerberLayer::kB2}, {"mask2", GerberLayer::kLStop2},
};

// Splits the arguments into file names and options; an option that takes a value consumes the
// next argument.
struct Parsed {
  std::vector<std::string> files;
  std::vector<std::pair<std::string, std::string>> options;
};

// An argument shorter than two characters or not starting with '-' is a file name, so "-" alone
// counts as a file. Options named in withValue take the following argument, and all other options
// get an empty value. A value-taking option in last place throws.
Parsed Parse(const Args& args, std::initializer_list<const char*> withValue) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a[0] != '-') {
      p.files.push_back(a);
      continue;
    }
    bool takesValue = false;
    for (const char* w : withValue) takesValue = takesValue || a == w;
    if (!takesValue) {
      p.options.emplace_back(a, "");
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError("option '" + a + "' needs a value");
    p.options.emplace_back(a, args[++i]);
  }
  return p;
}

// The count must match exactly: three names given to gerber give "expects 2 file names".
void ExpectFiles(const Parsed& p, std::size_t n) {
  if (p.files.size() != n)
    throw UsageError("expects " + std::to_string(n) + " file name" + (n == 1 ? "" : "s"));
}

}  // namespace

// The options only adjust DefaultGerberOptions for the chosen layer. Mirror and outline keep the
// layer's defaults unless given, while drill marks are always set, off unless --drill-marks
// appears.
int Gerber(const Args& args) {
  const Parsed p = Parse(args, {"--layer"});
  ExpectFiles(p, 2);
  GerberLayer layer = GerberLayer::kK1;
  bool haveLayer = false;
  std::optional<bool> mirror, outline;
  bool marks = false;
  for (const auto& [opt, value] : p.options) {
    if (opt == "--layer") {
      // A repeated --layer replaces the earlier choice. haveLayer is reset so that an unknown name
      // fails even after a valid one.
      haveLayer = false;
      for (const LayerChoice& c : kLayers) {
        if (value != c.name) continue;
        layer = c.layer;
        haveLayer = true;
      }
      if (!haveLayer) throw UsageError("unknown layer '" + value + "'");
    } else if (opt == "--mirror" || opt == "--no-mirror") {
      mirror = opt == "--mirror";
    } else if (opt == "--outline" || opt == "--no-outline") {
      outline = opt == "--outline";
    } else if (opt == "--drill-marks") {
      marks = true;
    } else {
      throw UsageError("unknown option '" + opt + "'");
    }
  }
  // Checked after the loop because --layer may appear anywhere among the arguments.
  if (!haveLayer) throw UsageError("--layer is required");
  GerberOptions o = DefaultGerberOptions(layer);
  if (mirror) o.Spiegeln = *mirror;
  if (outline) o.Umriss = *outline;
  o.Koernen = marks;

  Document doc;
  ReadLayout(p.files[0], doc);
  std::string error;
  // If the exporter leaves the error text empty, a generic message is used instead.
  if (!PlotteGerberfile(p.files[1], doc.elements, doc.boardWidth, doc.boardHeight, o, &error))
    throw FileError(p.files[1], error.empty() ? "cannot create file" : error);
  // Texts in the system font are left out of the plot, but the file is still written and the
  // command still returns 0. The count only goes to stderr.
  if (const int texts = CountUnplottedTexts(doc.elements, layer); texts > 0)
    std::fprintf(stderr,
                 "kuprova-cli gerber: note: %d text%s in the system font left out (not plotted); "
                 "stroke text is plotted\n",
                 texts, texts == 1 ? "" : "s");
  return 0;
}

int Drill(const Args& args) {
  const Parsed p = Parse(args, {"--from"});
  ExpectFiles(p, 2);
  // Copper is the default side, and a repeated --from takes the last value.
  bool fromCopper = true;
  for (const auto& [opt, value] : p.options) {
    if (opt != "--from") throw UsageError("unknown option '" + opt + "'");
    if (value == "copper")
      fromCopper = true;
    else if (value == "component")
      fromCopper = false;
    else
      throw UsageError("unknown side '" + value + "'");
  }
  Document doc;
  ReadLayout(p.files[0], doc);
  WriteDrillFile(p.files[1], doc.elements, doc.boardWidth, doc.boardHeight, fromCopper);
  return 0;
}

}  // namespace kuprova::cli
