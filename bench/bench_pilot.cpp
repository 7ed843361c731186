// One benchmark round inside Wine: starts the floor program and the real quon-setup.exe, drives the setup
// through its wizard as a user would and times what a user waits for. Prints one "name value" line per figure
// (milliseconds, bytes); script/bench gathers the rounds. The step "peer" drives the NSIS installer of the
// same payload through its pages instead, and prints the same figures for it.
//
// bench_pilot --setup EXE --idle EXE [--dlls a.dll,b.dll] [--copy-src DIR --copy-dst DIR] [--folder DIR]
//             [--steps empty,idle,setup,copy] [--poll-ms 2]
// bench_pilot --peer EXE --steps peer [--copy-src DIR] [--folder DIR]
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_peer_pages.h"
#include "bench_process.h"
#include "bench_wizard.h"
#include "pilot/pilot.h"

using namespace quon;

namespace {

constexpr DWORD kWindowTimeoutMs = 120000;

struct Options {
    std::string setup, idle, peer, copySrc, copyDst, folder;
    std::vector<std::string> dlls;
    std::string steps = "empty,idle,setup,copy";
    DWORD pollMs = 2;
    bool Has(const char* step) const {
        return ("," + steps + ",").find(std::string(",") + step + ",") != std::string::npos;
    }
};

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::string item;
    for (char c : text + ",") {
        if (c == ',') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return out;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--setup")
            o.setup = value;
        else if (key == "--idle")
            o.idle = value;
        else if (key == "--peer")
            o.peer = value;
        else if (key == "--dlls")
            o.dlls = SplitCommas(value);
        else if (key == "--copy-src")
            o.copySrc = value;
        else if (key == "--copy-dst")
            o.copyDst = value;
        else if (key == "--folder")
            o.folder = value;
        else if (key == "--steps")
            o.steps = value;
        else if (key == "--poll-ms")
            o.pollMs = static_cast<DWORD>(std::atoi(value.c_str()));
        else
            return false;
    }
    return !o.idle.empty() || !o.setup.empty() || !o.peer.empty();
}

void Figure(const char* name, double value) { std::printf("%s %.1f\n", name, value); }
void Figure(const char* name, unsigned long long value) { std::printf("%s %llu\n", name, value); }

int Fail(const std::string& what) {
    std::printf("error %s\n", what.c_str());
    std::fflush(stdout);
    return 1;
}

// The private bytes of a process, sampled; their peak is the figure.
class MemoryProbe {
public:
    explicit MemoryProbe(DWORD pid)
        : process_(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid)) {}
    ~MemoryProbe() {
        if (process_) ::CloseHandle(process_);
    }
    MemoryProbe(const MemoryProbe&) = delete;
    MemoryProbe& operator=(const MemoryProbe&) = delete;

    void Sample() {
        PROCESS_MEMORY_COUNTERS_EX c{};
        c.cb = sizeof c;
        if (!process_ ||
            !::GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&c), sizeof c))
            return;
        // Windows reports the commit charge in both; Wine fills PagefileUsage alone (the resident anonymous
        // memory of the process) and reports no peak of its own, hence the sampling.
        const unsigned long long privateBytes =
            c.PrivateUsage > c.PagefileUsage ? c.PrivateUsage : c.PagefileUsage;
        if (privateBytes > peak_) peak_ = privateBytes;
        // The resident set: Wine reports the process's high-water mark (VmHWM) as the peak working set.
        const unsigned long long resident =
            c.PeakWorkingSetSize > c.WorkingSetSize ? c.PeakWorkingSetSize : c.WorkingSetSize;
        if (resident > residentPeak_) residentPeak_ = resident;
        ++samples_;
    }
    unsigned long long peak() const { return peak_; }
    unsigned long long residentPeak() const { return residentPeak_; }
    int samples() const { return samples_; }

private:
    HANDLE process_;
    unsigned long long peak_ = 0;
    unsigned long long residentPeak_ = 0;
    int samples_ = 0;
};

// Polls for a window that find returns every pollMs; ends early when the process has ended. Each poll
// enumerates windows through the Wine server, which the setup's own window calls share: a finer poll would
// slow the setup down by more than it sharpens the figure.
template <class Run, class Find, class OnPoll>
HWND PollUntil(const Run& run, DWORD pollMs, Find find, OnPoll onPoll) {
    const bench::Stopwatch watch;
    do {
        onPoll();
        if (HWND w = find()) return w;
        if (!run.Running()) return nullptr;
        ::Sleep(pollMs);
    } while (watch.Ms() < kWindowTimeoutMs);
    return nullptr;
}

// A visible top-level window of the process with this class.
template <class Run, class OnPoll>
HWND PollForWindow(const Run& run, const char* className, DWORD pollMs, OnPoll onPoll) {
    return PollUntil(
        run, pollMs, [&] { return pilot::FindProcessWindow(run.pid(), className); }, onPoll);
}

template <class Run>
HWND PollForWindow(const Run& run, const char* className, DWORD pollMs) {
    return PollForWindow(run, className, pollMs, [] {});
}

// Where the install time goes, seen from outside: when the progress window came up, and when its bar
// reached each position (the setup moves it once a file is written, before the file's pause).
class ProgressWatch {
public:
    ProgressWatch(DWORD pid, const bench::Stopwatch& clock) : pid_(pid), clock_(clock) {}

    void Sample() {
        if (!bar_) {
            HWND window = pilot::FindProcessWindow(pid_, "PlainWindow");
            if (!window) return;
            shownMs_ = clock_.Ms();
            const auto bars = pilot::Children(window, "msctls_progress32");
            if (bars.empty()) return;
            bar_ = bars.front();
        }
        DWORD_PTR position = 0;
        if (!::SendMessageTimeoutA(bar_, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 100, &position)) return;
        if (static_cast<int>(position) > last_) {
            last_ = static_cast<int>(position);
            lastMs_ = clock_.Ms();
            if (firstMs_ < 0) firstMs_ = lastMs_;
        }
    }
    double shownMs() const { return shownMs_; }
    double firstMs() const { return firstMs_; }
    double lastMs() const { return lastMs_; }
    int lastPosition() const { return last_; }

private:
    DWORD pid_;
    const bench::Stopwatch& clock_;
    HWND bar_ = nullptr;
    int last_ = 0;
    double shownMs_ = -1, firstMs_ = -1, lastMs_ = -1;
};

void CloseAndWait(HWND window, bench::Process& run) {
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    if (!run.WaitForExit(10000)) run.Kill();
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Start of the floor program until its window is on screen.
bool TimeEmptyStart(const Options& o, double& ms) {
    bench::Process idle;
    const bench::Stopwatch watch;
    if (!idle.StartCommand(Quoted(o.idle))) return false;
    HWND w = PollForWindow(idle, "QuonBenchIdle", o.pollMs);
    ms = watch.Ms();
    if (!w) return false;
    CloseAndWait(w, idle);
    return true;
}

int StepEmpty(const Options& o) {
    double ms = 0;
    if (!TimeEmptyStart(o, ms))
        return Fail("the empty program did not show its window");  // warm-up, not counted
    if (!TimeEmptyStart(o, ms)) return Fail("the empty program did not show its window");
    Figure("empty_start_ms", ms);
    return 0;
}

// The floor program with the setup's imports loaded, idle, its window on screen.
int StepIdle(const Options& o) {
    std::string commandLine = Quoted(o.idle);
    for (const std::string& dll : o.dlls) commandLine += " " + dll;
    bench::Process idle;
    if (!idle.StartCommand(commandLine)) return Fail("cannot start the idle program");
    HWND w = PollForWindow(idle, "QuonBenchIdle", o.pollMs);
    if (!w) return Fail("the idle program did not show its window");
    ::Sleep(500);
    MemoryProbe probe(idle.pid());
    for (int i = 0; i < 30; ++i) {
        probe.Sample();
        ::Sleep(10);
    }
    Figure("idle_private_bytes", probe.peak());
    CloseAndWait(w, idle);
    return 0;
}

// Every file of the plain copy's source is installed with its size: the box that ended the timing was the
// completion of a whole installation, not an error.
bool SameFiles(const std::string& source, const std::string& installed, int& count, std::string& problem) {
    WIN32_FIND_DATAA data;
    HANDLE find = ::FindFirstFileA((source + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        problem = "cannot list " + source;
        return false;
    }
    bool ok = true;
    do {
        const std::string name = data.cFileName;
        if (name == "." || name == "..") continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ok = SameFiles(source + "\\" + name, installed + name + "\\", count, problem);
            continue;
        }
        WIN32_FILE_ATTRIBUTE_DATA there;
        if (!::GetFileAttributesExA((installed + name).c_str(), GetFileExInfoStandard, &there) ||
            there.nFileSizeLow != data.nFileSizeLow || there.nFileSizeHigh != data.nFileSizeHigh) {
            problem = installed + name + " is missing or differs";
            ok = false;
        }
        ++count;
    } while (ok && ::FindNextFileA(find, &data));
    ::FindClose(find);
    return ok;
}

// The figures of an installation once its completion box shows: its time and the memory it held; returns
// the box's text.
std::string InstallFigures(HWND box, double installMs, MemoryProbe& probe) {
    probe.Sample();
    ::Sleep(100);  // the box lays out its text
    const std::string text = pilot::WindowText(::GetDlgItem(box, 0xFFFF));
    Figure("install_ms", installMs);
    Figure("install_private_peak_bytes", probe.peak());
    Figure("install_resident_peak_bytes", probe.residentPeak());
    Figure("install_memory_samples", static_cast<unsigned long long>(probe.samples()));
    return text;
}

// The completion box answered: the installer must end, and (with a source folder named) have installed the
// same files as the folder holds.
template <typename Run>
int CloseCompletionBox(Run& run, HWND box, const std::string& text, const Options& o,
                       const std::string& folder, const std::string& who) {
    std::printf("box %s\n", bench::OneLine(text).c_str());
    pilot::AnswerMessageBox(box, IDOK);
    if (!run.WaitForExit(30000)) return Fail(who + " did not end after its completion box");
    if (!o.copySrc.empty()) {
        int count = 0;
        std::string problem;
        if (!SameFiles(o.copySrc, folder, count, problem)) return Fail(problem);
        Figure("installed_files_checked", static_cast<unsigned long long>(count));
    }
    return 0;
}

int StepSetup(const Options& o) {
    pilot::SetupRun setup;
    const bench::Stopwatch launch;
    if (!setup.Start(o.setup)) return Fail("cannot start the setup");
    HWND form = PollForWindow(setup, "TSetupForm", o.pollMs);
    const double launchMs = launch.Ms();
    if (!form) {
        const pilot::MessageBoxInfo box = pilot::WaitForMessageBox(setup.pid(), 500);
        return Fail("no wizard; the setup said: [" + box.caption + "] " + box.text);
    }
    Figure("launch_ms", launchMs);

    ::Sleep(300);  // a user reads the page first
    const bench::WizardControls wizard(form);
    if (!wizard.licence || !wizard.next) return Fail("the wizard's licence box or Next button was not found");
    pilot::Click(wizard.licence);
    pilot::Click(wizard.next);
    ::Sleep(300);
    if (!o.folder.empty()) {
        if (!wizard.path) return Fail("the wizard's folder field was not found");
        pilot::SetText(wizard.path, o.folder);
    }
    std::string folder = wizard.path ? pilot::WindowText(wizard.path) : "";
    if (!folder.empty() && folder.back() != '\\') folder += '\\';

    MemoryProbe probe(setup.pid());
    const bench::Stopwatch install;
    ProgressWatch progress(setup.pid(), install);
    pilot::Click(wizard.next);
    HWND box = PollForWindow(setup, "#32770", o.pollMs, [&] {
        probe.Sample();
        progress.Sample();
    });
    const double installMs = install.Ms();
    if (!box) return Fail("no completion box");
    const std::string text = InstallFigures(box, installMs, probe);
    // The phases: Next to the progress window; the first file; the files after it (each with its pause);
    // from the last file to the completion box.
    if (progress.lastMs() >= 0) {
        Figure("phase_until_progress_ms", progress.shownMs());
        Figure("phase_first_file_ms", progress.firstMs() - progress.shownMs());
        Figure("phase_other_files_ms", progress.lastMs() - progress.firstMs());
        Figure("phase_after_files_ms", installMs - progress.lastMs());
        Figure("phase_files_seen", static_cast<unsigned long long>(progress.lastPosition()));
    }
    return CloseCompletionBox(setup, box, text, o, folder, "the setup");
}

// The NSIS peer, driven as the setup is: started without its checksum of the whole exe (/NCRC), timed to
// its licence page, then from Install to its completion box; the same figures as the setup's.
int StepPeer(const Options& o) {
    bench::Process peer;
    const bench::Stopwatch launch;
    if (!peer.StartCommand(Quoted(o.peer) + " /NCRC")) return Fail("cannot start the peer");
    HWND wizard = nullptr;
    const HWND licence = PollUntil(
        peer, o.pollMs,
        [&] {
            wizard = pilot::FindProcessWindow(peer.pid(), "#32770");
            return wizard ? bench::peer::LicenceCheckBox(wizard) : nullptr;
        },
        [] {});
    const double launchMs = launch.Ms();
    if (!licence) return Fail("the peer showed no licence page");
    Figure("launch_ms", launchMs);

    ::Sleep(300);  // a user reads the page first
    const HWND next = bench::peer::NextButton(wizard);
    if (!next) return Fail("the peer's Next button was not found");
    pilot::Click(licence);
    pilot::Click(next);
    const HWND path = PollUntil(
        peer, o.pollMs, [&] { return bench::peer::FolderEdit(wizard); }, [] {});
    if (!path) return Fail("the peer showed no folder page");
    ::Sleep(300);
    if (!o.folder.empty()) pilot::SetText(path, o.folder);
    std::string folder = pilot::WindowText(path);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';

    MemoryProbe probe(peer.pid());
    const bench::Stopwatch install;
    pilot::Click(next);
    const HWND box = PollUntil(
        peer, o.pollMs, [&] { return bench::peer::OtherDialog(peer.pid(), wizard); },
        [&] { probe.Sample(); });
    const double installMs = install.Ms();
    if (!box) return Fail("the peer showed no completion box");
    const std::string text = InstallFigures(box, installMs, probe);
    return CloseCompletionBox(peer, box, text, o, folder, "the peer");
}

// A plain copy of the same files inside Wine, and the cost of starting the copying command alone.
int StepCopy(const Options& o) {
    if (o.copySrc.empty() || o.copyDst.empty()) return Fail("--copy-src and --copy-dst are needed");
    double ms = 0;
    if (!bench::TimeCommand("cmd /c rem", ms)) return Fail("cannot run cmd");  // warm-up, not counted
    if (!bench::TimeCommand("cmd /c rem", ms)) return Fail("cannot run cmd");
    Figure("cmd_start_ms", ms);
    if (!bench::TimeCommand("cmd /c xcopy /q /i /y /e \"" + o.copySrc + "\" \"" + o.copyDst + "\"", ms))
        return Fail("xcopy failed");
    Figure("xcopy_ms", ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: bench_pilot --setup EXE --idle EXE [--dlls A,B] [--copy-src DIR --copy-dst DIR]"
                     " [--folder DIR] [--steps empty,idle,setup,copy]\n"
                     "       bench_pilot --peer EXE --steps peer [--copy-src DIR] [--folder DIR]\n");
        return 2;
    }
    // Each step stands alone: one that fails does not keep the others from being measured.
    int status = 0;
    if (o.Has("empty")) status |= StepEmpty(o);
    if (o.Has("idle")) status |= StepIdle(o);
    if (o.Has("setup")) status |= StepSetup(o);
    if (o.Has("copy")) status |= StepCopy(o);
    if (o.Has("peer")) status |= StepPeer(o);
    std::fflush(stdout);
    return status;
}
