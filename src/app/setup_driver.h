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

// The boxes that end the finishing phase: the success in the selected module's words (false, and no box,
// when the module could not be read for them), or how many files could not be installed.
bool ShowCompletionBox();
void ShowFailedFilesBox(int count);

}  // namespace quon::app
