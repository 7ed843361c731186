// The fault sweep's runner, in one Wine prefix: runs the jobs of a list one after the other, each a whole
// installation of the fault-injection build in which one fallible call fails (or the process ends at it),
// driven as a user would, and checks afterwards what a run must leave behind whatever fails. It writes one
// line a job to the results file: the job, "kept" or "violated" (with the first violation) or "unreached"
// (the run never made that call).
//
// Usage: fault-sweep JOBS_FILE RESULTS_FILE [TRACES_FOLDER]
// A job line: SCENARIO WAY TARGET, with SCENARIO "fresh" (a first installation into the proposed folder) or
// "upgrade" (an earlier installation there, the run into another folder), WAY "trace" (a clean run that
// records its calls in the file TARGET), "fail", "end" or "pair", and TARGET, the rest of the line, a call
// site and its use ("WriteFile#3", "CreateFileW(link check)#2"); for a pair, the two faults of one run,
// "fail:SITE#N,end:SITE#M" (a failure, then the process ended at a later call of that failed run).
// With TRACES_FOLDER, the calls of each failed run are kept there as "SCENARIO-TARGET.txt" (each character
// of TARGET other than a letter, a digit or "#" as "_"), so that the pairs can be taken from them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "faults/fault_support.h"

namespace quon::e2e::faults {
namespace {

constexpr DWORD kEndedExitCode = 0xFA17;  // the injection build's exit code at the chosen call
constexpr DWORD kRunTimeoutMs = 60000;
const char* const kOtherFolder = "C:\\Apps\\Quon\\";
const char* const kOtherFolderParent = "C:\\Apps\\";  // made by the run, too: it goes with the folder

// The failures that the driver itself reports (a run that did not end, a wizard that never came) are
// violations of the job that was running.
std::vector<std::string> DriverFailures;

class FailureRecorder : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.failed()) DriverFailures.push_back(result.summary());
    }
};

struct Job {
    std::string scenario, way, target;
};

// A link file as the shell reads it.
struct Link {
    bool loads = false;
    std::string target;
    bool operator==(const Link&) const = default;
};

// What the registration looks like: the uninstall entry's values (as raw bytes) and the links.
struct Registration {
    bool entry = false;
    std::map<std::string, std::string> values;
    std::map<std::string, Link> links;  // link file -> what it names
    std::vector<std::string> others;    // files of the menu folder that are no links
    bool operator==(const Registration&) const = default;
};

std::string MenuFolder() { return CommonProgramsDir() + "Quon\\"; }

bool IsLinkName(const std::string& name) {
    return name.size() > 4 && ::lstrcmpiA(name.c_str() + name.size() - 4, ".lnk") == 0;
}

Registration ReadRegistration() {
    Registration r;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        r.entry = true;
        for (DWORD i = 0;; ++i) {
            char name[256];
            BYTE data[2048];
            DWORD nameLen = sizeof name, dataLen = sizeof data, type = 0;
            if (::RegEnumValueA(key, i, name, &nameLen, nullptr, &type, data, &dataLen) != ERROR_SUCCESS)
                break;
            // The date of the installation may change at midnight and is no part of what a run keeps.
            if (std::string(name) == "InstallDate") continue;
            r.values[name] = std::to_string(type) + ":" + std::string(reinterpret_cast<char*>(data), dataLen);
        }
        ::RegCloseKey(key);
    }
    std::vector<std::string> links;
    for (const std::string& name : ListFolder(MenuFolder()))
        (IsLinkName(name) ? links : r.others).push_back(MenuFolder() + name);
    if (FileExists(CommonDesktopDir() + "Quon.lnk")) links.push_back(CommonDesktopDir() + "Quon.lnk");
    for (const std::string& link : links) {
        const Shortcut shortcut = ReadShortcut(link);
        r.links[link] = {shortcut.loaded, shortcut.path};
    }
    return r;
}

std::string Value(const Registration& r, const std::string& name) {
    auto it = r.values.find(name);
    if (it == r.values.end()) return {};
    std::string text = it->second.substr(it->second.find(':') + 1);
    // REG_SZ as read by the A call: up to its zero.
    return text.substr(0, text.find('\0'));
}

void DeleteTree(HKEY root, const char* key) { ::RegDeleteTreeA(root, key); }

const char* const kMachineSettingsKey = ".DEFAULT\\Software\\Orv's\\Quon";
const char* const kUserSettingsKey = "Software\\Orv's\\Quon";

// Everything the setup leaves in a prefix goes, so that each job starts from the same machine.
void ResetMachine() {
    DeleteTree(HKEY_LOCAL_MACHINE, kUninstallKey);
    DeleteTree(HKEY_USERS, kMachineSettingsKey);
    DeleteTree(HKEY_CURRENT_USER, kUserSettingsKey);
    RemoveTree(DefaultInstallDir());
    // The folder's parent goes, too: a run that finds it makes one folder fewer, and would not make the
    // calls that the clean run counted.
    RemoveTree(kOtherFolderParent);
    RemoveTree(MenuFolder());
    ::DeleteFileA((CommonDesktopDir() + "Quon.lnk").c_str());
    ::DeleteFileA((StartupDir() + "Quon.lnk").c_str());
}

// A key's values as they are stored, to be put back as they were.
using RawValues = std::vector<std::pair<std::string, std::pair<DWORD, std::string>>>;

RawValues ReadRawValues(HKEY root, const char* path) {
    RawValues values;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        BYTE data[8192];
        DWORD nameLen = sizeof name, dataLen = sizeof data, type = 0;
        if (::RegEnumValueA(key, i, name, &nameLen, nullptr, &type, data, &dataLen) != ERROR_SUCCESS) break;
        values.push_back({name, {type, std::string(reinterpret_cast<char*>(data), dataLen)}});
    }
    ::RegCloseKey(key);
    return values;
}

// A key without values is not made: the earlier installation's machine has no settings of the installing
// user, and a key made empty would send the next run through the settings copy, with calls that the clean
// run did not count (each use of a site after it would be another call).
void WriteRawValues(HKEY root, const char* path, const RawValues& values) {
    if (values.empty()) return;
    HKEY key = nullptr;
    if (::RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    for (const auto& [name, value] : values)
        ::RegSetValueExA(key, name.c_str(), 0, value.first,
                         reinterpret_cast<const BYTE*>(value.second.data()),
                         static_cast<DWORD>(value.second.size()));
    ::RegCloseKey(key);
}

void CopyTree(const std::string& from, const std::string& to) {
    MakeFolders(to);
    for (const std::string& name : ListFolder(from)) {
        if (DirExists(from + name))
            CopyTree(from + name + "\\", to + name + "\\");
        else
            CopyFileTo(from + name, to + name);
    }
}

// What an earlier installation left on the machine, taken once after a real installation and put back
// before each upgrade job: quicker than installing again, and the same machine.
struct EarlierInstallation {
    bool taken = false;
    RawValues entry, machineSettings, userSettings;
    std::string copies;  // a folder of copies: the installation, the menu folder, the desktop link

    void Take() {
        entry = ReadRawValues(HKEY_LOCAL_MACHINE, kUninstallKey);
        machineSettings = ReadRawValues(HKEY_USERS, kMachineSettingsKey);
        userSettings = ReadRawValues(HKEY_CURRENT_USER, kUserSettingsKey);
        copies = ArtifactsDir() + "earlier\\";
        RemoveTree(copies);
        CopyTree(DefaultInstallDir(), copies + "folder\\");
        CopyTree(MenuFolder(), copies + "menu\\");
        CopyFileTo(CommonDesktopDir() + "Quon.lnk", copies + "desktop.lnk");
        taken = true;
    }
    void PutBack() const {
        WriteRawValues(HKEY_LOCAL_MACHINE, kUninstallKey, entry);
        WriteRawValues(HKEY_USERS, kMachineSettingsKey, machineSettings);
        WriteRawValues(HKEY_CURRENT_USER, kUserSettingsKey, userSettings);
        CopyTree(copies + "folder\\", DefaultInstallDir());
        CopyTree(copies + "menu\\", MenuFolder());
        CopyFileTo(copies + "desktop.lnk", CommonDesktopDir() + "Quon.lnk");
    }
};
EarlierInstallation Earlier;

InstallOptions Options(const std::string& folder) {
    InstallOptions o;
    o.folder = folder.substr(0, folder.size() - 1);
    o.timeoutMs = kRunTimeoutMs;
    return o;
}

// The checks of one job: the first violation ends them.
class Checks {
public:
    bool ok() const { return first_.empty(); }
    const std::string& first() const { return first_; }
    void Expect(bool holds, const std::string& what) {
        if (!holds && first_.empty()) first_ = what;
    }

private:
    std::string first_;
};

// Whether the trace of a run holds the call "SITE#N". A line is "K SITE#N", and a site's name may hold
// spaces ("CreateFileW(link check)").
bool Traced(const std::string& trace, const std::string& call) {
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, std::string::npos, call) == 0) return true;
    }
    return false;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return ::lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

std::string Boxes(const RunRecord& r) { return Join(r.boxes); }

// Every installed file under its real name is whole: absent, or its earlier or its new bytes.
void ExpectWholeFiles(Checks& c, const std::string& folder, bool mustExist) {
    for (const PayloadFile& f : InstalledFilesOf(folder)) {
        const Digest now = DigestOfFile(f.path);
        if (!now.present) {
            c.Expect(!mustExist, "file lost: " + f.path);
            continue;
        }
        c.Expect(now == DigestOfBytes(f.fresh) || now == DigestOfBytes(OlderCopy(f)),
                 "damaged file: " + f.path + " (" + std::to_string(now.size) + " bytes)");
    }
}

// Every link loads and names an existing file.
void ExpectLinksToFiles(Checks& c, const Registration& r, const std::string& when) {
    for (const auto& [file, link] : r.links) {
        c.Expect(link.loads, when + ": a link that does not load: " + file);
        c.Expect(!link.loads || (!link.target.empty() && FileExists(link.target)),
                 when + ": a link to a missing file: " + file + " -> " + link.target);
    }
}

// After a run that did not end early: an uninstall entry only with its uninstaller, every link naming an
// existing file, and no temporary file of the setup left in the menu folder.
void ExpectNothingDangling(Checks& c, const Registration& r) {
    if (r.entry) {
        const std::string uninstaller = Value(r, "UninstallString");
        c.Expect(!uninstaller.empty() && FileExists(uninstaller),
                 "uninstall entry without its uninstaller: " + uninstaller);
    }
    ExpectLinksToFiles(c, r, "after the run");
    c.Expect(r.others.empty(), "files in the menu folder that are no links: " + Join(r.others));
}

// The registration as a process that ended at any call leaves it, looked at before anything else runs: an
// entry that Windows lists (it has a DisplayName) names an existing uninstaller and folder; every link
// loads and names an existing file; in an upgrade, the Start menu holds a link to the product.
void ExpectUsableRegistration(Checks& c, bool upgrade, const std::string& folder, const std::string& when) {
    const Registration r = ReadRegistration();
    if (r.entry && r.values.count("DisplayName")) {
        const std::string uninstaller = Value(r, "UninstallString"), location = Value(r, "InstallLocation");
        c.Expect(!uninstaller.empty() && FileExists(uninstaller),
                 when + ": a listed uninstall entry without its uninstaller: \"" + uninstaller + "\"");
        c.Expect(!location.empty() && DirExists(location),
                 when + ": a listed uninstall entry without its folder: \"" + location + "\"");
    }
    ExpectLinksToFiles(c, r, when);
    if (upgrade) {
        bool started = false;
        for (const auto& [file, link] : r.links) {
            const bool product = EqualsNoCase(link.target, DefaultInstallDir() + "quon.exe") ||
                                 EqualsNoCase(link.target, folder + "quon.exe");
            if (file.rfind(MenuFolder(), 0) == 0 && link.loads && product && FileExists(link.target))
                started = true;
        }
        c.Expect(started, when + ": no Start-menu link to the product");
    }
}

// A complete installation into folder: every file new, the entry and the links naming it.
void ExpectComplete(Checks& c, const std::string& folder, const std::string& when) {
    for (const PayloadFile& f : InstalledFilesOf(folder))
        c.Expect(DigestOfFile(f.path) == DigestOfBytes(f.fresh), when + ": not the new bytes: " + f.path);
    c.Expect(TemporaryCopies(folder).empty(),
             when + ": temporary copies stay: " + Join(TemporaryCopies(folder)));
    const Registration r = ReadRegistration();
    c.Expect(r.entry && Value(r, "UninstallString") == folder + "uninstall.exe",
             when + ": uninstall entry names \"" + Value(r, "UninstallString") + "\"");
    c.Expect(Value(r, "InstallLocation") == folder.substr(0, folder.size() - 1),
             when + ": InstallLocation is \"" + Value(r, "InstallLocation") + "\"");
    for (const std::string name : {"quon.exe", "uninstall.exe"}) {
        const std::string link =
            MenuFolder() + (name == "quon.exe" ? "Quon.lnk" : "Uninstall the program.lnk");
        const auto found = r.links.find(link);
        const std::string target = found == r.links.end() ? "(no link)" : found->second.target;
        c.Expect(EqualsNoCase(target, folder + name), when + ": " + link + " -> " + target);
    }
    ExpectNothingDangling(c, r);
}

void ExpectEndedByItself(Checks& c, const RunRecord& r, DWORD exitCode, const std::string& when) {
    c.Expect(DriverFailures.empty(), when + ": " + (DriverFailures.empty() ? "" : DriverFailures.front()));
    c.Expect(r.exited, when + ": the setup did not end (hang)");
    char code[16];
    std::snprintf(code, sizeof code, "0x%lX", static_cast<unsigned long>(r.exitCode));
    c.Expect(!r.exited || r.exitCode == exitCode, when + ": the setup ended with " + code + " (crash)");
}

struct Outcome {
    std::string result;  // kept, violated, unreached
    std::string detail;
    std::string boxes;  // of the run with the fault
};

// A call's name as part of a file name.
std::string TraceName(std::string target) {
    for (char& ch : target)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '#') ch = '_';
    return target;
}

Outcome RunJob(const Job& job, const std::string& tracesFolder) {
    DriverFailures.clear();
    ResetMachine();
    const bool upgrade = job.scenario == "upgrade";
    const std::string folder = upgrade ? kOtherFolder : DefaultInstallDir();
    Checks c;
    if (upgrade && Earlier.taken) {
        Earlier.PutBack();
    } else if (upgrade) {
        const RunRecord earlier = RunSetup(Options(DefaultInstallDir()));
        if (!earlier.completed || !DriverFailures.empty())
            return {"violated", "the earlier installation did not complete: " + Boxes(earlier), ""};
        Earlier.Take();
    }
    const Registration before = ReadRegistration();

    // Every run keeps a trace of its calls: a clean one names the calls of the sweep, a failed one shows
    // whether the chosen call was made at all.
    const std::string trace = job.way == "trace" ? job.target : ArtifactsDir() + "calls.txt";
    ::DeleteFileA(trace.c_str());
    ::SetEnvironmentVariableA("QUON_FAULT_TRACE", trace.c_str());
    const std::string fault = job.way == "pair" ? job.target : job.way + ":" + job.target;
    if (job.way != "trace") ::SetEnvironmentVariableA("QUON_FAULT", fault.c_str());
    const RunRecord run = RunSetup(Options(folder));
    ::SetEnvironmentVariableA("QUON_FAULT", nullptr);
    ::SetEnvironmentVariableA("QUON_FAULT_TRACE", nullptr);

    if (job.way == "trace") {
        ExpectEndedByItself(c, run, 0, "clean run");
        c.Expect(run.completed && run.boxes.size() == 1, "clean run: boxes " + Boxes(run));
        ExpectComplete(c, folder, "clean run");
        return {c.ok() ? "kept" : "violated", c.first(), Boxes(run)};
    }
    if (job.way == "fail" && !tracesFolder.empty())
        CopyFileTo(trace, tracesFolder + job.scenario + "-" + TraceName(job.target) + ".txt");
    const std::string ended =
        job.way == "pair" ? job.target.substr(job.target.find(",end:") + 5) : job.target;
    if (!Traced(trace, ended)) return {"unreached", "the run never made this call", Boxes(run)};
    if (job.way == "end" || job.way == "pair") {
        const std::string when = job.way == "end" ? "ended run" : "ended after a failure";
        ExpectEndedByItself(c, run, kEndedExitCode, when);
        ExpectWholeFiles(c, folder, false);
        if (upgrade) ExpectWholeFiles(c, DefaultInstallDir(), true);
        ExpectUsableRegistration(c, upgrade, folder, when);
    } else {
        ExpectEndedByItself(c, run, 0, "failed run");
        const Registration after = ReadRegistration();
        const bool linkFailed =
            !run.boxes.empty() && run.boxes.back().rfind("Can't create the shortcut", 0) == 0;
        if (run.completed) {
            // A completion box says that everything is there: then it must be.
            ExpectComplete(c, folder, "completion box after the failure");
        } else {
            c.Expect(!run.boxes.empty(), "failed run: a silent stop, no box names what failed");
            ExpectWholeFiles(c, folder, false);
            if (upgrade) ExpectWholeFiles(c, DefaultInstallDir(), true);
            if (linkFailed) {
                // Links are made only for a complete payload, which stays registered.
                c.Expect(
                    after.entry && Value(after, "UninstallString") == folder + "uninstall.exe",
                    "failed link: the entry of the complete installation is not there (UninstallString \"" +
                        Value(after, "UninstallString") + "\")");
            } else if (upgrade) {
                c.Expect(after.values == before.values && after.entry == before.entry,
                         "failed run: the earlier uninstall entry changed (UninstallString \"" +
                             Value(after, "UninstallString") + "\")");
                c.Expect(after.links == before.links, "failed run: the earlier links changed");
            }
            ExpectNothingDangling(c, after);
        }
    }
    // The user runs the setup again, without any fault: it completes.
    DriverFailures.clear();
    const RunRecord second = RunSetup(Options(folder));
    ExpectEndedByItself(c, second, 0, "second run");
    c.Expect(second.completed, "second run: no completion box; boxes " + Boxes(second));
    ExpectComplete(c, folder, "second run");
    return {c.ok() ? "kept" : "violated", c.first(), Boxes(run)};
}

std::string OneLine(std::string text) {
    for (char& ch : text)
        if (ch == '\r' || ch == '\n' || ch == '\t') ch = ' ';
    return text;
}

}  // namespace
}  // namespace quon::e2e::faults

int main(int argc, char** argv) {
    using namespace quon::e2e::faults;
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: fault-sweep JOBS_FILE RESULTS_FILE [TRACES_FOLDER]\n");
        return 2;
    }
    const std::string tracesFolder = argc == 4 ? std::string(argv[3]) + "\\" : std::string();
    // The driver's failures are recorded per job instead of ending anything.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecorder);
    std::ifstream jobs(argv[1]);
    std::string line;
    while (std::getline(jobs, line)) {
        std::istringstream fields(line);
        Job job;
        if (!(fields >> job.scenario >> job.way >> std::ws) || !std::getline(fields, job.target) ||
            job.target.empty())
            continue;  // the target is the rest of the line: a site's name may hold spaces
        const Outcome o = RunJob(job, tracesFolder);
        std::ofstream results(argv[2], std::ios::app);
        results << job.scenario << '\t' << job.way << '\t' << job.target << '\t' << o.result << '\t'
                << OneLine(o.detail) << '\t' << OneLine(o.boxes) << '\n';
    }
    return 0;
}
