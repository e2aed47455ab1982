// LAYOUT.INI in memory, as the profile functions show it: values come back without surrounding
// blanks. Shared by the value-list tests and their fuzz target.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/editor/value_lists.h"

namespace kuprova {

class MemoryProfile : public ProfileStore {
 public:
  std::map<std::string, std::map<std::string, std::string>> sections;

  std::string ReadString(std::string_view section, std::string_view key) override {
    const auto s = sections.find(std::string(section));
    if (s == sections.end()) return {};
    const auto k = s->second.find(std::string(key));
    if (k == s->second.end()) return {};
    const std::string& v = k->second;
    const std::size_t b = v.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return v.substr(b, v.find_last_not_of(' ') - b + 1);
  }
  void WriteString(std::string_view section, std::string_view key,
                   std::string_view value) override {
    sections[std::string(section)][std::string(key)] = std::string(value);
  }
  void EraseSection(std::string_view section) override { sections.erase(std::string(section)); }
};

}  // namespace kuprova
