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

// A module file bound to one name in the held language folder that stays open between lookups; others may
// read it meanwhile, not write. It is opened as that folder's own file: a link put in its place is refused.
class ModuleFile {
public:
    ModuleFile() = default;
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // Binds to name in folder (which outlives the binding), closing the file that was open.
    void Bind(const platform::HeldFolder& folder, const std::string& name);
    bool IsBound() const { return folder_ != nullptr; }
    // Opens the file if it is not open, then reads it from the start; false when it cannot be opened or read,
    // or holds more than a module can.
    bool ReadAll(std::string& text);
    void Close() { file_.reset(); }
    // Closes and forgets the name.
    void Unbind();

private:
    const platform::HeldFolder* folder_ = nullptr;
    std::string name_;
    platform::unique_file file_;
};

// Opens name in folder, reads it whole and closes it again; false when it cannot be opened or read, or holds
// more than a module can.
bool ReadModuleFileOnce(const platform::HeldFolder& folder, const std::string& name, std::string& text);

}  // namespace quon::lang
