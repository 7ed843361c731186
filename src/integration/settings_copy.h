// Seeding the default profile's settings key with the installing user's settings.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/registry.h"
#include "platform/os/string_list.h"

namespace quon::integration {

enum class TValKind : std::uint8_t { kOther = 0, kString = 1, kExpandString = 2, kInteger = 3, kBinary = 4 };

// One saved registry value of the key open in SettingsRegistry.
class TVal {
public:
    // Stores the queried type and size, then reads the data; a failed read leaves "", 0 or zero bytes.
    TVal(const std::string& name, const platform::RegDataInfo& info);

    TValKind Kind = TValKind::kOther;
    std::int32_t DataSize = 0;
    std::string StrValue;
    std::int32_t IntValue = 0;
    std::vector<std::uint8_t> BinValue;
};

// The snapshot: value names in enumeration order, each with its TVal (none when it could not be queried).
extern std::unique_ptr<platform::TStringList<TVal>> SavedValues;

// Snapshot of the open key into SavedValues; false when listing was interrupted (entries so far stay).
bool ReadKeyValues();
// Writes SavedValues into the open key and releases it; true when every entry was written, false when no
// snapshot was taken or a write failed (the writing stops there, and the list is released too).
bool WriteKeyValues();

// True when values were copied; false when the user has no settings key. Raises to abort.
bool CopyUserSettings();

}  // namespace quon::integration
