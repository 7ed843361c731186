// The common controls' progress bar: its range and its position.
#pragma once
#include <windows.h>

namespace quon::platform {

// Makes the common controls' classes known to this thread.
void InitCommonControlClasses();
// Sets the bar's range to 0..maximum; true when the bar reports that range afterwards.
bool SetProgressBarRange(HWND bar, int maximum);
void SetProgressBarPosition(HWND bar, int position);

}  // namespace quon::platform
