#include "integration/uninstall_entry.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "integration/entry_backup.h"
#include "integration/install_date.h"
#include "integration/path_ops.h"
#include "payload/file_list_rules.h"
#include "payload/held_places.h"
#include "platform/os/errors.h"
#include "platform/os/registry.h"
#include "platform/os/system_info.h"
#include "state/product_identity.h"
#include "state/shared_state.h"

#ifndef QUON_PRODUCT_WEB_ADDRESS
#error "QUON_PRODUCT_WEB_ADDRESS is set by the build (CMake cache variable of the same name)"
#endif

namespace quon::integration {

const char* const ProductWebAddress = QUON_PRODUCT_WEB_ADDRESS;

namespace {

void ReportEntryFailure(const std::string& entryKey) {
    const std::string shownKey = "HKEY_LOCAL_MACHINE\\" + entryKey;
    state::ShowError("Can't write the uninstall entry " + shownKey + ".",
                     "Не удаётся записать сведения для удаления программы в раздел " + shownKey + ".");
}

// The product's files as the build lists them, where the setup writes them, in KB rounded up: what Programs
// and Features shows as the size. A file that is not there (the server's program elsewhere) counts nothing,
// nor does one that a link leads to: each is asked of the held folder it lies in.
int InstalledKilobytes() {
    unsigned long long bytes = 0;
    for (const std::string_view list :
         {state::kLangModuleList, state::kPayloadList, state::kServerOnlyFile}) {
        for (std::string_view rest = list; !rest.empty(); rest = payload::RestOfList(rest)) {
            const std::string_view entry = payload::FirstListEntry(rest);
            const std::string dest =
                payload::DestinationFor(state::InstallDir, entry, payload::EntryType(entry));
            if (const auto size = payload::InstalledFileSize(dest)) bytes += *size;
        }
    }
    return static_cast<int>((bytes + 1023) / 1024);
}

// One value of the entry as its writer sees it: the open key, the value's name, the number its row holds
// (if any) and the entry's name.
struct EntryValueSlot {
    platform::TRegistry& reg;
    std::string_view name;
    const int* number;
    const std::string& displayName;
    void Text(std::string_view text) const { reg.WriteString(name, text); }
    void Number(int value) const { reg.WriteInteger(name, value); }
};

struct EntryValue {
    std::string_view name;
    void (*write)(const EntryValueSlot& value);  // writes the value, or leaves it as it is
    const int* number = nullptr;
};

// Writers that several values share: the help page, and the number that a row holds, which is not written
// when it is -1 (a part of the version that the build does not know).
constexpr auto kHelpLink = [](const EntryValueSlot& v) {
    v.Text(std::string(ProductWebAddress) + "/" + state::ProgName + ".htm");
};
constexpr auto kNumber = [](const EntryValueSlot& v) {
    if (*v.number != -1) v.Number(*v.number);
};
constexpr int kYes = 1;

// The values of the uninstall entry, in the order they are written: where the installation is and how it is
// removed first, its name last, since Windows lists an entry only once it has a DisplayName. A run ended
// between two writes of a new entry leaves one that is not listed. The same names are saved before the
// writes and put back after one that fails.
constexpr EntryValue kEntryValues[] = {
    {"InstallLocation", [](const EntryValueSlot& v) { v.Text(StripBackslash(state::InstallDir)); }},
    {"UninstallString", [](const EntryValueSlot& v) { v.Text(state::UninstallerFile()); }},
    {"VersionMajor", kNumber, &state::ProgVersionMajor},
    {"VersionMinor", kNumber, &state::ProgVersionMinor},
    {"InstallDate", [](const EntryValueSlot& v) { v.Text(FormatInstallDate()); }},
    {"Publisher", [](const EntryValueSlot& v) { v.Text(state::RussianUi ? "Орвантис" : "Orvantis"); }},
    {"URLInfoAbout", [](const EntryValueSlot& v) { v.Text(ProductWebAddress); }},
    {"HelpLink", kHelpLink},
    {"URLUpdateInfo", kHelpLink},
    // What Programs and Features shows beside the name; the setup has no change or repair to offer.
    {"DisplayVersion", [](const EntryValueSlot& v) { v.Text(state::ProgVersion); }},
    {"DisplayIcon", [](const EntryValueSlot& v) { v.Text(state::ProductFile() + ",0"); }},
    {"EstimatedSize", [](const EntryValueSlot& v) { v.Number(InstalledKilobytes()); }},
    {"NoModify", kNumber, &kYes},
    {"NoRepair", kNumber, &kYes},
    {"DisplayName", [](const EntryValueSlot& v) { v.Text(v.displayName); }},
};

// The names alone, as the backup of the earlier entry takes them.
constexpr auto kEntryValueNames = [] {
    std::array<std::string_view, std::size(kEntryValues)> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kEntryValues[i].name;
    return names;
}();

void WriteEntryValues(const std::string& displayName) {
    auto& reg = *state::SettingsRegistry;
    for (const EntryValue& value : kEntryValues) value.write({reg, value.name, value.number, displayName});
}

}  // namespace

state::Outcome TryUninstallEntry(const std::string& entryKey, bool& firstEntry) {
    auto& reg = *state::SettingsRegistry;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(entryKey, true)) {
        ReportEntryFailure(entryKey);
        return state::Outcome::kReported;
    }
    // Only a key that this trial made goes again: whether an earlier one was there is what the opening
    // itself says, never a query that may fail and take an earlier installation's entry for none.
    const bool madeForTheTrial = reg.CreatedKey();
    firstEntry = madeForTheTrial;
    reg.CloseKey();
    if (madeForTheTrial) reg.DeleteKey(entryKey);
    return state::Outcome::kDone;
}

state::Outcome WriteUninstallEntry(const std::string& entryKey, const std::string& displayName) {
    using platform::Guarded;
    using platform::RegistryError;
    auto& reg = *state::SettingsRegistry;
    // A registry refusal or lack of memory is a failure of this step: the earlier entry is put back, and a
    // failure of that too ends the step alike.
    const bool written = Guarded<RegistryError>(
        [&] {
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            if (!reg.OpenKey(entryKey, true)) return false;
            const EntryBackup earlierEntry(reg, !reg.CreatedKey(), kEntryValueNames);
            return Guarded<RegistryError>(
                [&] {
                    WriteEntryValues(displayName);
                    return true;
                },
                [&] {
                    earlierEntry.Restore(reg, entryKey);
                    return false;
                });
        },
        [] { return false; });
    reg.CloseKey();
    if (written) return state::Outcome::kDone;
    ReportEntryFailure(entryKey);
    state::OpenSettingsKey();
    return state::Outcome::kReported;
}

std::string FormatInstallDate() {
    const platform::LocalDate today = platform::TodayLocal();
    return FormatInstallDate(today.year, today.month, today.day);
}

}  // namespace quon::integration
