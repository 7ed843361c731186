// The file names that the language rules know: the two fallback modules and the translators' code list.
#pragma once
#include <string_view>

namespace quon::lang {

inline constexpr std::string_view kEnglishModule = "english.lng";
inline constexpr std::string_view kRussianModule = "russian.lng";
// The modules' folder inside the installation folder, with its final "\".
inline constexpr const char* kLanguageFolder = "language\\";

// One of the two modules that the others fall back to (letter case of A to Z aside).
bool IsFallbackModule(std::string_view path);
// A module's name ends with ".lng" in any letter case. A search for "*.lng" also finds names whose short
// form matches, such as the temporary copy "spanish.lng0" (SPANIS~1.LNG): its long name is no module's.
bool HasModuleExtension(std::string_view name);
// The translators' code list as installed ("!codes.lng"): a file name that holds "!" is no module, is never
// listed, read or compared for a version.
bool IsCodeListName(std::string_view path);
// The code list under either name: as installed, or as the build stages it ("codes.lng").
bool IsCodeList(std::string_view path);

}  // namespace quon::lang
