#include "payload/payload_files.h"

#include <windows.h>

#include <utility>

#include "platform/os/file_flush.h"
#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/resources.h"

namespace quon::payload {

bool WriteWholeFile(const platform::HeldFolder& folder, const std::string& name, const void* data,
                    std::size_t size, const std::function<void()>& whileFlushing,
                    const std::function<void(const void*, std::size_t)>& written) {
    if (size > MAXDWORD) return false;
    // Made new: a name that something already holds (a link put there, say) is never opened and written
    // through.
    platform::unique_file file = folder.OpenFile(name, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    if (!file) return false;
    if (!platform::WriteImageBytes(file, data, size, written)) {
        file.reset();
        folder.Remove(name);
        return false;
    }
    // The copy is on disk before it takes the real name; the caller's own work hides the wait for the disk.
    platform::BackgroundFlush flush(std::move(file));
    if (whileFlushing) whileFlushing();
    if (!flush.Finish()) {
        folder.Remove(name);
        return false;
    }
    return true;
}

bool CanReplaceInstalled(const platform::HeldFolder& folder, const std::string& name) {
    // Checked here because a replacing move does not refuse these files everywhere (Wine replaces a read-only
    // file, and an administrator may write one), while deleting them is refused.
    const DWORD a = folder.Attributes(name);
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_READONLY)) return false;
    // Opening for writing and deleting, with every sharing allowed, fails exactly when another holder bars
    // it: a reader without delete sharing, or the image of a running program.
    const platform::unique_file probe =
        folder.OpenFile(name, GENERIC_READ | GENERIC_WRITE | DELETE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    return static_cast<bool>(probe);
}

bool ReplaceInstalled(const platform::HeldFolder& folder, const std::string& temp, const std::string& name) {
    if (!CanReplaceInstalled(folder, name)) return false;
    return folder.Rename(temp, name, true);
}

bool NameFreshFile(const platform::HeldFolder& folder, const std::string& temp, const std::string& name) {
    // No replacing: a file that appeared meanwhile under name is not overwritten.
    return folder.Rename(temp, name, false);
}

}  // namespace quon::payload
