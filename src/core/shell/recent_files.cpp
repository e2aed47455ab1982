/*
 * Keeps a fixed list of recently opened file names, newest first, and stores it as keys D1, D2 and
 * so on in the History section of a profile. Add compares names without regard to case, using its
 * own UTF-8 decoding and case folding. Visible and Caption turn an entry into a menu item.
 */
#include "core/shell/recent_files.h"

#include <cstdint>

namespace kuprova {

namespace {

constexpr std::string_view kSection = "History";

// Decodes one character at s[i] and advances i; a malformed byte stands for itself.
char32_t NextChar(std::string_view s, std::size_t& i) {
  // Two-byte example: the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](std::size_t k) {
    return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  };
  auto bits = [&](std::size_t k) { return static_cast<char32_t>(s[i + k] & 0x3F); };
  if (b0 >= 0xC0 && b0 < 0xE0 && cont(1)) {
    const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1);
    i += 2;
    return c;
  }
  if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
    const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
    i += 3;
    return c;
  }
  if (b0 >= 0xF0 && b0 < 0xF8 && cont(1) && cont(2) && cont(3)) {
    const char32_t c =
        (static_cast<char32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    i += 4;
    return c;
  }
  // ASCII bytes and bytes that do not start a complete sequence are consumed one at a time, so
  // every caller's loop keeps moving.
  ++i;
  return b0;
}

// Folding covers only ASCII, the Latin-1 capitals and basic Cyrillic. For example, 0xC4 becomes
// 0xE4 and Ё (0x401) becomes 0x451. Every other character must match exactly.
char32_t Fold(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1, without the sign ×
  if (c >= 0x410 && c <= 0x42F) return c + 32;             // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 80;             // Ѐ..Џ, Ё among them
  return c;
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size())
    if (Fold(NextChar(a, i)) != Fold(NextChar(b, j))) return false;
  // Both strings must run out together, so "abc" does not match "abcd".
  return i == a.size() && j == b.size();
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) NextChar(s, i);
  return n;
}

// A name that is already present stays where it is. Otherwise the entries move down one place and
// the one at kCount - 1 is overwritten.
bool RecentFiles::Add(std::string_view name) {
  for (const std::string& e : entries_)
    if (EqualIgnoringCase(e, name)) return false;
  for (std::size_t k = kCount - 1; k > 0; --k) entries_[k] = std::move(entries_[k - 1]);
  entries_[0] = std::string(name);
  return true;
}

void RecentFiles::Load(ProfileStore& ini) {
  for (int k = 0; k < kCount; ++k)
    entries_[static_cast<std::size_t>(k)] = ini.ReadString(kSection, "D" + std::to_string(k + 1));
}

void RecentFiles::Save(ProfileStore& ini) const {
  for (int k = 0; k < kCount; ++k)
    ini.WriteString(kSection, "D" + std::to_string(k + 1), entries_[static_cast<std::size_t>(k)]);
}

bool RecentFiles::Visible(int index) const {
  // Counts characters, not bytes: empty entries and entries of a single character are hidden.
  return Utf8Length(entry(index)) > 1;
}

std::string RecentFiles::Caption(int index) const {
  std::string caption = "&" + std::to_string(index + 1) + " ";
  for (char c : entry(index)) {
    // A '&' is doubled so that it shows literally instead of marking the accelerator: "A&B" at
    // index 0 becomes "&1 A&&B".
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption;
}

}  // namespace kuprova
