// The one place where text changes form: UTF-8 inside the program, UTF-16 for the W calls of Windows, and
// the 8-bit code pages that language modules are written in, decoded to UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quon::platform {

// UTF-8 to UTF-16; a byte that is no part of a valid sequence becomes U+FFFD.
std::wstring Wide(std::string_view utf8);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view wide);
// The text of a zero-terminated buffer of at most capacity units (a field of a Windows structure).
std::string Utf8(const wchar_t* text, std::size_t capacity);

// Text in the code page, as UTF-8; nothing when this Windows cannot decode that code page.
std::optional<std::string> DecodeCodePage(std::string_view bytes, unsigned codePage);

// The system's ANSI code page (65001 where Windows runs with UTF-8 for the 8-bit calls).
unsigned AnsiCodePage();
// The code page of a font character set as Windows defines it (TranslateCharsetInfo); nothing for a
// character set that Windows does not know or whose code page is not installed.
std::optional<unsigned> CharsetCodePage(int charset);

}  // namespace quon::platform
