// fab: the whole fabrication package of a layout in one go.
#include <QDateTime>
#include <cstdio>
#include <filesystem>

#include "cli/commands.h"
#include "core/document/layout_file.h"
#include "fab/fab_archive.h"

namespace kuprova::cli {

// Arguments are read in one pass: `--dir` takes the next argument whatever it looks like, any
// other argument of two or more characters starting with '-' is an unknown option, and the rest, a
// lone "-" included, are file names.
int Fab(const Args& args) {
  std::vector<std::string> files;
  std::string folder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dir") {
      if (i + 1 >= args.size()) throw UsageError("option '--dir' needs a value");
      folder = args[++i];
    } else if (a.size() >= 2 && a[0] == '-') {
      throw UsageError("unknown option '" + a + "'");
    } else {
      files.push_back(a);
    }
  }
  // One or two file names are accepted; with only IN.LAY a folder is required, so "fab a.LAY --dir
  // out" writes just the folder, while "fab a.LAY b.zip --dir out" writes both.
  if (files.empty() || files.size() > 2) throw UsageError("expects IN.LAY and OUT.zip");
  if (files.size() == 1 && folder.empty()) throw UsageError("expects OUT.zip or --dir DIR");

  Document doc;
  ReadLayout(files[0], doc);
  // The stem names the package, e.g. "boards/large.LAY" gives "large".
  const std::string base = std::filesystem::path(files[0]).stem().string();
  const FabricationPackage p =
      MakeFabricationPackage(doc.elements, doc.boardWidth, doc.boardHeight, base);
  // One timestamp serves the folder and the zip alike.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Empty copper sides only warn on stderr; the package is still written.
  for (int side : p.emptyCopperSides)
    std::fprintf(stderr, "kuprova-cli fab: the copper of side %d is empty (written all the same)\n",
                 side);
  if (!folder.empty()) {
    for (const std::string& name : WriteFabricationFolder(folder, p, now))
      std::printf("%s\n", (std::filesystem::path(folder) / name).c_str());
  }
  if (files.size() == 2) {
    for (const std::string& name : WriteFabricationZip(files[1], p, now))
      std::printf("%s: %s\n", files[1].c_str(), name.c_str());
  }
  return 0;
}

}  // namespace kuprova::cli
