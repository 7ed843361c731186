// The progress window: a "PlainWindow" with a title, a status line and a bar, owned by a thread of its own.
// Every operation is called from the main thread.
#pragma once
#include <windows.h>

#include <string>

namespace quon::progress {

void ShowProgress(const std::string& title, const std::string& text);
void HideProgress();
void SetProgressTitle(const std::string& title);
void SetProgressText(const std::string& text);
// Returns once the bar reports maximum as its upper limit, or when the window could not be made.
void SetProgressRange(int maximum);
void SetProgressPosition(int position);

// Read by tests: the windows as the progress thread created them (null before).
HWND ProgressWindowHandle();
HWND StatusLabelHandle();
HWND ProgressBarHandle();

}  // namespace quon::progress
