/*
 * Builds and reads recovery files laid out as a magic text, a two-byte length, the layout path,
 * and then the bytes EncodeLayout produces. Writing goes from EncodeRecovery through WriteRecovery
 * into an AtomicFile. Both readers call ParseHeader first, which leaves the source at the first
 * layout byte. ReadRecoveryHeader then reads only the fixed layout header, for the element count.
 * ReadRecovery parses the whole layout into the document and prepares it the way an opened layout
 * is prepared.
 */
#include "core/document/recovery_file.h"

#include <cstring>
#include <optional>

#include "core/document/element_codec.h"
#include "core/document/layout_file.h"

namespace kuprova {

namespace {

// The NUL that ends the string literal is not written to the file, hence the one subtracted.
constexpr std::size_t kMagicSize = sizeof kRecoveryMagic - 1;

// Consumes the magic, the length and the path from src, so the caller continues at the layout
// bytes. Each failure throws a FileError naming `path`.
RecoveryHeader ParseHeader(ByteSource& src, const std::string& path) {
  char magic[kMagicSize];
  if (!src.Read(magic, kMagicSize) || std::memcmp(magic, kRecoveryMagic, kMagicSize) != 0)
    throw FileError(path, msg::kNotRecovery);
  std::uint8_t len[2];
  if (!src.Read(len, 2)) throw FileError(path, msg::kRecoveryHeader);
  // The low byte comes first: bytes 0x10, 0x01 give 16 + 256 = 272.
  const auto n = static_cast<std::size_t>(len[0] | (len[1] << 8));
  // Checked before the resize, so a damaged length never allocates more than kMaxRecoveryPath
  // bytes.
  if (n > kMaxRecoveryPath) throw FileError(path, msg::kRecoveryPathTooLong);
  RecoveryHeader h;
  h.layoutPath.resize(n);
  if (!src.Read(h.layoutPath.data(), n)) throw FileError(path, msg::kRecoveryHeader);
  return h;
}

}  // namespace

std::vector<std::uint8_t> EncodeRecovery(const std::string& layoutPath, std::int32_t width,
                                         std::int32_t height, const ElementList& elements) {
  // A path over the limit is written as empty, the value for a never-saved layout, because
  // ParseHeader would reject the longer one. 4096 fits the two length bytes.
  const std::string name = layoutPath.size() > kMaxRecoveryPath ? std::string() : layoutPath;
  std::vector<std::uint8_t> out(kRecoveryMagic, kRecoveryMagic + kMagicSize);
  // Low byte first, the order ParseHeader reads back.
  out.push_back(static_cast<std::uint8_t>(name.size()));
  out.push_back(static_cast<std::uint8_t>(name.size() >> 8));
  out.insert(out.end(), name.begin(), name.end());
  const std::vector<std::uint8_t> layout = EncodeLayout(width, height, elements);
  out.insert(out.end(), layout.begin(), layout.end());
  return out;
}

void WriteRecovery(const std::string& path, const std::string& layoutPath, std::int32_t width,
                   std::int32_t height, const ElementList& elements) {
  const std::vector<std::uint8_t> bytes = EncodeRecovery(layoutPath, width, height, elements);
  AtomicFile file(path);
  file.Write(bytes.data(), bytes.size());
  file.Commit();
}

RecoveryHeader ReadRecoveryHeader(const std::string& path) {
  FileSource src(path);
  RecoveryHeader h = ParseHeader(src, path);
  std::uint8_t head[kLayoutHeaderSize];
  if (!src.Read(head, sizeof head)) throw FileError(path, msg::kRecoveryNoLayout);
  // The element count is a signed 16-bit value at byte 12 of the layout header. A negative count
  // can only come from damage.
  h.elements = GetI16(head + 12);
  if (h.elements < 0) throw FileError(path, msg::kRecoveryDamaged);
  return h;
}

RecoveryHeader ReadRecovery(const std::string& path, Document& doc) {
  FileSource src(path);
  const RecoveryHeader h = ParseHeader(src, path);
  // The error is held rather than thrown so that the elements read before the damage still get the
  // preparation below; it is rethrown at the end.
  std::optional<FileError> failure;
  int version = 0;
  try {
    version = ParseLayout(src, doc.boardWidth, doc.boardHeight, doc.elements);
  } catch (const LayoutFormatError& e) {
    failure = FileError(path, e.what());
  }
  // Prepared exactly as an opened layout is.
  DropDegenerate(doc.elements);
  doc.TakeUndoSnapshot();
  CompactGroupIds(doc.elements);
  // version stays 0 when ParseLayout threw, so old group numbers are converted only for a layout
  // that parsed completely as version 1.
  if (version == 1) ConvertOldGroupNumbers(doc.elements);
  doc.MarkChanged();
  if (failure) throw *failure;
  return h;
}

}  // namespace kuprova
