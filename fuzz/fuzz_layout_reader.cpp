// The layout reader on arbitrary bytes: it must never crash, hang or allocate without bound, and
// whatever it accepts must survive the editor's load steps and a write-and-read round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/document/layout_file.h"

using namespace kuprova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemorySource src(data, size);
  std::int32_t w = 0, h = 0;
  ElementList list;
  int version = 0;
  try {
    version = ParseLayout(src, w, h, list);
  } catch (const LayoutFormatError&) {
    if (list.size() > kListCapacity) std::abort();
    return 0;
  }
  DropDegenerate(list);
  CompactGroupIds(list);
  if (version == 1) ConvertOldGroupNumbers(list);

  const std::vector<std::uint8_t> bytes = EncodeLayout(w, h, list);
  MemorySource again(bytes.data(), bytes.size());
  std::int32_t w2 = 0, h2 = 0;
  ElementList back;
  try {
    ParseLayout(again, w2, h2, back);
  } catch (const LayoutFormatError&) {
    std::abort();  // what we write we must be able to read
  }
  if (w2 != w || h2 != h || back.size() != list.size()) std::abort();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!SameStoredContent(back[i], list[i])) std::abort();
  return 0;
}
