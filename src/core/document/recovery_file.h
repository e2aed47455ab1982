// Recovery files: what the autosave writes of a changed layout, so that a killed editor loses
// little. A recovery file is the layout file's bytes behind a short header naming the layout's
// own file, so that a recovered layout goes back under its name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/document/file_io.h"

namespace kuprova {

inline constexpr char kRecoveryMagic[] = "Kuprova recovery 1\n";
inline constexpr std::size_t kMaxRecoveryPath = 4096;

struct RecoveryHeader {
  std::string layoutPath;  // empty for a layout that was never saved
  int elements = 0;
};

std::vector<std::uint8_t> EncodeRecovery(const std::string& layoutPath, std::int32_t width,
                                         std::int32_t height, const ElementList& elements);

// Writes a recovery file atomically. Throws FileError.
void WriteRecovery(const std::string& path, const std::string& layoutPath, std::int32_t width,
                   std::int32_t height, const ElementList& elements);

// The header and the element count of a recovery file, without reading the elements. Throws
// FileError naming the file when it is no recovery file or is damaged.
RecoveryHeader ReadRecoveryHeader(const std::string& path);

// Reads a recovery file into an emptied document as a layout is opened, but marked changed: the
// layout is in no file of its own. Throws FileError; what was read before damage stays.
RecoveryHeader ReadRecovery(const std::string& path, Document& doc);

}  // namespace kuprova
