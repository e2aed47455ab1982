// kuprova-cli: the layout tools without the editor, for scripts and batch work.
#include <cstdio>
#include <exception>
#include <string>

#include "cli/commands.h"
#include "core/document/file_io.h"

namespace {

// The function gets only the arguments after the command name, and its return value becomes the
// process exit status.
struct Command {
  const char* name;
  int (*run)(const kuprova::cli::Args&);
};

// main searches this table in order. render and print are built only with KUPROVA_HAVE_RENDER, and
// fab only with KUPROVA_HAVE_FAB, so without them those names are reported as unknown commands.
const Command kCommands[] = {
    {"info", kuprova::cli::Info},     {"resave", kuprova::cli::Resave},
#ifdef KUPROVA_HAVE_RENDER
    {"render", kuprova::cli::Render}, {"print", kuprova::cli::Print},
#endif
    {"gerber", kuprova::cli::Gerber}, {"drill", kuprova::cli::Drill},
    {"text", kuprova::cli::Text},     {"macro", kuprova::cli::Macro},
    {"place", kuprova::cli::Place},
#ifdef KUPROVA_HAVE_FAB
    {"fab", kuprova::cli::Fab},
#endif
};

// Uses the same preprocessor conditions as kCommands, so the help lists only commands this build
// can run.
const char kUsage[] =
    "usage: kuprova-cli COMMAND ARGUMENTS\n"
    "  info   IN.LAY|IN.LMK          summary: board size, counts per kind and layer, groups\n"
    "  resave IN.LAY OUT.LAY         read as the editor opens a file, write as the editor saves\n"
#ifdef KUPROVA_HAVE_RENDER
    "  render IN.LAY OUT.png [--zoom 1..100] [--active-layer 1..4] [--show 1,2,3,4]\n"
    "                                the drawing area as an image (zoom 10, layer 1, all shown)\n"
    "  print  IN.LAY OUT.pdf [--side 1|2] [--layers copper,print,mask,drill] [--mirror]\n"
    "         [--crosses] [--frame] [--scale PERCENT] [--correction HC,VC] [--tiles NxM]\n"
    "         [--gap MM] [--offset X,Y] [--page A4|A3|Letter|...] [--negative]\n"
    "         [--colour copper=#rrggbb,print=...,mask=...,drill=...]\n"
    "                                the printed page as a PDF at 1200 dpi (side 1, copper, 1:1)\n"
#endif
    "  gerber IN.LAY OUT.GBR --layer copper1|print1|mask1|copper2|print2|mask2\n"
    "         [--mirror|--no-mirror] [--outline|--no-outline] [--drill-marks]\n"
    "  drill  IN.LAY OUT.DRL [--from copper|component]\n"
    "  text   IN.LAY OUT.LAY \"TEXT\" --at X,Y [--height MM] [--stroke thick|normal|thin]\n"
    "         [--fixed] [--rotation 0|90|180|270] [--layer 1..4]\n"
    "                                stroke text as tracks at X,Y mm (y 0 at the upper edge,\n"
    "                                negative downwards)\n"
    "  macro  IN.LAY OUT.LMK [--side 1|2]\n"
    "                                the side's elements as a macro (side 1)\n"
    "  place  IN.LAY MACRO.LMK OUT.LAY --at X,Y [--side 1|2] [--grid MM]\n"
    "                                drop the macro with its reference point at X,Y mm (y 0 at\n"
    "                                the upper edge, negative downwards), snapped to the grid\n"
    "                                (2.54 mm), on side 1\n"
#ifdef KUPROVA_HAVE_FAB
    "  fab    IN.LAY [OUT.zip] [--dir DIR]\n"
    "                                every layer for the board house, seen from the\n"
    "                                component side, with the drill and job files:\n"
    "                                zipped and/or loose in DIR\n"
#endif
    ;

}  // namespace

// Exit status is 0 for help, 2 for a usage problem (no command, an unknown command or a
// UsageError), and 1 for a FileError or any other std::exception. Otherwise it is whatever the
// command returns.
int main(int argc, char** argv) {
  // With no command at all, the usage is an error and goes to stderr. Help that is asked for goes
  // to stdout with status 0.
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Holds argv[2] up to argv[argc-1], only the command's own arguments.
  kuprova::cli::Args args(argv + 2, argv + argc);
  for (const Command& c : kCommands) {
    if (name != c.name) continue;
    try {
      return c.run(args);
    } catch (const kuprova::cli::UsageError& e) {
      std::fprintf(stderr, "kuprova-cli %s: %s\n%s", c.name, e.what(), kUsage);
      return 2;
    } catch (const kuprova::FileError& e) {
      std::fprintf(stderr, "kuprova-cli %s: %s\n", c.name, e.what());
      return 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kuprova-cli %s: %s\n", c.name, e.what());
      return 1;
    }
  }
  // Reached only when no table entry matched the name.
  std::fprintf(stderr, "kuprova-cli: unknown command '%s'\n%s", name.c_str(), kUsage);
  return 2;
}
