// What the tests read of the progress unit beyond its operations: the windows as its thread created them
// (null before) and the thread that was started (never more than one).
#pragma once
#include <windows.h>

#include "progress/progress_state.h"

namespace quon::progress {

inline HWND ProgressWindowHandle() { return ProgressWindow.load(); }
inline HWND StatusLabelHandle() { return StatusLabel.load(); }
inline HWND ProgressBarHandle() { return ProgressBar.load(); }
// 0 before the first ShowProgress.
inline DWORD ProgressThreadId() { return ProgressThread; }
inline int ProgressThreadCount() { return ProgressThreadsStarted; }

}  // namespace quon::progress
