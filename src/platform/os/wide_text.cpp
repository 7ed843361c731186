/*
 * Converts text between UTF-16, UTF-8 and 8-bit code pages: one call to Windows measures the
 * result, a second fills a string of just that size. Lengths are passed explicitly, so embedded
 * zeros are kept and no terminator is counted. Text in a code page goes to UTF-16 first and from
 * there to UTF-8.
 */
#include "platform/os/wide_text.h"

#include <windows.h>

#include <climits>
#include <cwchar>

namespace quon::platform {
namespace {

// MultiByteToWideChar of the whole text; false when the code page refuses it.
bool ToWide(unsigned codePage, std::string_view bytes, std::wstring& wide) {
    wide.clear();
    if (bytes.empty()) return true;
    // Windows takes the length as an int, in which -1 means zero-terminated text, so a larger size
    // must not reach the cast.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const int length = static_cast<int>(bytes.size());
    const int count = ::MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (count <= 0) return false;
    wide.resize(static_cast<std::size_t>(count));
    return ::MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), count) == count;
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    std::wstring wide;
    ToWide(CP_UTF8, utf8, wide);  // never refused: invalid bytes are replaced
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    // Windows fails on a length of 0, so empty text is answered here.
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX)) return std::string();
    const int length = static_cast<int>(wide.size());
    const int count = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (count <= 0) return std::string();
    std::string utf8(static_cast<std::size_t>(count), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), count, nullptr, nullptr);
    return utf8;
}

std::string Utf8(const wchar_t* text, std::size_t capacity) {
    if (!text) return std::string();
    // The count stops at capacity, so a field filled to its last unit without a zero is not read
    // past its end.
    return Utf8(std::wstring_view(text, ::wcsnlen(text, capacity)));
}

std::optional<std::string> DecodeCodePage(std::string_view bytes, unsigned codePage) {
    if (codePage != CP_UTF8 && !::IsValidCodePage(codePage)) return std::nullopt;
    std::wstring wide;
    if (!ToWide(codePage, bytes, wide)) return std::nullopt;
    return Utf8(wide);
}

unsigned AnsiCodePage() { return ::GetACP(); }

std::optional<unsigned> CharsetCodePage(int charset) {
    CHARSETINFO info{};
    // With TCI_SRCCHARSET the pointer argument carries the number itself, not an address. Only the
    // low byte counts; 204 (Russian) gives 1251.
    const auto source = reinterpret_cast<DWORD*>(static_cast<ULONG_PTR>(charset & 0xFF));
    if (!::TranslateCharsetInfo(source, &info, TCI_SRCCHARSET)) return std::nullopt;
    if (info.ciACP != CP_UTF8 && !::IsValidCodePage(info.ciACP)) return std::nullopt;
    return info.ciACP;
}

}  // namespace quon::platform
