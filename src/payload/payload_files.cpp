#include "payload/payload_files.h"

#include <windows.h>

#include <utility>

#include "platform/os/file_flush.h"
#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/resources.h"

namespace quon::payload {

bool WriteWholeFile(const std::string& path, const void* data, std::size_t size,
                    const std::function<void()>& whileFlushing) {
    if (size > MAXDWORD) return false;
    // Made new: a name that something already holds (a link put there, say) is never opened and written
    // through.
    platform::unique_file file = platform::OpenFile(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    if (!file) return false;
    if (!platform::WriteImageBytes(file, data, size)) {
        file.reset();
        platform::RemoveFile(path);
        return false;
    }
    // The copy is on disk before it takes the real name; the caller's own work hides the wait for the disk.
    platform::BackgroundFlush flush(std::move(file));
    if (whileFlushing) whileFlushing();
    if (!flush.Finish()) {
        platform::RemoveFile(path);
        return false;
    }
    return true;
}

bool CanReplaceInstalled(const std::string& dest) {
    // Checked here because a replacing move does not refuse these files everywhere (Wine replaces a read-only
    // file, and an administrator may write one), while deleting them is refused.
    const DWORD a = platform::FileAttributes(dest);
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_READONLY)) return false;
    // Opening for writing and deleting, with every sharing allowed, fails exactly when another holder bars
    // it: a reader without delete sharing, or the image of a running program.
    const platform::unique_file probe =
        platform::OpenFile(dest, GENERIC_READ | GENERIC_WRITE | DELETE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    return static_cast<bool>(probe);
}

bool ReplaceInstalled(const std::string& temp, const std::string& dest) {
    if (!CanReplaceInstalled(dest)) return false;
    return platform::MoveFileReplacing(temp, dest);
}

bool NameFreshFile(const std::string& temp, const std::string& dest) {
    // No replacing: a file that appeared meanwhile under dest is not overwritten.
    return platform::MoveFileToNewName(temp, dest);
}

}  // namespace quon::payload
