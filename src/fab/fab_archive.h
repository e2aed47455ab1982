// The fabrication package written out: the Gerber job file beside the layer files, all in one
// zip archive or as loose files in a folder.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <string>
#include <vector>

#include "core/output/fab_package.h"

namespace kuprova {

// "demo.gbrjob"
std::string JobFileName(const FabricationPackage& p);

// The Gerber job file (JSON): the program, the date, the board size in millimetres, the number of
// copper layers and every file with its function and polarity.
QByteArray FabricationJob(const FabricationPackage& p, const QDateTime& created);

// Writes every file of the package and the job file into one zip archive, which replaces the
// target only once it is complete. Returns the names inside the archive; throws FileError naming
// the archive when it cannot be written.
std::vector<std::string> WriteFabricationZip(const std::string& zipPath,
                                             const FabricationPackage& p, const QDateTime& created);

// The same files loose in a folder (created when missing), each written atomically. Returns the
// names written; throws FileError naming the file that failed.
std::vector<std::string> WriteFabricationFolder(const std::string& folder,
                                                const FabricationPackage& p,
                                                const QDateTime& created);

}  // namespace kuprova
