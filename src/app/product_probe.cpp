#include "app/product_probe.h"

#include <windows.h>

#include "platform/os/named_mapping.h"
#include "platform/os/pause.h"
#include "platform/ui/window_class.h"
#include "state/product_identity.h"

namespace quon::app {

// The top of the program works on the shared state throughout.
using namespace state;

bool ProductNotRunning() { return !platform::NamedMappingExisted(kProductMappingName, kProductMappingSize); }

void RequestProductQuit() {
    if (HWND window = platform::FindTopLevelWindow(kProductWindowClass)) platform::PostQuitTo(window);
    platform::Pause(kProductQuitPauseMs);
}

}  // namespace quon::app
