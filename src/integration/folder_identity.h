// Whether two spellings name one folder: C:\PROGRA~2\Quon\ and C:\Program Files (x86)\Quon\ are one.
#pragma once
#include <string>

namespace quon::integration {

// Where both folders exist, the file system decides (its identity of each); otherwise their long full
// paths are compared, the ASCII letters folded, a final "\" aside.
bool IsSameFolder(const std::string& a, const std::string& b);

}  // namespace quon::integration
