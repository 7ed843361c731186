// The driver: the preparation phase before the wizard and the finishing phase after it.
#pragma once
#include <string>

namespace quon::app {

extern std::string PreviousInstallDir;
extern std::string LangFileList;
extern std::string OsDescription;

// True when the wizard may be shown.
bool PrepareSetup();
void FinishSetup();

}  // namespace quon::app
