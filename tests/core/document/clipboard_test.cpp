/*
 * Tests copying, cutting, pasting and duplicating through the document's clipboard, and the byte
 * encoding for exchange between programs. Each paste shifts the clipboard content by 254 in x and
 * -254 in y, renumbers its group ids past those in use, moves the elements to the active side and
 * can be undone. Pad builds a plain pad and Selected marks it selected with given group ids.
 */
#include "core/document/clipboard.h"

#include <gtest/gtest.h>

#include "core/document/layout_file.h"

namespace kuprova {
namespace {

Element Pad(int x, int y, int layer = kCopper1) {
  return NewPad({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, 100, 40, layer, 1);
}

Element Selected(Element e, std::vector<std::int16_t> groups = {}) {
  e.selected = 1;
  e.groups = std::move(groups);
  return e;
}

// Checks the position, selection and undo of two pastes in a row. Each paste shifts the clipboard
// itself, so the content lands at 1254, then 1508.
TEST(Clipboard, EachPasteLandsOneStepFurtherRightAndDown) {
  Document doc;
  doc.elements = {Selected(Pad(1000, -1000))};
  CopySelection(doc);
  EXPECT_EQ(Paste(doc, kCopper1), 1u);
  EXPECT_EQ(Paste(doc, kCopper1), 1u);
  ASSERT_EQ(doc.elements.size(), 3u);
  EXPECT_EQ(doc.elements[1].x1, 1254);
  EXPECT_EQ(doc.elements[1].y1, -1254);
  EXPECT_EQ(doc.elements[2].x1, 1508);
  EXPECT_EQ(doc.elements[2].y1, -1508);
  // Only the last paste stays selected; the original never moved.
  EXPECT_EQ(doc.elements[0].x1, 1000);
  EXPECT_EQ(doc.elements[0].selected, 0);
  EXPECT_EQ(doc.elements[1].selected, 0);
  EXPECT_EQ(doc.elements[2].selected, 1);
  // Undo takes back the second paste only.
  doc.Undo();
  // The first paste stays: three elements back to two.
  EXPECT_EQ(doc.elements.size(), 2u);
}

TEST(Clipboard, GroupIdsShiftPastTheIdsInUseAndLooseElementsBecomeOneGroup) {
  Document doc;
  doc.elements = {Selected(Pad(0, 0), {1}), Selected(Pad(100, 0), {1})};
  CopySelection(doc);
  doc.elements.push_back(Pad(500, 0));
  doc.elements.back().groups = {2, 4};
  Paste(doc, kCopper1);
  ASSERT_EQ(doc.elements.size(), 5u);
  // g = 5: the copied id 1 becomes 6, and the shared id stops GroupSelection.
  EXPECT_EQ(doc.elements[3].groups, std::vector<std::int16_t>{6});
  EXPECT_EQ(doc.elements[4].groups, std::vector<std::int16_t>{6});

  // With no group ids in use, the pasted loose elements are joined under the first free id, 1.
  Document loose;
  loose.elements = {Selected(Pad(0, 0)), Selected(Pad(100, 0))};
  CopySelection(loose);
  Paste(loose, kCopper1);
  EXPECT_EQ(loose.elements[2].groups, std::vector<std::int16_t>{1});
  EXPECT_EQ(loose.elements[3].groups, std::vector<std::int16_t>{1});
}

// Each case is a layer, an active layer and the expected layer. An element keeps its kind of
// layer, copper or print, and takes the active layer's side. Example: kPrint2 pasted with kCopper1
// active becomes kPrint1, while kCopper1 with kPrint1 active stays kCopper1.
TEST(Clipboard, PastedElementsMoveToTheActiveSide) {
  struct Case {
    int layer, active, expected;
  };
  for (const Case c : {Case{kPrint2, kCopper1, kPrint1}, Case{kPrint2, kPrint1, kPrint1},
                       Case{kCopper1, kCopper2, kCopper2}, Case{kCopper2, kCopper2, kCopper2},
                       Case{kPrint1, kPrint2, kPrint2}, Case{kCopper1, kPrint1, kCopper1}}) {
    Document doc;
    doc.elements = {Selected(Pad(0, 0, c.layer))};
    CopySelection(doc);
    Paste(doc, c.active);
    EXPECT_EQ(doc.elements.back().layer, c.expected) << c.layer << " on " << c.active;
  }
}

// An empty clipboard adds nothing and returns 0, yet the deselection is recorded, so Undo selects
// the pad again.
TEST(Clipboard, EmptyPasteStillDeselectsAndCanBeUndone) {
  Document doc;
  doc.elements = {Selected(Pad(0, 0)), Pad(100, 0)};
  EXPECT_EQ(Paste(doc, kCopper1), 0u);
  EXPECT_EQ(doc.elements.size(), 2u);
  EXPECT_EQ(doc.elements[0].selected, 0);
  doc.Undo();
  EXPECT_EQ(doc.elements[0].selected, 1);
}

// Checks that the cut element goes to the clipboard and that a paste clears its oldGroupNumber, 7
// here. Then Duplicate replaces the clipboard with the shifted copy of the new selection.
TEST(Clipboard, CutRemovesTheSelectionAndDuplicateReplacesTheClipboard) {
  Document doc;
  doc.elements = {Selected(Pad(0, 0)), Pad(100, 0)};
  doc.elements[0].oldGroupNumber = 7;
  CutSelection(doc);
  ASSERT_EQ(doc.elements.size(), 1u);
  ASSERT_EQ(doc.clipboard.size(), 1u);
  EXPECT_EQ(doc.clipboard[0].x1, 0);
  Paste(doc, kCopper1);
  EXPECT_EQ(doc.elements.back().oldGroupNumber, 0);
  doc.Undo();
  doc.Undo();  // the undo of the paste's undo: the paste is back
  doc.DeselectAll();
  doc.elements[0].selected = 1;  // the pad at (100, 0)
  EXPECT_EQ(Duplicate(doc, kCopper1), 1u);
  ASSERT_EQ(doc.clipboard.size(), 1u);
  EXPECT_EQ(doc.clipboard[0].x1, 354);  // the duplicate's copy, already shifted once
  EXPECT_EQ(doc.elements.back().x1, 354);
}

// kListCapacity - 1 elements plus two pasted would pass the capacity. The paste throws before
// adding any, and the clipboard is left unshifted.
TEST(Clipboard, AFullListRefusesThePasteWithoutHalfAdding) {
  Document doc;
  doc.elements.assign(kListCapacity - 1, Pad(0, 0));
  doc.clipboard = {Pad(0, 0), Pad(1, 1)};
  EXPECT_THROW(Paste(doc, kCopper1), ListCapacityError);
  EXPECT_EQ(doc.elements.size(), kListCapacity - 1);
  EXPECT_EQ(doc.clipboard[0].x1, 0);
}

// Encoding and decoding must round trip in stored content. Cuts at 0, 5 and one byte short must
// throw and leave the target list as it was.
TEST(Clipboard, BytesBetweenProgramsRoundTripAndDamageIsRefused) {
  ElementList list = {Selected(Pad(10, -20), {3, 5})};
  Element track = NewTrack(30, kCopper2);
  AppendVertex(track, {0, 0});
  AppendVertex(track, {100, -100});
  list.push_back(track);
  const std::vector<std::uint8_t> bytes = EncodeClipboard(list);
  ElementList back;
  DecodeClipboard(bytes.data(), bytes.size(), back);
  ASSERT_EQ(back.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(SameStoredContent(back[i], list[i]));

  ElementList kept = {Pad(1, 1)};
  for (std::size_t cut : {std::size_t{0}, std::size_t{5}, bytes.size() - 1}) {
    EXPECT_THROW(DecodeClipboard(bytes.data(), cut, kept), LayoutFormatError) << cut;
    EXPECT_EQ(kept.size(), 1u);
  }
  std::vector<std::uint8_t> other = bytes;
  other[3] = 0;  // not our magic
  EXPECT_THROW(DecodeClipboard(other.data(), other.size(), kept), LayoutFormatError);
}

}  // namespace
}  // namespace kuprova
