/*
 * Keeps registry values as raw type and bytes, so they go back unchanged whatever their type; the
 * snapshot must be taken before the first write to the key.
 */
#include "integration/entry_backup.h"

#include "platform/os/errors.h"

namespace quon::integration {

EntryBackup::EntryBackup(const platform::TRegistry& registry, bool existed,
                         std::span<const std::string_view> names)
    : existed_(existed) {
    if (!existed) return;  // a key made by this run goes as a whole
    for (const std::string_view name : names) {
        Value value;
        value.name = std::string(name);
        value.present = registry.ReadRawValue(name, value.type, value.data);
        values_.push_back(std::move(value));
    }
}

void EntryBackup::Restore(platform::TRegistry& registry, const std::string& key) const {
    if (!existed_) {
        registry.CloseKey();
        registry.DeleteKey(key);
        return;
    }
    // A key that has vanished since the snapshot raises here, before any value is written.
    if (!registry.OpenKey(key, false)) throw platform::RegistryError("Cannot open " + key);
    for (const Value& value : values_) {
        // A value absent both then and now is skipped, so DeleteValue runs only on one that
        // exists.
        if (value.present)
            registry.WriteRawValue(value.name, value.type, value.data);
        else if (registry.ValueExists(value.name))
            registry.DeleteValue(value.name);
    }
}

}  // namespace quon::integration
