// The binary layout file (*.LAY).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/document/file_io.h"

namespace kuprova {

inline constexpr std::uint32_t kLayoutMagic = 0xFFAA3300;
inline constexpr int kLayoutWriteVersion = 2;
inline constexpr std::size_t kLayoutHeaderSize = 14;

// What is wrong with the bytes of a layout, without the file name.
class LayoutFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Format version of a header: the low 8 bits of header - magic.
inline int LayoutVersion(std::uint32_t header) {
  return static_cast<int>((header - kLayoutMagic) & 0xFFu);
}

// What a reader does with the records beyond the bytes: a layout clears `selected` and gives
// every element a group list; a macro keeps `selected` as stored, and its version-1 records have
// no group list at all.
enum class RecordRules { kLayout, kMacro };

// Reads n element records of a file of this format version and appends them to `out`, checking
// every count against the list capacity and the bytes that remain. Throws LayoutFormatError
// naming the element; the elements read before it stay in `out`.
void ParseElementRecords(ByteSource& src, int n, int version, RecordRules rules, ElementList& out);
// Size of an element's record in a file of the current version, and its encoding at p; returns
// the end of the record.
std::size_t ElementRecordSize(const Element& e);
std::uint8_t* EncodeElementRecord(const Element& e, std::uint8_t* p);

// Reads a layout from src: sets the board size as soon as it is read and appends the elements to
// `out` one by one, each unselected and with its filled flag set. Every count is checked against
// the list capacity and the bytes that remain, so damaged input costs bounded time and memory.
// Throws LayoutFormatError on damage; the elements read before it stay in `out`.
// Returns the format version.
int ParseLayout(ByteSource& src, std::int32_t& width, std::int32_t& height, ElementList& out);

// The bytes of a layout file of the current version for this board and list, as it stands.
std::vector<std::uint8_t> EncodeLayout(std::int32_t width, std::int32_t height,
                                       const ElementList& elements);

// Turns the group numbers of version-1 files into group ids: all elements sharing a non-zero old
// group number become one group, in the order of their first members.
void ConvertOldGroupNumbers(ElementList& elements);

// Appends the layout of a file to the document as the editor opens it: read, drop degenerate
// tracks and areas, take the undo snapshot, compact group ids and convert version-1 groups.
// Throws FileError naming the file; elements read before damage stay in the element list and go
// through the same steps. Clears the changed flag, except after damage: what was saved from a
// damaged file is in no file yet.
// Returns the format version.
int ReadLayout(const std::string& path, Document& doc);

// Saves the document as the editor does: drop degenerate tracks and areas, compact group ids,
// write the file atomically, set the saved flag and clear the changed flag. With keepBackup, the
// file it replaces is kept as path + "~" once the new bytes are safely on the disk. On failure
// the previous file and the backup stay as they were, the flags are not touched and FileError is
// thrown.
void WriteLayout(const std::string& path, Document& doc, bool keepBackup = false);

// The backup beside a layout file.
inline std::string BackupPath(const std::string& path) {
  return path + "~";
}

}  // namespace kuprova
