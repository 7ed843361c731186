#include "platform/ui/progress_bar.h"

#include <commctrl.h>

namespace quon::platform {

void InitCommonControlClasses() { ::InitCommonControls(); }

bool SetProgressBarRange(HWND bar, int maximum) {
    ::SendMessageW(bar, PBM_SETRANGE32, 0, maximum);
    return ::SendMessageW(bar, PBM_GETRANGE, FALSE, 0) == maximum;
}

// A sent message that does not wait for the bar's redraw; sent messages keep their order.
void SetProgressBarPosition(HWND bar, int position) { ::SendNotifyMessageW(bar, PBM_SETPOS, position, 0); }

}  // namespace quon::platform
