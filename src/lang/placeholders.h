// Inserting arguments for "%1" to "%4" in a module text.
#pragma once
#include <string>
#include <vector>

namespace quon::lang {

// Replaces every "%1" with args[0], then every "%2" with args[1], and so on up to "%4", each step working on
// the text the earlier ones left. It stops at the first placeholder the text lacks, and leaves a placeholder
// without an argument, and all higher ones, as they are.
std::string ReplacePlaceholders(std::string text, const std::vector<std::string>& args);

}  // namespace quon::lang
