// Which code page the text of a language module is written in, so that a lookup can decode what it found.
// The module keeps its bytes: keys, numbers and line ends are read on them, only the texts are decoded.
#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace quon::lang {

// The code page that the build converted a shipped module to, by file name (A to Z folded); nothing for a
// module that the setup does not carry.
std::optional<unsigned> ShippedModuleCodePage(std::string_view fileName);

// What the system answers about code pages.
struct SystemCodePages {
    unsigned ansi = 1252;  // the system's ANSI code page
    // The code page of a font character set as Windows defines it; nothing when it knows none.
    std::function<std::optional<unsigned>(int charset)> ofCharset;
};

// A shipped module is decoded by the build's table. Any other module by its [LangCharSet] (low 8 bits): the
// default and the OEM character set name no code page of their own, so the module is taken to be written in
// the system's ANSI code page, as it is when its character set is unknown or its [LangCharSet] is missing or
// not a number.
unsigned ModuleCodePage(std::string_view fileName, std::string_view moduleText,
                        const SystemCodePages& system);

}  // namespace quon::lang
