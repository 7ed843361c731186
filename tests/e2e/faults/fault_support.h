// Steps shared by the fault and limit scenarios: running a setup exe to its end while answering every box,
// digests of installed files (old or new bytes), older copies of the payload, texts in the ANSI code page.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace quon::e2e::faults {

inline constexpr const char* kProgVersion = "2.6.15f.132";
inline constexpr const char* kCompletionEnglish =
    "The Quon 2.6.15f.132\r\nForest ambient sounds is now installed.";

// A file's size and 64-bit FNV-1a hash; present is false when it cannot be read.
struct Digest {
    bool present = false;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const Digest&) const = default;
};
Digest DigestOfBytes(const std::string& bytes);
void PrintTo(const Digest& d, std::ostream* os);
Digest DigestOfFile(const std::string& path);

// One file that an installation into a folder writes, with the bytes it must get.
struct PayloadFile {
    std::string name;   // as installed: "quon.exe", "language\\!codes.lng"
    std::string path;   // full path
    std::string fresh;  // the bytes the setup carries
};
// The nineteen payload files and the thirteen language modules of an installation into folder ("\" at the
// end).
std::vector<PayloadFile> InstalledFilesOf(const std::string& folder);

// A copy of an installed file that differs from the setup's bytes but carries the same version, so that the
// setup replaces it without asking: an executable with bytes appended, a sound bank with its last byte
// changed, a language module with a line of free text added.
std::string OlderCopy(const PayloadFile& file);
// Writes the older copy of every file (clearing a read-only attribute first) and removes temporary copies.
void PutOlderCopies(const std::vector<PayloadFile>& files);

// How each file compares with its old and its new bytes.
struct IntegrityCount {
    int checked = 0, oldBytes = 0, newBytes = 0, missing = 0, damaged = 0;
    std::vector<std::string> bad;  // names of the missing and the damaged ones
    int intact() const { return oldBytes + newBytes; }
};
IntegrityCount CheckOldOrNew(const std::vector<PayloadFile>& files);
// Files of the folder (and of its language folder) whose name ends with the temporary "0".
std::vector<std::string> TemporaryCopies(const std::string& folder);

// What a run of the setup did.
struct RunRecord {
    std::vector<std::string> boxes;  // texts of the boxes shown, in order
    bool wizardShown = false;
    bool wizardStayed = false;  // a box was shown over the options page and the wizard stayed open
    bool completed = false;     // the completion box came
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
    DWORD nextClickedAt = 0;  // tick count when Next was clicked on the options page
    DWORD completionAt = 0;   // tick count when the completion box came
    // Product processes that were running when the setup had ended (a product that the setup started is
    // created before the setup ends; RunSetup waits for each of them to end, so its log is complete).
    int productProcesses = 0;
};
// For failure messages: the boxes, whether the wizard came and how the process ended.
std::string Describe(const RunRecord& r);

// Decides the button for a box: IDOK, IDYES or IDNO.
using BoxAnswer = std::function<int(const MessageBoxInfo&)>;
int AnswerOkOrNo(const MessageBoxInfo& box);  // No to a question, OK to anything else

// The box that ends an installation in which count files could not be installed.
std::string FailedFilesText(int count);

// The completion box: its text carries the product's version and it is no error box.
bool IsCompletion(const std::string& text);

struct InstallOptions {
    std::string exe = QUON_SETUP_EXE;
    std::string folder;            // typed on the options page; empty keeps the proposal
    bool cancelInWizard = false;   // Cancel on the licence page instead of installing
    bool runAfterInstall = false;  // leave "run after install" checked
    BoxAnswer answer = AnswerOkOrNo;
    DWORD timeoutMs = 180000;
    std::function<void(const Wizard&)> onWizard;  // called when the wizard is up, before any click
};
// Starts the setup and drives it as a user would: answers the boxes of the preparation, confirms the licence,
// clears "run after install" (unless asked to keep it), types the folder, Next, answers the boxes of the
// installation and the completion box, and waits for the process to end. When a box comes over the options
// page, the wizard is cancelled after it. Every failure to end in time is a test failure.
RunRecord RunSetup(const InstallOptions& options);
// Starts the setup (the stand-in product it may start ends soon) without driving it.
bool StartSetup(pilot::SetupRun& run, const std::string& exe = QUON_SETUP_EXE, const std::string& cwd = "");

// Texts in the ANSI code page of the scenario's locale, and as UTF-16.
std::string Utf8Of(const char8_t* utf8);  // the setup and the pilot take texts as UTF-8
std::wstring Wide(const char8_t* utf8);
std::string WideFileBytes(const std::wstring& path);  // empty when it cannot be read

bool CopyFileTo(const std::string& from, const std::string& to);
bool MakeFolders(const std::string& path);  // with every missing parent
void RemoveTree(const std::string& path);
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);
std::string Join(const std::vector<std::string>& texts);

// A file held open by this process with no sharing at all, so that the setup can neither read, write nor
// delete it; closed on destruction.
class HeldFile {
public:
    explicit HeldFile(const std::string& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace quon::e2e::faults
