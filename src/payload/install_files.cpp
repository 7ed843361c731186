#include "payload/install_files.h"

#include <windows.h>

#include <functional>
#include <stdexcept>

#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "payload/file_list_rules.h"
#include "payload/link_refusal.h"
#include "payload/payload_files.h"
#include "payload/version_info.h"
#include "payload/version_question.h"
#include "platform/os/file_links.h"
#include "platform/os/errors.h"
#include "platform/os/file_system.h"
#include "platform/os/folder_rights.h"
#include "platform/os/pause.h"
#include "platform/os/resources.h"
#include "platform/os/stopwatch.h"
#include "progress/setup_progress.h"
#include "state/product_identity.h"
#include "state/shared_state.h"

namespace quon::payload {

std::string FileList;
int FailedFileCount = 0;
std::function<void()> PauseWork;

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
void RemoveOwnCopy(const std::string& temp) { platform::RemoveStaleFile(temp); }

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

}  // namespace

namespace {

// One file in three steps, the same for every file: write the complete copy, decide whether it replaces
// the installed file, give it the real name. Returns kFailed at the first step that fails, with the copy
// dealt with; reported says whether that failure has shown a box of its own (a link refused).
FileOutcome PlaceFile(const std::string& resName, const std::string& fileType, const std::string& dest,
                      bool compare, const std::function<void()>& whileFlushing, bool& reported) {
    // A missing resource writes nothing: an installed file stays as it is. The bytes are written from where
    // the program's image holds them, so no file needs memory of its own size.
    platform::ResourceView bytes;
    if (!platform::FindResourceView(resName, fileType, bytes)) return FileOutcome::kFailed;
    const VersionCarrier carrier = CarrierOf(fileType);
    const std::string temp = TemporaryName(dest);
    // Nothing is written or removed through a link under either name; a copy left by an earlier run goes
    // first, as itself, so that the new one is made new.
    if (RefusedAsLink(dest)) {
        reported = true;
        return FileOutcome::kFailed;
    }
    switch (platform::RemoveStaleFile(temp)) {
        case platform::StaleRemoval::kGone:
            break;
        case platform::StaleRemoval::kLeadsElsewhere:
            ShowLinkRefused(temp);
            reported = true;
            return FileOutcome::kFailed;
        case platform::StaleRemoval::kFailed:
            return FileOutcome::kFailed;
    }
    const bool installed = platform::IsExistingFile(dest);
    const bool compared = installed && compare && carrier != VersionCarrier::kNone;
    // A type without a version is refused up front where an overwrite would be refused.
    if (installed && !compared && !CanReplaceInstalled(dest)) return FileOutcome::kFailed;

    // Even a fresh file takes its name only once all its bytes are on disk: a setup that is stopped
    // meanwhile leaves no partial file under the real name.
    if (!WriteWholeFile(temp, bytes.data, bytes.size, whileFlushing)) return FileOutcome::kFailed;

    bool asked = false;
    if (compared) {
        const VersionVerdict verdict = CompareVersions(carrier, temp, dest);
        if (verdict.older) {
            progress::HideProgress();
            asked = true;
            if (AskReplaceOlder(dest, verdict.newText, verdict.installedText) != IDYES) {
                RemoveOwnCopy(temp);
                progress::ShowProgress("", "");
                return FileOutcome::kKept;
            }
        }
    }

    const bool named = installed ? ReplaceInstalled(temp, dest) : NameFreshFile(temp, dest);
    if (asked) progress::ShowProgress("", "");
    // After a failed replacement of a compared file its complete copy stays beside it; no other copy stays.
    if (!named && !compared) RemoveOwnCopy(temp);
    return named ? FileOutcome::kWritten : FileOutcome::kFailed;
}

}  // namespace

FileOutcome InstallFile(const std::string& resName, const std::string& fileType, const std::string& dest,
                        bool compare, const std::function<void()>& whileFlushing) {
    bool reported = false;
    FileOutcome outcome = FileOutcome::kFailed;
    try {
        outcome = PlaceFile(resName, fileType, dest, compare, whileFlushing, reported);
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
void WaitForFile(const std::string& dest, FileOutcome outcome, const platform::Stopwatch& step) {
    if (PauseWork) {
        const std::function<void()> work = std::move(PauseWork);
        PauseWork = nullptr;
        work();
    }
    const DWORD spent = step.ElapsedMs();
    if (spent < kFileWaitMs) platform::Pause(kFileWaitMs - spent);
    if (outcome == FileOutcome::kFailed) return;
    for (int i = 0; i < kMaxExtraFileWaits && !platform::IsExistingFile(dest); ++i)
        platform::Pause(kFileWaitMs);
}

}  // namespace

std::size_t LongestInstalledSuffix() {
    return LongestPathUnderFolder({state::kLangModuleList, state::kPayloadList, state::kServerOnlyFile});
}

bool InstallFiles() {
    FailedFileCount = 0;
    const int count = CountListNames(FileList);
    if (count == 0) return false;
    // The first file's step begins as its window is made, so that the making falls inside its pause.
    platform::Stopwatch step;
    progress::ShowProgress(ProgressTitle(), "");
    progress::SetProgressPosition(0);
    progress::SetProgressRange(count);

    // The folders themselves are never links: a junction higher up their path is.
    if (RefusedAsLink(state::InstallDir)) {
        progress::HideProgress();
        return false;
    }
    if (FileList.find(".lng;") != std::string::npos) {
        const std::string folder = state::InstallDir + "language\\";
        if (RefusedAsLink(folder)) {
            progress::HideProgress();
            return false;
        }
        if (!platform::IsExistingFolder(folder) && !platform::CreateProductFolder(folder)) {
            progress::HideProgress();
            state::ShowError("Can't create " + folder + ".", "Не удаётся создать папку " + folder + ".");
            return false;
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
        WaitForFile(dest, outcome, step);
        FileList = std::string(RestOfList(FileList));
    }
    progress::HideProgress();
    return true;
}

}  // namespace quon::payload
