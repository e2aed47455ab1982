// The four most recently used layout files (D1 the most recent), kept in LAYOUT.INI.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/editor/value_lists.h"

namespace kuprova {

class RecentFiles {
 public:
  static constexpr int kCount = 4;

  // Entries as stored: UTF-8 paths, empty when unused.
  const std::array<std::string, kCount>& entries() const { return entries_; }
  const std::string& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }

  // A name already in the list (ignoring case) leaves the list as it is, order included;
  // otherwise it becomes D1 and the others move down, D4 falling out. True when the list changed.
  bool Add(std::string_view name);

  // Section History, keys D1..D4.
  void Load(ProfileStore& ini);
  void Save(ProfileStore& ini) const;

  // An item shows only for an entry longer than one character.
  bool Visible(int index) const;
  // "&1 " and the entry, its own ampersands doubled so that they show instead of marking a key.
  std::string Caption(int index) const;

 private:
  std::array<std::string, kCount> entries_;
};

// Equal after case folding of ASCII, Latin-1 and Cyrillic letters, the letters a file name of
// this program's users holds; other characters compare as they are.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Characters, not bytes, of a UTF-8 string.
std::size_t Utf8Length(std::string_view s);

}  // namespace kuprova
