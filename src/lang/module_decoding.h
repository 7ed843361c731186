// A language module's texts as UTF-8, decoded from the code page the module is written in on this system.
#pragma once
#include <string>
#include <string_view>

namespace quon::lang {

// The module's code page here: the build's table, else its [LangCharSet] as Windows defines it.
unsigned ModuleCodePageHere(std::string_view fileName, std::string_view moduleText);

// Text found in a module, decoded from its code page; from the system's ANSI code page when Windows cannot
// decode that one.
std::string DecodeModuleText(std::string_view bytes, unsigned codePage);

}  // namespace quon::lang
