// The macro reader on arbitrary bytes: it must never crash, hang or allocate without bound;
// whatever it accepts must survive the macro window's steps, a drop onto a board and a
// write-and-read round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/document/macro_file.h"
#include "core/view/bounds.h"

using namespace kuprova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemorySource src(data, size);
  ElementList list;
  try {
    ParseMacro(src, list);
  } catch (const LayoutFormatError&) {
    if (list.size() > kListCapacity) std::abort();
    return 0;
  }
  DropDegenerate(list);
  (void)MacroPreviewMapping(list, 370, 150);

  const std::vector<std::uint8_t> bytes = EncodeMacro(list);
  MemorySource again(bytes.data(), bytes.size());
  ElementList back;
  try {
    ParseMacro(again, back);
  } catch (const LayoutFormatError&) {
    std::abort();  // what we write we must be able to read
  }
  if (back.size() != list.size()) std::abort();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!SameStoredContent(back[i], list[i])) std::abort();

  Document doc;
  doc.macroBuffer = std::move(list);
  DropMacro(doc, 3, Vertex{100, -100});
  for (const Element& e : doc.elements) {
    if (!e.selected || !e.hasGroupList) std::abort();
    (void)ElementBounds(e);
  }
  return 0;
}
