#include "payload/install_files.h"

#include <windows.h>

#include <functional>
#include <stdexcept>

#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "lang/module_names.h"
#include "payload/carried_digests.h"
#include "payload/file_list_rules.h"
#include "payload/held_places.h"
#include "payload/link_refusal.h"
#include "payload/payload_files.h"
#include "payload/version_info.h"
#include "payload/version_question.h"
#include "platform/os/errors.h"
#include "platform/os/file_links.h"
#include "platform/os/file_system.h"
#include "platform/os/folder_rights.h"
#include "platform/os/handles.h"
#include "platform/os/pause.h"
#include "platform/os/resources.h"
#include "platform/os/stopwatch.h"
#include "progress/setup_progress.h"
#include "state/product_identity.h"
#include "state/shared_state.h"

namespace quon::payload {

constinit std::string FileList;
int FailedFileCount = 0;
int DamagedFileCount = 0;

void ShowCantInstall(const std::string& dest) {
    state::ShowError("Can't install " + dest, "Не удается установить " + dest);
}

namespace {

// Each file's fixed pause: the shortest time from its name shown to the next file's, which also waits for
// the file to be there under its real name (WaitForFile repeats it, bounded, while it is not). The file's
// write, flush and new name and the bar's move are made inside it, so that they cost no time of their own.
constexpr DWORD kFileWaitMs = 128;
// A file that was written is there at once; the bound only keeps the wait from hanging on a file that
// something else removed meanwhile.
constexpr int kMaxExtraFileWaits = 40;

// The setup's own copy goes as itself: should a link have taken its place meanwhile, never what it leads to.
void RemoveOwnCopy(const platform::HeldFolder& folder, const std::string& temp) { folder.RemoveStale(temp); }

std::string ProgressTitle() {
    if (lang::CurrentModuleIndex >= 0) return lang::LangString(lang::entry::kFilesInstall) + "...";
    if (state::RussianUi) return "Установка файлов " + state::ProgNameLocal + " " + state::ProgVersion;
    return state::ProgCaption + " " + state::ProgVersion + " files copying...";
}

struct VersionVerdict {
    bool older = false;
    std::string newText;
    std::string installedText;
};

// One version of a file in the held folder; the file is opened for reading only, with no sharing, and closed
// again, so that it can be replaced at once.
int IntegerVersion(VersionCarrier carrier, const platform::HeldFolder& folder, const std::string& name,
                   const std::string& shownName) {
    if (!folder.IsExistingFile(name)) return 0;
    return ReadIntegerVersion(carrier, folder.OpenFile(name, GENERIC_READ, 0, OPEN_EXISTING), shownName);
}

std::string ExeVersion(const platform::HeldFolder& folder, const std::string& name) {
    if (!folder.IsExistingFile(name)) return {};
    return ReadExeFileVersion(folder.OpenFile(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
}

// The new version is read from the temporary copy first, then the installed one, both inside the held folder.
VersionVerdict CompareVersions(VersionCarrier carrier, const platform::HeldFolder& folder,
                               const std::string& temp, const std::string& name) {
    VersionVerdict v;
    const std::string dest = folder.Path() + name;
    if (carrier == VersionCarrier::kExe) {
        v.newText = ExeVersion(folder, temp);
        v.installedText = ExeVersion(folder, name);
        v.older = IsOlderExeVersion(v.newText, v.installedText);
        return v;
    }
    // The reference list (a "!" in its name) has no version and is never read for one.
    if (carrier == VersionCarrier::kNone || (carrier == VersionCarrier::kLang && !IsComparedLangName(dest)))
        return v;
    const int fresh = IntegerVersion(carrier, folder, temp, folder.Path() + temp);
    const int installed = IntegerVersion(carrier, folder, name, dest);
    v.older = installed > fresh;
    v.newText = std::to_string(fresh);
    v.installedText = std::to_string(installed);
    return v;
}

}  // namespace

namespace {

// One file in three steps, the same for every file: write the complete copy, decide whether it replaces
// the installed file, give it the real name. Returns kFailed at the first step that fails, with the copy
// dealt with; reported says whether that failure has shown a box of its own (a link refused).
FileOutcome PlaceFile(const platform::HeldFolder& folder, const std::string& resName,
                      const std::string& fileType, const std::string& name, bool compare,
                      const std::function<void()>& whileFlushing, bool& reported) {
    // A missing resource writes nothing: an installed file stays as it is. The bytes are written from where
    // the program's image holds them, so no file needs memory of its own size.
    platform::ResourceView bytes;
    if (!platform::FindResourceView(resName, fileType, bytes)) return FileOutcome::kFailed;
    const VersionCarrier carrier = CarrierOf(fileType);
    const std::string temp = TemporaryName(name);
    // Nothing is written or removed through a link under either name; a copy left by an earlier run goes
    // first, as itself, so that the new one is made new.
    if (folder.LeadsElsewhere(name)) {
        ShowLinkRefused(folder.Path() + name);
        reported = true;
        return FileOutcome::kFailed;
    }
    switch (folder.RemoveStale(temp)) {
        case platform::StaleRemoval::kGone:
            break;
        case platform::StaleRemoval::kLeadsElsewhere:
            ShowLinkRefused(folder.Path() + temp);
            reported = true;
            return FileOutcome::kFailed;
        case platform::StaleRemoval::kFailed:
            return FileOutcome::kFailed;
    }
    const bool installed = folder.IsExistingFile(name);
    const bool compared = installed && compare && carrier != VersionCarrier::kNone;
    // A type without a version is refused up front where an overwrite would be refused.
    if (installed && !compared && !CanReplaceInstalled(folder, name)) return FileOutcome::kFailed;

    // Even a fresh file takes its name only once all its bytes are on disk: a setup that is stopped
    // meanwhile leaves no partial file under the real name.
    // The bytes are checked against what the build recorded of them as they are written, inside the file's
    // pause; bytes that are not as recorded never take the real name.
    CarriedDigest digest;
    if (!WriteWholeFile(folder, temp, bytes.data, bytes.size, whileFlushing,
                        [&digest](const void* piece, std::size_t size) { digest.Add(piece, size); }))
        return FileOutcome::kFailed;
    if (!digest.IsAsRecorded(resName, fileType)) {
        RemoveOwnCopy(folder, temp);
        ShowDamagedSetup(folder.Path() + name);
        ++DamagedFileCount;
        reported = true;
        return FileOutcome::kFailed;
    }

    bool asked = false;
    if (compared) {
        const VersionVerdict verdict = CompareVersions(carrier, folder, temp, name);
        if (verdict.older) {
            progress::HideProgress();
            asked = true;
            if (AskReplaceOlder(folder.Path() + name, verdict.newText, verdict.installedText) != IDYES) {
                RemoveOwnCopy(folder, temp);
                progress::ShowProgress("", "");
                return FileOutcome::kKept;
            }
        }
    }

    const bool named = installed ? ReplaceInstalled(folder, temp, name) : NameFreshFile(folder, temp, name);
    if (asked) progress::ShowProgress("", "");
    // After a failed replacement of a compared file its complete copy stays beside it; no other copy stays.
    if (!named && !compared) RemoveOwnCopy(folder, temp);
    return named ? FileOutcome::kWritten : FileOutcome::kFailed;
}

// The folder of dest as the run holds it, or, for a folder that the run does not hold, held for this one file
// (in local). Null, with the refusal shown when reported is set, when it cannot be held.
const platform::HeldFolder* FolderOf(const std::string& folderPath, platform::HeldFolder& local,
                                     bool& reported) {
    if (const platform::HeldFolder* held = HeldFolderAt(folderPath)) return held;
    std::string where;
    const platform::FolderCheck check = platform::HeldFolder::Open(folderPath, local, where);
    if (check == platform::FolderCheck::kLeadsElsewhere) {
        ShowLinkRefused(where);
        reported = true;
    }
    return check == platform::FolderCheck::kHeld ? &local : nullptr;
}

}  // namespace

FileOutcome InstallFile(const std::string& resName, const std::string& fileType, const std::string& dest,
                        bool compare, const std::function<void()>& whileFlushing) {
    bool reported = false;
    FileOutcome outcome = FileOutcome::kFailed;
    try {
        const std::size_t sep = dest.find_last_of('\\');
        platform::HeldFolder local;
        const platform::HeldFolder* folder =
            sep == std::string::npos ? nullptr : FolderOf(dest.substr(0, sep + 1), local, reported);
        if (folder)
            outcome =
                PlaceFile(*folder, resName, fileType, dest.substr(sep + 1), compare, whileFlushing, reported);
    } catch (const platform::Error&) {
        outcome = FileOutcome::kFailed;
    }
    if (outcome == FileOutcome::kFailed && !reported) ShowCantInstall(dest);
    return outcome;
}

namespace {

// Each file's step lasts one pause at least, counted from the moment its name was shown (for the first file,
// from the moment its window began to be made): the write, the flush, the new name and the bar's move (which
// redraws meanwhile) fall inside it. A file whose own work took longer goes on at once, and the next file
// still gets a whole pause of its own. The wait goes on only for a file that should be there and is not yet.
void WaitForFile(const std::string& dest, FileOutcome outcome, const platform::Stopwatch& step,
                 const std::function<void()>& work) {
    if (work) work();
    const DWORD spent = step.ElapsedMs();
    if (spent < kFileWaitMs) platform::Pause(kFileWaitMs - spent);
    if (outcome == FileOutcome::kFailed) return;
    // Asked of the folder that the file was written in, never of the path again.
    const std::size_t sep = dest.find_last_of('\\');
    const platform::HeldFolder* folder =
        sep == std::string::npos ? nullptr : HeldFolderAt(dest.substr(0, sep + 1));
    if (!folder) return;
    for (int i = 0; i < kMaxExtraFileWaits && !folder->IsExistingFile(dest.substr(sep + 1)); ++i)
        platform::Pause(kFileWaitMs);
}

}  // namespace

std::size_t LongestInstalledSuffix() {
    return LongestPathUnderFolder({state::kLangModuleList, state::kPayloadList, state::kServerOnlyFile});
}

state::Outcome InstallFiles(const std::vector<std::function<void()>>& inPauses) {
    FailedFileCount = 0;
    DamagedFileCount = 0;
    const int count = CountListNames(FileList);
    if (count == 0) return state::Outcome::kReported;
    // The first file's step begins as its window is made, so that the making falls inside its pause.
    platform::Stopwatch step;
    progress::ShowProgress(ProgressTitle(), "");
    progress::SetProgressPosition(0);
    progress::SetProgressRange(count);

    // Both folders are checked from the volume root and held from here on: every file goes relative to them.
    const bool keep = KeepsHeldFolders();
    platform::scope_exit release([keep] {
        if (!keep) ReleaseHeldFolders();
    });
    std::string where;
    const platform::FolderCheck install = HoldInstallFolder(where);
    if (install == platform::FolderCheck::kLeadsElsewhere) {
        progress::HideProgress();
        ShowLinkRefused(where);
        return state::Outcome::kReported;
    }
    if (FileList.find(".lng;") != std::string::npos) {
        const std::string folder = state::InstallDir + lang::kLanguageFolder;
        const platform::FolderCheck language = install == platform::FolderCheck::kHeld
                                                   ? HoldLanguageFolder(where)
                                                   : platform::FolderCheck::kFailed;
        if (language == platform::FolderCheck::kLeadsElsewhere) {
            progress::HideProgress();
            ShowLinkRefused(where);
            return state::Outcome::kReported;
        }
        if (language != platform::FolderCheck::kHeld) {
            progress::HideProgress();
            state::ShowError("Can't create " + folder + ".", "Не удаётся создать папку " + folder + ".");
            return state::Outcome::kReported;
        }
    }

    for (int k = 1; k <= count; ++k) {
        const std::string entry(FirstListEntry(FileList));
        const std::string fileType = EntryType(entry);
        const std::string dest = DestinationFor(state::InstallDir, entry, fileType);
        progress::SetProgressText(dest);
        if (k > 1) step = platform::Stopwatch();
        const FileOutcome outcome = InstallFile(EntryStem(entry), fileType, dest, true);

        if (outcome == FileOutcome::kFailed) ++FailedFileCount;
        progress::SetProgressPosition(k);
        WaitForFile(
            dest, outcome, step,
            static_cast<std::size_t>(k) <= inPauses.size() ? inPauses[k - 1] : std::function<void()>());
        FileList = std::string(RestOfList(FileList));
    }
    progress::HideProgress();
    return state::Outcome::kDone;
}

}  // namespace quon::payload
