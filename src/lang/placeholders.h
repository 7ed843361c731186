// Inserting arguments for "%1" to "%4" in a module text, and the bound of every text made from a module.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quon::lang {

// The most a text made from a language module can be, in bytes of UTF-8, once its placeholders are filled
// in. The longest shipped text, a licence, is a few kilobytes; but a module may hold a line as long as the
// whole file, and a text that repeats a placeholder repeats its argument, so a text is cut at this bound.
inline constexpr std::size_t kModuleTextLimit = 64 << 10;

// Cuts text to at most kModuleTextLimit bytes, before the UTF-8 character that would cross the bound.
void CutToModuleTextLimit(std::string& text);

// Whether text is as long as a cut text can be: what it said beyond the bound is not known.
bool MayHaveBeenCut(std::string_view text);

// Replaces every "%1" with args[0], then every "%2" with args[1], and so on up to "%4", each step working on
// the text the earlier ones left. It stops at the first placeholder the text lacks, and leaves a placeholder
// without an argument, and all higher ones, as they are. The text and each step's result are cut at the
// bound, and no step builds more than the bound.
std::string ReplacePlaceholders(std::string text, const std::vector<std::string>& args);

}  // namespace quon::lang
