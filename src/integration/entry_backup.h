// What the uninstall entry held before this run wrote to it, so that a run that does not complete can put
// the earlier installation's entry back as it was.
#pragma once
#include <windows.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/registry.h"

namespace quon::integration {

class EntryBackup {
public:
    // Reads the named values of the key that registry has open; existed says whether the key was there
    // before this run opened it.
    EntryBackup(const platform::TRegistry& registry, bool existed, std::span<const std::string_view> names);
    // Puts every named value back as it was (a value that was not there is removed again) into the key
    // that registry has open, or deletes the key when it did not exist before; raises what the registry
    // raises.
    void Restore(platform::TRegistry& registry, const std::string& key) const;

private:
    struct Value {
        std::string name;
        bool present = false;
        DWORD type = REG_NONE;
        std::string data;
    };
    bool existed_;
    std::vector<Value> values_;
};

}  // namespace quon::integration
