// Recognising a running copy of the product and asking it to quit.
#pragma once

namespace quon::app {

// False when the product's named mapping already exists, that is when the product runs.
bool ProductNotRunning();
// Posts WM_QUIT to the product's main window when there is one, then pauses 512 ms.
void RequestProductQuit();

}  // namespace quon::app
