// Finding an entry of a language module by its key. Every search starts at the module's first line; keys
// match with only A to Z folded, and a key line must begin with "[" in its first column.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quon::lang {

// A line that holds nothing but bytes 0x00 to 0x20; it ends an entry.
bool IsEmptyModuleLine(std::string_view line);

// Whether line is the key line of key.
bool IsKeyLineFor(std::string_view line, std::string_view key);

// Finds the first key line of key; pos is then at the line after it, and keyLine (when given) holds the
// 1-based number of the key line.
bool FindEntry(std::string_view text, std::string_view key, std::size_t& pos, std::size_t* keyLine = nullptr);

// The entry's first value line; nothing when the entry is missing or that line is empty.
std::optional<std::string> FindEntryValue(std::string_view text, std::string_view key);

// The entry's value lines joined with CR LF, without the first one when skipFirst is set; nothing when the
// entry is missing or its first value line is empty.
std::optional<std::string> FindEntryText(std::string_view text, std::string_view key, bool skipFirst);

}  // namespace quon::lang
