// The progress unit's state, shared by the operations (main thread) and the window's own thread.
// Each value has one writer; the values that cross threads are atomics so that the main thread sees them
// in the order the progress thread wrote them.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/os/thread.h"

namespace quon::progress {

// The window's outer size at 96 DPI, and the least it ever has.
inline constexpr int ProgressWidth = 408;
inline constexpr int ProgressHeight = 76;

// Written by the main thread.
extern DWORD ProgressThread;  // id of the one progress thread; 0 until the first ShowProgress
extern int ProgressThreadsStarted;
// The thread's end, which the main thread joins once it sees it ended; null until the first ShowProgress.
extern std::shared_ptr<platform::TThreadEnd> ProgressThreadEnd;
// Read by the progress thread while it creates the window, so the main thread writes them only while no
// progress thread runs.
extern std::string PendingTitle;
extern std::string PendingText;

// Written by the progress thread.
extern std::atomic<HWND> ProgressWindow;
extern std::atomic<HWND> StatusLabel;
extern std::atomic<HWND> ProgressBar;
extern int ProgressLeft;  // read by the main thread only once ProgressWindowCreated is seen
extern int ProgressTop;
extern int ProgressOuterWidth;  // the outer size as made: larger than the least where the DPI asks for it
extern int ProgressOuterHeight;
extern std::atomic<bool> ProgressWindowCreated;  // set once, after the window and its children exist

// Starts the progress thread, which ends ProgressThreadEnd; it creates the window from PendingTitle and
// PendingText. Returns its id, or 0 when it could not be started.
DWORD StartProgressThread();

}  // namespace quon::progress
