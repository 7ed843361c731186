// The driver: the preparation phase before the wizard and the finishing phase after it.
#pragma once
#include <string>

namespace quon::setup {

extern std::string PreviousInstallDir;
extern std::string LangFileList;
extern std::string OsDescription;

// Sets the product identity from the build's constants (the first step of the preparation).
void SetProductIdentity();
// True when the wizard may be shown.
bool PrepareSetup();
void FinishSetup();

}  // namespace quon::setup
