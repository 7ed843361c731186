#include "integration/settings_copy.h"

#include <algorithm>
#include <stdexcept>

#include "platform/os/errors.h"
#include "platform/os/handles.h"
#include "state/shared_state.h"

namespace quon::integration {

constinit std::unique_ptr<platform::TStringList<TVal>> SavedValues;

namespace {

TValKind KindOf(platform::RegDataType type) {
    switch (type) {
        case platform::RegDataType::kString:
            return TValKind::kString;
        case platform::RegDataType::kExpandString:
            return TValKind::kExpandString;
        case platform::RegDataType::kInteger:
            return TValKind::kInteger;
        case platform::RegDataType::kBinary:
            return TValKind::kBinary;
        default:
            return TValKind::kOther;
    }
}

}  // namespace

TVal::TVal(const std::string& name, const platform::RegDataInfo& info)
    : Kind(KindOf(info.type)), DataSize(info.dataSize) {
    auto& reg = *state::SettingsRegistry;
    try {
        switch (Kind) {
            case TValKind::kString:
            case TValKind::kExpandString:
                StrValue = reg.ReadString(name);
                break;
            case TValKind::kInteger:
                IntValue = reg.ReadInteger(name);
                break;
            case TValKind::kBinary:
                BinValue.assign(static_cast<size_t>(DataSize > 0 ? DataSize : 0), 0);
                reg.ReadBinaryData(name, BinValue.data(), static_cast<int>(BinValue.size()));
                break;
            case TValKind::kOther:
                break;
        }
    } catch (const platform::RegistryError&) {
        // The value changed since it was queried: it is copied with its empty text, 0 or zero bytes.
        StrValue.clear();
        IntValue = 0;
        std::fill(BinValue.begin(), BinValue.end(), std::uint8_t{0});
    }
}

bool ReadKeyValues() {
    SavedValues = std::make_unique<platform::TStringList<TVal>>();
    auto& reg = *state::SettingsRegistry;
    try {
        for (auto& name : reg.GetValueNames()) SavedValues->Add(name);
        for (auto& entry : *SavedValues) {
            platform::RegDataInfo info;
            if (reg.GetDataInfo(entry.name, info)) entry.object = std::make_unique<TVal>(entry.name, info);
        }
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

bool WriteKeyValues() {
    auto& reg = *state::SettingsRegistry;
    platform::scope_exit release([] { SavedValues.reset(); });
    if (!SavedValues) return false;  // no snapshot was taken: nothing is written
    try {
        for (auto& entry : *SavedValues) {
            if (!entry.object) continue;
            const TVal& value = *entry.object;
            switch (value.Kind) {
                case TValKind::kString:  // an expandable string arrives as a plain one, with the same text
                case TValKind::kExpandString:
                    reg.WriteString(entry.name, value.StrValue);
                    break;
                case TValKind::kInteger:
                    reg.WriteInteger(entry.name, value.IntValue);
                    break;
                case TValKind::kBinary:
                    reg.WriteBinaryData(
                        entry.name, value.BinValue.data(),
                        std::min<int>(value.DataSize, static_cast<int>(value.BinValue.size())));
                    break;
                case TValKind::kOther:
                    break;
            }
            entry.object.reset();
        }
    } catch (const platform::RegistryError&) {
        return false;  // the loop stops at the failed write; the values written before it stay
    }
    return true;
}

bool CopyUserSettings() {
    auto& reg = *state::SettingsRegistry;
    platform::scope_exit closeKey([&reg] { reg.CloseKey(); });
    reg.SetRootKey(HKEY_CURRENT_USER);
    const std::string key = std::string(state::SettingsKeyPath) + state::ProgName;
    if (!reg.KeyExists(key)) return false;
    if (!reg.OpenKey(key, false)) throw platform::SilentAbort();
    if (!ReadKeyValues()) throw platform::SilentAbort();
    reg.CloseKey();
    state::OpenSettingsKey();
    if (!WriteKeyValues()) throw platform::SilentAbort();
    return true;
}

}  // namespace quon::integration
