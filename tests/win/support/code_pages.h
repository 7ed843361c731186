// Fixture bytes in a code page: language modules are written in their own code page, as shipped.
#pragma once
#include <string>

namespace quon::test {

// The UTF-8 text in the code page (a character the code page lacks becomes its default character).
std::string InCodePage(const std::string& utf8, unsigned codePage);

}  // namespace quon::test
