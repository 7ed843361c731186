// The progress window: a "PlainWindow" with a title, a status line and a bar, owned by a thread of its own.
// Every operation is called from the main thread.
#pragma once
#include <string>

namespace quon::progress {

void ShowProgress(const std::string& title, const std::string& text);
void HideProgress();
void SetProgressTitle(const std::string& title);
void SetProgressText(const std::string& text);
// Returns once the bar reports maximum as its upper limit, or when no window will come (it could not be
// made, or no ShowProgress started one).
void SetProgressRange(int maximum);
// Returns at once: the bar moves, and redraws, on the progress thread, before any later call reaches it.
void SetProgressPosition(int position);

}  // namespace quon::progress
