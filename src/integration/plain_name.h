// Texts from outside (a language module's product name, say) that become file names: one plain name only.
#pragma once
#include <string_view>

namespace quon::integration {

// True for one file name that Windows takes as it is, in the folder it is put in: not empty, no "\ / : * ? "
// < > |" and no character below 0x20 (so no zero that would cut the rest off), not "." or "..", no final
// dot or blank (Windows drops them), and not a device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9), also not
// with an extension or blanks after it ("nul.txt", "COM1 .lnk"). Text is UTF-8.
bool IsPlainFileName(std::string_view name);
// True for a full path ("X:\..." or "\\server\share\...") whose every name below the drive or the share is
// a plain file name, so a folder that Windows' own tools reach by that path; one final "\" is allowed.
bool HasOnlyPlainNames(std::string_view path);

}  // namespace quon::integration
