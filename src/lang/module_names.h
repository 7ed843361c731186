// The file names that the language rules know: the two fallback modules and the translators' code list.
#pragma once
#include <string_view>

namespace quon::lang {

inline constexpr std::string_view kEnglishModule = "english.lng";
inline constexpr std::string_view kRussianModule = "russian.lng";

// The file name of a path: the text after its last "/" or "\".
std::string_view ModuleFileName(std::string_view path);
// One of the two modules that the others fall back to (letter case of A to Z aside).
bool IsFallbackModule(std::string_view path);
// A module's name ends with ".lng" in any letter case. A search for "*.lng" also finds names whose short
// form matches, such as the temporary copy "spanish.lng0" (SPANIS~1.LNG): its long name is no module's.
bool HasModuleExtension(std::string_view name);
// The translators' code list ("codes.lng", installed as "!codes.lng"): a name with "!" is no module.
bool IsCodeList(std::string_view path);

}  // namespace quon::lang
