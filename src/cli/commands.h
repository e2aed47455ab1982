// The commands of kuprova-cli. Each takes the arguments after its name and returns the exit
// code; wrong usage throws UsageError, input and output errors throw FileError.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kuprova::cli {

using Args = std::vector<std::string>;

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int Info(const Args& args);
int Resave(const Args& args);
#ifdef KUPROVA_HAVE_RENDER
int Render(const Args& args);
int Print(const Args& args);
#endif
int Gerber(const Args& args);
int Drill(const Args& args);
int Text(const Args& args);
int Macro(const Args& args);
int Place(const Args& args);
#ifdef KUPROVA_HAVE_FAB
int Fab(const Args& args);
#endif

}  // namespace kuprova::cli
