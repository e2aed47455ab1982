#include "core/document/layout_file.h"

#include <bit>
#include <optional>
#include <unordered_map>

#include "core/document/element_codec.h"

namespace kuprova {

namespace {

class Parser {
 public:
  Parser(ByteSource& src, int total) : src_(src), total_(total) {}

  void Element(int index, int version, kuprova::Element& e, RecordRules rules) {
    index_ = index;
    std::uint8_t block[kElementBlockSize];
    Need(block, sizeof block);
    DecodeElementBlock(block, e);
    e.groups.clear();
    e.hasGroupList = version >= 2 || rules == RecordRules::kLayout;
    if (version >= 2) {
      e.groups.resize(static_cast<std::size_t>(Count(msg::kGroupIds, 2)));
      ReadI16s(e.groups.data(), e.groups.size());
    }
    if (rules == RecordRules::kLayout) e.selected = 0;
    e.filled = 1;
    if (e.HasVertexList()) {
      e.vertices.resize(static_cast<std::size_t>(Count(msg::kVertices, 4)));
      static_assert(sizeof(Vertex) == 4);
      ReadI16s(reinterpret_cast<std::int16_t*>(e.vertices.data()), 2 * e.vertices.size());
    }
  }

 private:
  // n little-endian 16-bit numbers straight into place.
  void ReadI16s(std::int16_t* dst, std::size_t n) {
    if (n == 0) return;  // dst may be null then
    Need(dst, 2 * n);
    if constexpr (std::endian::native != std::endian::little) {
      auto* b = reinterpret_cast<std::uint8_t*>(dst);
      for (std::size_t i = 0; i < n; ++i) dst[i] = GetI16(b + 2 * i);
    }
  }

  std::int16_t I16() {
    std::uint8_t b[2];
    Need(b, 2);
    return GetI16(b);
  }

  // A count followed by that many items of itemSize bytes each.
  int Count(const char* what, std::uint64_t itemSize) {
    const int n = I16();
    if (n < 0)
      throw LayoutFormatError(msg::Fill(msg::kNegativeCount, {Where(), what, std::to_string(n)}));
    if (static_cast<std::size_t>(n) > kListCapacity)
      throw LayoutFormatError(msg::Fill(
          msg::kCountTooLarge, {Where(), what, std::to_string(n), std::to_string(kListCapacity)}));
    if (static_cast<std::uint64_t>(n) * itemSize > src_.Remaining()) Truncated();
    return n;
  }

  void Need(void* dst, std::size_t n) {
    if (!src_.Read(dst, n)) Truncated();
  }

  [[noreturn]] void Truncated() { throw LayoutFormatError(msg::Fill(msg::kEndsInside, {Where()})); }

  std::string Where() const {
    return msg::Fill(msg::kElementOf, {std::to_string(index_ + 1), std::to_string(total_)});
  }

  ByteSource& src_;
  int total_;
  int index_ = 0;
};

}  // namespace

void ParseElementRecords(ByteSource& src, int n, int version, RecordRules rules, ElementList& out) {
  if (n < 0) throw LayoutFormatError(msg::Fill(msg::kNegativeElementCount, {std::to_string(n)}));
  if (out.size() + static_cast<std::size_t>(n) > kListCapacity)
    throw LayoutFormatError(
        msg::Fill(msg::kElementCountTooLarge, {std::to_string(n), std::to_string(kListCapacity)}));
  out.reserve(out.size() + static_cast<std::size_t>(
                               std::min<std::uint64_t>(n, src.Remaining() / kElementBlockSize)));
  Parser parser(src, n);
  for (int i = 0; i < n; ++i) {
    out.emplace_back();
    try {
      parser.Element(i, version, out.back(), rules);
    } catch (...) {
      out.pop_back();
      throw;
    }
  }
}

std::size_t ElementRecordSize(const Element& e) {
  return kElementBlockSize + 2 + 2 * e.groups.size() +
         (e.HasVertexList() ? 2 + 4 * e.vertices.size() : 0);
}

std::uint8_t* EncodeElementRecord(const Element& e, std::uint8_t* p) {
  EncodeElementBlock(e, p);
  p += kElementBlockSize;
  PutI16(p, static_cast<int>(e.groups.size()));
  p += 2;
  for (std::int16_t id : e.groups) {
    PutI16(p, id);
    p += 2;
  }
  if (e.HasVertexList()) {
    PutI16(p, static_cast<int>(e.vertices.size()));
    p += 2;
    for (const Vertex& v : e.vertices) {
      PutI16(p, v.x);
      PutI16(p + 2, v.y);
      p += 4;
    }
  }
  return p;
}

namespace {

// The version is handed out as soon as the header is read, so that a caller can still prepare
// what was read before damage.
void ParseLayoutInto(ByteSource& src, std::int32_t& width, std::int32_t& height, ElementList& out,
                     int& version) {
  std::uint8_t head[kLayoutHeaderSize];
  if (!src.Read(head, sizeof head)) throw LayoutFormatError(msg::kLayoutTooShort);
  version = LayoutVersion(GetU32(head));
  width = static_cast<std::int32_t>(GetU32(head + 4));
  height = static_cast<std::int32_t>(GetU32(head + 8));
  ParseElementRecords(src, GetI16(head + 12), version, RecordRules::kLayout, out);
}

}  // namespace

int ParseLayout(ByteSource& src, std::int32_t& width, std::int32_t& height, ElementList& out) {
  int version = 0;
  ParseLayoutInto(src, width, height, out, version);
  return version;
}

std::vector<std::uint8_t> EncodeLayout(std::int32_t width, std::int32_t height,
                                       const ElementList& elements) {
  std::size_t size = kLayoutHeaderSize;
  for (const Element& e : elements) size += ElementRecordSize(e);
  std::vector<std::uint8_t> out(size);
  std::uint8_t* p = out.data();
  PutU32(p, kLayoutMagic + kLayoutWriteVersion);
  PutU32(p + 4, static_cast<std::uint32_t>(width));
  PutU32(p + 8, static_cast<std::uint32_t>(height));
  PutI16(p + 12, static_cast<int>(elements.size()));
  p += kLayoutHeaderSize;
  for (const Element& e : elements) p = EncodeElementRecord(e, p);
  return out;
}

void ConvertOldGroupNumbers(ElementList& elements) {
  // Walking the list, each element with an old group number selects itself and the later
  // elements with the same number and groups them. Only the first member of a number can find a
  // mixed selection: the later members are a subset of a set that already shares one outermost
  // group, so one grouping per number gives the same ids without rescanning the list.
  for (Element& e : elements) e.selected = 0;
  if (elements.size() < 2) return;
  std::unordered_map<std::int16_t, std::vector<std::size_t>> members;
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (elements[i].oldGroupNumber != 0) members[elements[i].oldGroupNumber].push_back(i);
  int next = NextGroupId(elements);
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    const std::int16_t g = elements[i].oldGroupNumber;
    if (g == 0) continue;
    auto it = members.find(g);
    if (it != members.end()) {
      const std::vector<std::size_t>& m = it->second;
      const int ref = elements[m[0]].OutermostGroup();
      bool mixed = false;
      for (std::size_t k = 1; k < m.size() && !mixed; ++k) {
        const int outer = elements[m[k]].OutermostGroup();
        mixed = outer != ref || outer == -1;
      }
      if (mixed) {
        const auto id = static_cast<std::int16_t>(next);
        for (std::size_t k : m) AppendGroupId(elements[k], id);
        if (id >= next) next = id + 1;
      }
      members.erase(it);
    }
    elements[i].oldGroupNumber = 0;
  }
}

int ReadLayout(const std::string& path, Document& doc) {
  FileSource src(path);
  int version = 0;
  std::optional<FileError> failure;
  try {
    ParseLayoutInto(src, doc.boardWidth, doc.boardHeight, doc.elements, version);
  } catch (const LayoutFormatError& e) {
    failure = src.error()
                  ? FileError(path, msg::Fill(msg::kCannotRead, {SystemMessage(src.error())}))
                  : FileError(path, e.what());
  } catch (const std::bad_alloc&) {
    failure = FileError(path, msg::kLayoutNoMemory);
  }
  // What was read before damage is prepared exactly as a whole file is: damaged group ids
  // (0, negative) would otherwise tie unrelated elements together.
  DropDegenerate(doc.elements);
  doc.TakeUndoSnapshot();
  CompactGroupIds(doc.elements);
  if (version == 1) ConvertOldGroupNumbers(doc.elements);
  // A salvaged part of a damaged file is in no file: it is work that a save would keep.
  doc.changed = failure.has_value();
  if (failure) throw *failure;
  return version;
}

void WriteLayout(const std::string& path, Document& doc, bool keepBackup) {
  DropDegenerate(doc.elements);
  CompactGroupIds(doc.elements);
  const std::vector<std::uint8_t> bytes =
      EncodeLayout(doc.boardWidth, doc.boardHeight, doc.elements);
  AtomicFile file(path);
  file.Write(bytes.data(), bytes.size());
  if (keepBackup)
    file.Commit([&path] { KeepBackup(path, BackupPath(path)); });
  else
    file.Commit();
  doc.saved = true;
  doc.changed = false;
}

}  // namespace kuprova
