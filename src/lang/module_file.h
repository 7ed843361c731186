// Reading a language module file whole, from its first byte, for one lookup.
#pragma once
#include <cstddef>
#include <string>

#include "platform/os/handles.h"
#include "platform/os/held_folder.h"

namespace quon::lang {

// The most a language module can be: the shipped ones are 10 to 15 KB of text, and a line has no length
// limit of its own, so a module with a line of a megabyte besides its entries is still read. A larger file
// is no module, and is never loaded whole.
inline constexpr std::size_t kModuleSizeLimit = 2 << 20;

// A module is the file name inside the held folder (opened as that folder's own file: a link put in its place
// is refused), or, where no folder is given, the file at folderPath + name.
struct ModulePlace {
    const platform::HeldFolder* folder = nullptr;
    std::string folderPath;
    std::string name;
};

// A module file bound to one place that stays open between lookups; others may read it meanwhile, not write.
class ModuleFile {
public:
    ModuleFile() = default;
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // Binds to place, closing the file that was open.
    void Bind(ModulePlace place);
    bool IsBound() const { return !place_.name.empty(); }
    // Opens the file if it is not open, then reads it from the start; false when it cannot be opened or read,
    // or holds more than a module can.
    bool ReadAll(std::string& text);
    void Close() { file_.reset(); }
    // Closes and forgets the path.
    void Unbind();

private:
    ModulePlace place_;
    platform::unique_file file_;
};

// Opens the module, reads it whole and closes it again; false when it cannot be opened or read, or holds more
// than a module can.
bool ReadModuleFileOnce(const ModulePlace& place, std::string& text);

}  // namespace quon::lang
