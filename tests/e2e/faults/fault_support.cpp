/*
 * Runs a setup executable to its end in the user's place and measures what it left on disk.
 * RunSetup asks WaitEvent again and again what needs attention, passes boxes to Answer, and
 * collects the outcome in a RunRecord. For the files, InstalledFilesOf pairs paths with expected
 * bytes, PutOlderCopies plants altered copies, and CheckOldOrNew sorts what it finds later into
 * old, new, missing or damaged. Planting and checking both compute the old bytes with OlderCopy,
 * which must therefore give the same result for the same file.
 */
#include "faults/fault_support.h"

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "common/whole_files.h"

namespace quon::e2e::faults {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The type comes without its dot and in its original case: "quon.exe" gives "exe", and a name
// without a dot gives "".
std::string FileType(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// "#32770" is the window class of standard Windows dialogs, message boxes included.
HWND VisibleBox(DWORD pid) { return pilot::FindProcessWindow(pid, "#32770"); }

MessageBoxInfo ReadBox(HWND window) {
    MessageBoxInfo info;
    info.window = window;
    ::Sleep(100);  // the box lays out its text first
    info.caption = pilot::WindowText(window);
    // 0xFFFF is the id of a message box's text control. A dialog without one leaves info.text
    // empty.
    if (HWND text = ::GetDlgItem(window, 0xFFFF)) info.text = pilot::WindowText(text);
    return info;
}

enum class Event { kBox, kWizard, kWizardGone, kExit, kTimeout };

// Polls for the next thing that needs the user: a box, the wizard (when asked for), the wizard gone (when
// one is given), or the end of the process.
Event WaitEvent(pilot::SetupRun& run, DWORD ms, bool wantWizard, HWND form, HWND* found) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        // Boxes are looked for first, so a box over the wizard is reported before the wizard
        // itself or its closing.
        if (HWND box = VisibleBox(run.pid())) {
            *found = box;
            return Event::kBox;
        }
        if (wantWizard) {
            if (HWND wizard = pilot::FindProcessWindow(run.pid(), "TSetupForm")) {
                *found = wizard;
                return Event::kWizard;
            }
        }
        // Tested before the process, so a setup that closes its wizard and ends at once gives
        // kWizardGone here and kExit on the next call.
        if (form && (!::IsWindow(form) || !::IsWindowVisible(form))) return Event::kWizardGone;
        if (!run.Running()) return Event::kExit;
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
        // it gives 0x20, or 32 ms.
        if (::GetTickCount() - start > ms) return Event::kTimeout;
        ::Sleep(50);
    }
}

void Answer(RunRecord& record, const MessageBoxInfo& box, const BoxAnswer& answer) {
    record.boxes.push_back(box.text);
    // The completion box gets OK without asking the callback, and its time is taken before the
    // click, so closing it is not counted.
    if (IsCompletion(box.text)) {
        record.completed = true;
        record.completionAt = ::GetTickCount();
        pilot::AnswerMessageBox(box.window, IDOK);
        return;
    }
    pilot::AnswerMessageBox(box.window, answer(box));
}

}  // namespace

Digest DigestOfBytes(const std::string& bytes) {
    Digest d;
    d.present = true;
    d.size = bytes.size();
    std::uint64_t h = 1469598103934665603ull;
    // The bytes must be unsigned: a signed 0xE9 would be widened with leading one bits and change
    // the upper part of the hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    d.hash = h;
    return d;
}

// GoogleTest finds this overload by argument-dependent lookup and prints readable digests when a
// comparison fails.
void PrintTo(const Digest& d, std::ostream* os) {
    if (!d.present) {
        *os << "(no file)";
        return;
    }
    *os << d.size << " bytes, hash " << std::hex << d.hash << std::dec;
}

Digest DigestOfFile(const std::string& path) {
    // Checked before reading, because bytes alone could not tell a missing file from an empty one.
    if (!FileExists(path)) return {};
    return DigestOfBytes(ReadFile(path));
}

std::vector<PayloadFile> InstalledFilesOf(const std::string& folder) {
    std::vector<PayloadFile> files;
    for (const std::string& name : kPayloadNames) files.push_back({name, folder + name, StagedFile(name)});
    for (const std::string& module : kModuleNames) {
        files.push_back(
            {std::string("language\\") + module, folder + "language\\" + module, StagedModule(module)});
    }
    return files;
}

std::string OlderCopy(const PayloadFile& file) {
    const std::string type = FileType(file.name);
    std::string old = file.fresh;
    // The explicit length keeps the leading zero byte, at which a plain C string would end: 1 + 7
    // letters = 8.
    if (type == "exe") return old + std::string("\0OLDCOPY", 8);
    if (type == "3bs" && old.size() > 8) {
        // XOR with a nonzero value changes the byte whatever it was, 0x00 to 0x5A for example. The
        // size stays the same, so the hash alone tells this copy from the new file.
        old.back() = static_cast<char>(old.back() ^ 0x5A);
        return old;
    }
    // Reached by every other type, and also by a "3bs" file of at most 8 bytes.
    return old + "\r\n\r\nAn older copy of this module.\r\n";
}

void PutOlderCopies(const std::vector<PayloadFile>& files) {
    for (const PayloadFile& f : files) {
        ::SetFileAttributesA(f.path.c_str(), FILE_ATTRIBUTE_NORMAL);
        // The read-only attribute is cleared first because WriteFile cannot replace such a file.
        // The first failure ends the loop, leaving the remaining files untouched. The temporary
        // copy removed afterwards is the path plus "0", as in "quon.exe0".
        ASSERT_TRUE(WriteFile(f.path, OlderCopy(f))) << f.path << ": error " << ::GetLastError();
        ::DeleteFileA((f.path + "0").c_str());
    }
}

// Each file lands in exactly one group, so checked equals oldBytes + newBytes + missing + damaged.
// OlderCopy differs from the fresh bytes for every type, so old and new cannot be confused.
IntegrityCount CheckOldOrNew(const std::vector<PayloadFile>& files) {
    IntegrityCount count;
    for (const PayloadFile& f : files) {
        ++count.checked;
        const Digest now = DigestOfFile(f.path);
        if (!now.present) {
            ++count.missing;
            count.bad.push_back(f.name + " (missing)");
        } else if (now == DigestOfBytes(f.fresh)) {
            ++count.newBytes;
        } else if (now == DigestOfBytes(OlderCopy(f))) {
            ++count.oldBytes;
        } else {
            ++count.damaged;
            count.bad.push_back(f.name + " (neither old nor new, " + std::to_string(now.size) + " bytes)");
        }
    }
    return count;
}

// Names are returned relative to folder, such as "language\!codes.lng0". Subfolders ending in "0"
// are left out, and a missing folder adds nothing.
std::vector<std::string> TemporaryCopies(const std::string& folder) {
    std::vector<std::string> temps;
    for (const std::string& sub : {std::string(), std::string("language\\")})
        for (const std::string& name : ListFolder(folder + sub))
            if (EndsWith(name, "0") && FileExists(folder + sub + name)) temps.push_back(sub + name);
    return temps;
}

// Goes by the presence of a No button rather than by the text, so it works in any language of the
// setup.
int AnswerOkOrNo(const MessageBoxInfo& box) { return ::GetDlgItem(box.window, IDNO) ? IDNO : IDOK; }

std::string FailedFilesText(int count) {
    if (count == 1)
        return "1 file of Quon could not be installed. Close the program that uses it and run the setup "
               "again.";
    return std::to_string(count) +
           " files of Quon could not be installed. Close the programs that use them and run the setup again.";
}

bool IsCompletion(const std::string& text) {
    // rfind with position 0 tests the start of the text only. A box that names the version but
    // begins with "Can't" is thus an error and goes to the answer callback.
    return text.find(kProgVersion) != std::string::npos && text.rfind("Can't", 0) != 0;
}

namespace {

std::string ProductLog() { return ArtifactsDir() + "product.log"; }

// A product the setup started holds its files while it runs: the next step waits until every process of
// the product's executable has ended (the setup has created it before it ends itself). Returns how many
// there were.
int WaitForProductsToEnd() {
    int seen = 0;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot list the processes";
        return seen;
    }
    PROCESSENTRY32 entry{};
    // Process32First fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot, &entry); more; more = ::Process32Next(snapshot, &entry)) {
        // The match is by file name without regard to case, so a quon.exe from any folder counts.
        // The snapshot is a single moment: processes started after it are not seen.
        if (::lstrcmpiA(entry.szExeFile, "quon.exe") != 0) continue;
        ++seen;
        HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (!process) continue;  // already gone
        if (::WaitForSingleObject(process, 20000) != WAIT_OBJECT_0)
            ADD_FAILURE() << "the product the setup started (process " << entry.th32ProcessID
                          << ") still runs";
        ::CloseHandle(process);
    }
    ::CloseHandle(snapshot);
    return seen;
}

}  // namespace

bool StartSetup(pilot::SetupRun& run, const std::string& exe, const std::string& cwd) {
    const std::string log = ProductLog();
    ::SetEnvironmentVariableA("QUON_STANDIN_LOG", log.c_str());
    ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", "500");
    return run.Start(exe, cwd);
}

RunRecord RunSetup(const InstallOptions& options) {
    RunRecord record;
    pilot::SetupRun run;
    // A setup that cannot start gives a record with its defaults: exited false and exitCode
    // STILL_ACTIVE.
    if (!StartSetup(run, options.exe)) {
        ADD_FAILURE() << "cannot start " << options.exe;
        return record;
    }
    HWND found = nullptr;
    Wizard w;
    // The preparation: boxes until the wizard shows or the setup ends.
    for (;;) {
        // The time limit applies to each wait, not to the whole run, so every answered box starts
        // it anew.
        const Event e = WaitEvent(run, options.timeoutMs, true, nullptr, &found);
        if (e == Event::kBox) {
            Answer(record, ReadBox(found), options.answer);
            continue;
        }
        if (e == Event::kWizard) w.form = found;
        if (e == Event::kTimeout)
            ADD_FAILURE() << "the setup neither showed its wizard nor ended: " << Join(record.boxes);
        break;
    }
    if (w.form) {
        record.wizardShown = true;
        ::Sleep(300);
        if (options.onWizard) options.onWizard(w);
        if (options.cancelInWizard) {
            pilot::Click(w.CancelButton());
        } else {
            GoToOptions(w);
            // Clicked only when checked, since a click on a cleared box would turn it on. This has
            // to follow GoToOptions, which brings up the page with these controls.
            if (!options.runAfterInstall && pilot::IsChecked(w.RunCheckBox())) pilot::Click(w.RunCheckBox());
            if (!options.folder.empty()) pilot::SetText(w.PathEdit(), options.folder);
            record.nextClickedAt = ::GetTickCount();
            pilot::Click(w.NextButton());
            // The wizard is no longer asked for, as it is still open and would be reported at
            // once. Passing its form makes its closing end the wait.
            const Event e = WaitEvent(run, options.timeoutMs, false, w.form, &found);
            if (e == Event::kBox && ::IsWindow(w.form) && ::IsWindowVisible(w.form)) {
                // A warning over the options page: the wizard stays, and the user gives up.
                Answer(record, ReadBox(found), options.answer);
                record.wizardStayed = ::IsWindowVisible(w.form) != FALSE;
                // Cancel is clicked only if the wizard outlived the answer; otherwise there is no
                // button left to press.
                if (record.wizardStayed) pilot::Click(w.CancelButton());
            } else if (e == Event::kBox) {
                Answer(record, ReadBox(found), options.answer);
            } else if (e == Event::kTimeout) {
                ADD_FAILURE() << "the wizard neither closed nor showed a box after Next";
            }
        }
        // The installation: boxes until the setup ends.
        for (;;) {
            // The form is not passed here: once it is gone, each call would return kWizardGone at
            // once and the loop would stop before the installation ended.
            const Event e = WaitEvent(run, options.timeoutMs, false, nullptr, &found);
            if (e == Event::kBox) {
                Answer(record, ReadBox(found), options.answer);
                continue;
            }
            if (e == Event::kTimeout) ADD_FAILURE() << "the setup did not end; boxes: " << Join(record.boxes);
            break;
        }
    }
    record.exited = run.WaitForExit(options.timeoutMs);
    record.exitCode = run.ExitCode();
    // The exit code was read before Kill, so the record shows the state of the hanging setup and
    // not the result of ending it.
    if (!record.exited) {
        ADD_FAILURE() << "the setup did not end";
        run.Kill();
    }
    // Done after the setup has ended, so that a product it started is already in the process list.
    record.productProcesses = WaitForProductsToEnd();
    return record;
}

std::string Utf8Of(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }

std::wstring Wide(const char8_t* utf8) {
    const char* text = reinterpret_cast<const char*>(utf8);
    // The count includes the closing zero: "é" gives n = 2 and a string of length 1. The second
    // call writes that zero onto the string's own terminator. For empty text n is 1 and nothing
    // more is converted.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1) ::MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
    return out;
}

std::string WideFileBytes(const std::wstring& path) { return test::ReadWholeFile(path); }

bool CopyFileTo(const std::string& from, const std::string& to) {
    // FALSE allows an existing target to be overwritten.
    return ::CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

bool MakeFolders(const std::string& path) {
    std::string part;
    for (size_t i = 0; i < path.size(); ++i) {
        part += path[i];
        // i > 2 skips the root's backslash: for "C:\a\b" it creates "C:\a\" at index 4 and
        // "C:\a\b" at the end. Folders already there are passed over.
        if ((path[i] == '\\' && i > 2) || i + 1 == path.size()) {
            if (!DirExists(part) && !::CreateDirectoryW(pilot::Wide(part).c_str(), nullptr)) return false;
        }
    }
    return DirExists(path);
}

// Works from the inside out, because RemoveDirectory accepts only empty folders. Errors are not
// reported: a file still held open stays, and so do the folders above it.
void RemoveTree(const std::string& path) {
    const std::string folder = path.back() == '\\' ? path : path + "\\";
    for (const std::string& name : ListFolder(folder)) {
        const std::string full = folder + name;
        if (DirExists(full)) {
            RemoveTree(full);
        } else {
            ::SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(full.c_str());
        }
    }
    ::RemoveDirectoryA(folder.c_str());
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement containing what is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa". what must not be empty, since an empty
    // text is found at every position.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string Describe(const RunRecord& r) {
    // Large enough for any 32-bit code: "0x", eight digits and the closing zero take 11
    // characters.
    char code[16];
    std::snprintf(code, sizeof code, "0x%lX", static_cast<unsigned long>(r.exitCode));
    return "boxes " + Join(r.boxes) + "; wizard " + (r.wizardShown ? "shown" : "not shown") +
           (r.exited ? std::string("; exit code ") + code : std::string("; still running"));
}

std::string Join(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += "[" + t + "] ";
    return out;
}

HeldFile::HeldFile(const std::string& path) {
    // OPEN_EXISTING never creates the file, so a missing or already locked one leaves held()
    // false. A test should check that before relying on the lock.
    handle_ =
        ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HeldFile::~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
}

}  // namespace quon::e2e::faults
