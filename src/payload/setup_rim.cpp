#include "payload/setup_rim.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "lang/lang_unit.h"
#include "payload/file_list_rules.h"
#include "payload/payload_files.h"
#include "payload/version_info.h"
#include "payload/version_question.h"
#include "progress/setup_progress.h"
#include "setup/cp1251.h"
#include "setup/shared_state.h"

namespace quon::payload {

std::string FileList;

namespace {

constexpr DWORD kFileWaitMs = 128;
// A file that was written is there at once; the bound only keeps the wait from hanging on a file that
// something else removed meanwhile.
constexpr int kMaxExtraFileWaits = 40;

// What InstallFile left at Dest: its new bytes, the installed file it kept, or nothing it could vouch for.
enum class FileOutcome { kWritten, kKept, kFailed };

void ShowCantInstall(const std::string& dest) {
    setup::ShowError("Can't install " + dest, setup::Cp1251(u8"Не удается установить ") + dest);
}

std::string ProgressTitle() {
    if (lang::CurrentModuleIndex >= 0) return lang::LangString("filesinstall") + "...";
    if (setup::RussianUi)
        return setup::Cp1251(u8"Установка файлов ") + setup::ProgNameLocal + " " + setup::ProgVersion;
    return setup::ProgCaption + " " + setup::ProgVersion + " files copying...";
}

struct VersionVerdict {
    bool older = false;
    std::string newText;
    std::string installedText;
};

// The new version is read from the temporary copy first, then the installed one from dest.
VersionVerdict CompareVersions(VersionCarrier carrier, const std::string& temp, const std::string& dest) {
    VersionVerdict v;
    auto numbers = [&v](int fresh, int installed) {
        v.older = installed > fresh;
        v.newText = std::to_string(fresh);
        v.installedText = std::to_string(installed);
    };
    switch (carrier) {
        case VersionCarrier::kExe:
            v.newText = GetExeFileVersion(temp);
            v.installedText = GetExeFileVersion(dest);
            v.older = IsOlderExeVersion(v.newText, v.installedText);
            break;
        case VersionCarrier::kPak:
            numbers(GetPakVersion(temp), GetPakVersion(dest));
            break;
        case VersionCarrier::kSoundBank:
            numbers(GetSoundBankVersion(temp), GetSoundBankVersion(dest));
            break;
        case VersionCarrier::kCok:
            numbers(GetCokVersion(temp), GetCokVersion(dest));
            break;
        case VersionCarrier::kLang:
            // The reference list (a "!" in its name) has no version and is never read for one.
            if (IsComparedLangName(dest)) numbers(GetLangFileVersion(temp), GetLangFileVersion(dest));
            break;
        case VersionCarrier::kNone:
            break;
    }
    return v;
}

// The resource's bytes, copied whole into bytes; false when there is no such resource. The buffer is
// reused from file to file, so that its pages are not made and zeroed anew for each; a buffer too small for
// this file is freed before the larger one is made, so that the two never exist at once.
bool LoadPayload(const std::string& resName, const std::string& fileType, std::vector<char>& bytes) {
    const HMODULE self = ::GetModuleHandleA(nullptr);
    const HRSRC found = ::FindResourceA(self, resName.c_str(), fileType.c_str());
    if (!found) return false;
    const HGLOBAL loaded = ::LoadResource(self, found);
    const char* data = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
    if (!data) return false;
    const DWORD size = ::SizeofResource(self, found);
    if (size > bytes.capacity()) std::vector<char>().swap(bytes);
    bytes.assign(data, data + size);  // may raise std::bad_alloc: a failure of the file like any other
    return true;
}

FileOutcome InstallOne(const std::string& resName, const std::string& fileType, const std::string& dest,
                       bool compare, std::vector<char>& bytes) {
    bool older = false;
    try {
        // A missing resource writes nothing: an installed file stays as it is.
        if (!LoadPayload(resName, fileType, bytes)) {
            ShowCantInstall(dest);
            return FileOutcome::kFailed;
        }
        const VersionCarrier carrier = CarrierOf(fileType);
        const std::string temp = TemporaryName(dest);
        if (!IsExistingFile(dest)) {
            if (!WriteWholeFile(dest, bytes.data(), bytes.size(), false)) {
                ShowCantInstall(dest);
                return FileOutcome::kFailed;
            }
        } else if (compare && carrier != VersionCarrier::kNone) {
            if (!WriteWholeFile(temp, bytes.data(), bytes.size(), true)) {
                ShowCantInstall(dest);
                return FileOutcome::kFailed;
            }
            const VersionVerdict verdict = CompareVersions(carrier, temp, dest);
            older = verdict.older;
            if (older) {
                progress::HideProgress();
                if (AskReplaceOlder(dest, verdict.newText, verdict.installedText) != IDYES) {
                    ::DeleteFileA(temp.c_str());
                    progress::ShowProgress("", "");
                    return FileOutcome::kKept;
                }
            }
            // After a failure here the complete copy stays beside the installed file.
            if (!ReplaceInstalled(temp, dest)) {
                ShowCantInstall(dest);
                return FileOutcome::kFailed;
            }
        } else {
            // A type without a version: refused up front where an overwrite would be refused, and the new
            // bytes replace the installed file only once they are all on disk; no copy stays behind.
            if (!CanReplaceInstalled(dest) || !WriteWholeFile(temp, bytes.data(), bytes.size(), true)) {
                ShowCantInstall(dest);
                return FileOutcome::kFailed;
            }
            if (!ReplaceInstalled(temp, dest)) {
                ::DeleteFileA(temp.c_str());
                ShowCantInstall(dest);
                return FileOutcome::kFailed;
            }
        }
        if (older) progress::ShowProgress("", "");
        return FileOutcome::kWritten;
    } catch (const std::exception&) {
        ShowCantInstall(dest);
        return FileOutcome::kFailed;
    }
}

// Each file costs one pause; the wait goes on only for a file that should be there and is not yet.
void WaitForFile(const std::string& dest, FileOutcome outcome) {
    ::Sleep(kFileWaitMs);
    if (outcome == FileOutcome::kFailed) return;
    for (int i = 0; i < kMaxExtraFileWaits && !IsExistingFile(dest); ++i) ::Sleep(kFileWaitMs);
}

}  // namespace

void InstallFile(const std::string& resName, const std::string& fileType, const std::string& dest,
                 bool compare) {
    std::vector<char> bytes;
    InstallOne(resName, fileType, dest, compare, bytes);
}

bool InstallFiles() {
    const int count = CountListNames(FileList);
    if (count == 0) return false;
    progress::ShowProgress(ProgressTitle(), "");
    progress::SetProgressPosition(0);
    progress::SetProgressRange(count);

    if (FileList.find(".lng;") != std::string::npos) {
        const std::string folder = setup::InstallDir + "language\\";
        if (!IsExistingFolder(folder) && !::CreateDirectoryA(folder.c_str(), nullptr)) {
            progress::HideProgress();
            setup::ShowError("Can't create " + folder + ".",
                             setup::Cp1251(u8"Не удаётся создать папку ") + folder + ".");
            return false;
        }
    }

    std::vector<char> bytes;  // the current file's, whole
    for (int k = 1; k <= count; ++k) {
        const std::string entry(FirstListEntry(FileList));
        const std::string fileType = EntryType(entry);
        const std::string dest = DestinationFor(setup::InstallDir, entry, fileType);
        progress::SetProgressText(dest);
        const FileOutcome outcome = InstallOne(EntryStem(entry), fileType, dest, true, bytes);
        progress::SetProgressPosition(k);
        WaitForFile(dest, outcome);
        FileList = std::string(RestOfList(FileList));
    }
    progress::HideProgress();
    return true;
}

}  // namespace quon::payload
