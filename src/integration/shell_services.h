// The shell's folder dialog and starting the installed product.
#pragma once
#include <string>

namespace quon::integration {

bool BrowseForFolder(const std::string& title, std::string& path);
void RunProgram();

}  // namespace quon::integration
