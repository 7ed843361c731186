#include "support/code_pages.h"

#include <windows.h>

#include "platform/os/wide_text.h"

namespace quon::test {

std::string InCodePage(const std::string& utf8, unsigned codePage) {
    const std::wstring wide = platform::Wide(utf8);
    if (wide.empty()) return std::string();
    const int length = static_cast<int>(wide.size());
    const int count = ::WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(count > 0 ? count : 0), '\0');
    ::WideCharToMultiByte(codePage, 0, wide.data(), length, bytes.data(), count, nullptr, nullptr);
    return bytes;
}

}  // namespace quon::test
