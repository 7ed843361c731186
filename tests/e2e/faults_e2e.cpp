// Reliability and security of the real quon-setup.exe under Wine: planted DLLs beside it, a full drive,
// locked installed files, damaged language modules, registry values of the wrong type, and a setup killed
// while it installs. Each ends with a message from the setup, and every installed file keeps either its old
// or its new bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <set>

#include "e2e_support.h"
#include "faults/fault_support.h"

namespace quon::e2e {
namespace {

using namespace faults;

std::string UnixToWindows(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// ---- Planted DLLs --------------------------------------------------------------------------------------

// DLLs that the system's own DLLs load by name once the setup runs. (A planted version.dll cannot show
// anything under Wine: Wine's own user32.dll imports it, so its loader resolves it before the setup's
// first instruction.)
const char* const kPlanted[] = {"uxtheme.dll", "propsys.dll", "dwmapi.dll"};

// A download folder with the setup and the planted DLLs in it. Wine is told to prefer DLLs found on the
// search path for these names (its own built-in copies would otherwise win and hide the planting); the
// setting is per program, as the variable WINEDLLOVERRIDES would be for the whole session.
std::string PrepareDownloadFolder(const std::string& setupExe) {
    const std::string folder = ArtifactsDir() + "download\\";
    EXPECT_TRUE(MakeFolders(folder));
    EXPECT_TRUE(CopyFileTo(setupExe, folder + "quon-setup.exe"));
    const std::string markers = UnixToWindows(QUON_FAULTS_MARKER_DIR) + "\\";
    for (const char* dll : kPlanted) EXPECT_TRUE(CopyFileTo(markers + dll, folder + dll)) << dll;
    for (const char* dll : kPlanted) {
        std::string name(dll);
        RegSetString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\quon-setup.exe\\DllOverrides",
                     name.substr(0, name.size() - 4), "native,builtin");
    }
    return folder;
}

std::vector<std::string> LoadedMarkers(const std::string& folder) {
    std::vector<std::string> loaded;
    for (const char* dll : kPlanted)
        if (FileExists(folder + dll + ".loaded")) loaded.push_back(dll);
    return loaded;
}

// The markers themselves work: a copy under a name of its own (this process has the system DLLs of these
// names loaded already), loaded by its path, leaves its trace.
void ExpectMarkersWork(const std::string& folder) {
    for (const char* dll : kPlanted) {
        const std::string copy = folder + "check-" + dll;
        ASSERT_TRUE(CopyFileTo(folder + dll, copy));
        HMODULE m = ::LoadLibraryA(copy.c_str());
        ASSERT_NE(m, nullptr) << dll;
        ::FreeLibrary(m);
        EXPECT_TRUE(FileExists(copy + ".loaded")) << dll;
        ::DeleteFileA((copy + ".loaded").c_str());
        ::DeleteFileA(copy.c_str());
    }
}

// Two installations of a defended setup from a download folder with planted DLLs: both complete, and no
// planted DLL is loaded.
void ExpectNoPlantedDllLoaded(const std::string& setupExe) {
    const std::string folder = PrepareDownloadFolder(setupExe);
    ExpectMarkersWork(folder);
    const std::string dir = DefaultInstallDir();
    // A fresh installation, then one over it (which compares executable versions through version.dll).
    for (int run = 1; run <= 2; ++run) {
        InstallOptions options;
        options.exe = folder + "quon-setup.exe";
        options.timeoutMs = 60000;  // a setup that picked up a planted DLL tends to hang
        RunRecord r = RunSetup(options);
        EXPECT_TRUE(r.completed) << "run " << run << ": " << Describe(r);
        EXPECT_EQ(r.boxes, std::vector<std::string>{kCompletionEnglish}) << "run " << run;
        const IntegrityCount c = CheckOldOrNew(InstalledFilesOf(dir));
        EXPECT_EQ(c.newBytes, c.checked) << Join(c.bad);
        const std::vector<std::string> loaded = LoadedMarkers(folder);
        std::printf("planted-dll run %d: %zu planted, %zu loaded; %d files checked, %d intact\n", run,
                    std::size(kPlanted), loaded.size(), c.checked, c.intact());
        EXPECT_TRUE(loaded.empty()) << "loaded from the download folder: " << Join(loaded);
    }
}

TEST(Planted, DefendedSetupLoadsNoPlantedDll) { ExpectNoPlantedDllLoaded(QUON_SETUP_EXE); }

TEST(Planted, SetupWithoutDefaultDllDirectoriesLoadsNoPlantedDll) {
    // The same setup taking the way of a Windows that lacks SetDefaultDllDirectories (XP, Vista, Windows 7
    // before its 2011 update), where the DLL search cannot be restricted.
    ExpectNoPlantedDllLoaded(QUON_SETUP_LEGACY_SEARCH_EXE);
}

TEST(Planted, UndefendedSetupLoadsAPlantedDll) {
    // The control: the same setup built without the defence picks a planted DLL up, so the test above can
    // fail.
    const std::string folder = PrepareDownloadFolder(QUON_SETUP_NODEFENCE_EXE);
    ExpectMarkersWork(folder);
    pilot::SetupRun run;
    ASSERT_TRUE(StartSetup(run, folder + "quon-setup.exe"));
    const DWORD start = ::GetTickCount();
    while (LoadedMarkers(folder).empty() && run.Running() && ::GetTickCount() - start < 60000) ::Sleep(100);
    ::Sleep(500);
    run.Kill();
    const std::vector<std::string> loaded = LoadedMarkers(folder);
    std::printf("planted-dll without the defence: %zu planted, %zu loaded: %s\n", std::size(kPlanted),
                loaded.size(), Join(loaded).c_str());
    ASSERT_FALSE(loaded.empty());
    EXPECT_NE(ReadFile(folder + loaded.front() + ".loaded").find("quon-setup.exe"), std::string::npos);
}

// ---- Locked installed files ----------------------------------------------------------------------------

TEST(Faults, ReadOnlyAndHeldOpenFilesKeepTheirBytes) {
    const std::string dir = "C:\\Locked\\Quon\\";
    InstallOptions first;
    first.folder = "C:\\Locked\\Quon";
    ASSERT_TRUE(RunSetup(first).completed);
    const std::vector<PayloadFile> files = InstalledFilesOf(dir);
    PutOlderCopies(files);

    const std::set<std::string> readOnly = {"quon.exe", "qnac.3bs", "language\\german.lng"};
    const std::set<std::string> held = {"sonell.exe", "qncu.3bs", "qnrs.3bs"};
    for (const std::string& name : readOnly)
        ASSERT_TRUE(::SetFileAttributesA((dir + name).c_str(), FILE_ATTRIBUTE_READONLY)) << name;
    std::vector<std::unique_ptr<HeldFile>> handles;
    for (const std::string& name : held) {
        handles.push_back(std::make_unique<HeldFile>(dir + name));
        ASSERT_TRUE(handles.back()->held()) << name;
    }

    InstallOptions second;
    second.runAfterInstall = true;
    RunRecord r = RunSetup(second);
    handles.clear();  // this process must read them too
    // Every file that could not be installed was named, and the end says how many instead of a success:
    // the product is not started.
    EXPECT_FALSE(r.completed) << Describe(r);
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_EQ(r.boxes.back(), FailedFilesText(static_cast<int>(readOnly.size() + held.size())));
    std::set<std::string> expectedBoxes, shownBoxes(r.boxes.begin(), r.boxes.end() - 1);
    for (const std::string& name : readOnly) expectedBoxes.insert("Can't install " + dir + name);
    for (const std::string& name : held) expectedBoxes.insert("Can't install " + dir + name);
    EXPECT_EQ(shownBoxes, expectedBoxes);
    EXPECT_EQ(r.boxes.size(), expectedBoxes.size() + 1);
    // RunSetup has waited for the setup's end and then for every product process then running.
    EXPECT_EQ(r.productProcesses, 0) << "the product runs";
    EXPECT_EQ(ReadFile(ArtifactsDir() + "product.log").find("started|"), std::string::npos)
        << "the product was started";

    int locked = 0, lockedKept = 0, replaced = 0;
    for (const PayloadFile& f : files) {
        const Digest now = DigestOfFile(f.path);
        if (readOnly.count(f.name) || held.count(f.name)) {
            ++locked;
            lockedKept += now == DigestOfBytes(OlderCopy(f));
            EXPECT_EQ(now, DigestOfBytes(OlderCopy(f))) << f.name << " should keep its old bytes";
        } else {
            replaced += now == DigestOfBytes(f.fresh);
            EXPECT_EQ(now, DigestOfBytes(f.fresh)) << f.name << " should have its new bytes";
        }
    }
    std::printf("locked files: %zu files checked, %d locked and kept of %d, %d replaced of %zu\n",
                files.size(), lockedKept, locked, replaced, files.size() - locked);

    // Unlocked, a second run completes the installation.
    for (const std::string& name : readOnly)
        ::SetFileAttributesA((dir + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    RunRecord third = RunSetup(InstallOptions{});
    EXPECT_EQ(third.boxes, std::vector<std::string>{kCompletionEnglish});
    const IntegrityCount c = CheckOldOrNew(files);
    EXPECT_EQ(c.newBytes, c.checked) << Join(c.bad);
    EXPECT_EQ(TemporaryCopies(dir), std::vector<std::string>{});
    std::printf("locked files, second run: %d files checked, %d with their new bytes\n", c.checked,
                c.newBytes);
}

// ---- Damaged language modules in the language folder ---------------------------------------------------

// The module text with the first value line of key replaced.
std::string WithValue(const std::string& module, const std::string& key, const std::string& value) {
    const std::string header = "\r\n[" + key + "]\r\n";
    const size_t at = module.find(header);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no [" << key << "] in the module";
        return module;
    }
    const size_t from = at + header.size();
    const size_t to = module.find("\r\n", from);
    return module.substr(0, from) + value + module.substr(to);
}

struct BoxRule {
    std::string text;       // "{dir}" stands for the installation folder
    bool repeated = false;  // once or more
};

struct ModuleCase {
    const char* name;
    std::function<void(const std::string& languageDir)> damage;  // puts the damage into the language folder
    std::vector<std::string> hold;  // files of the language folder held open while the setup runs
    bool wizard;
    std::vector<BoxRule> boxes;
    std::function<void(const std::string& languageDir)> after;
};

void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.name; }

// Whether the texts follow the rules in order, each rule matching once, or once or more when repeated.
bool MatchBoxes(const std::vector<std::string>& texts, const std::vector<BoxRule>& rules,
                const std::string& dir) {
    size_t t = 0;
    for (const BoxRule& rule : rules) {
        const std::string want = ReplaceAll(rule.text, "{dir}", dir);
        if (t >= texts.size() || texts[t] != want) return false;
        ++t;
        while (rule.repeated && t < texts.size() && texts[t] == want) ++t;
    }
    return t == texts.size();
}

const std::string kContainsErrors = " file contains errors.\r\nPlease reinstall the program.";
const std::string kCantHandle = "Can't handle the language support file ";

class DamagedModule : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(DamagedModule, EndsWithAMessageOrTheWizardAndLosesNothing) {
    const ModuleCase& c = GetParam();
    const std::string dir = DefaultInstallDir();
    RemoveTree(dir);
    const std::string languageDir = dir + "language\\";
    ASSERT_TRUE(MakeFolders(languageDir));
    c.damage(languageDir);
    std::vector<std::pair<std::string, Digest>> before;
    for (const std::string& name : ListFolder(languageDir))
        before.emplace_back(name, DigestOfFile(languageDir + name));
    std::vector<std::unique_ptr<HeldFile>> held;
    for (const std::string& name : c.hold) {
        held.push_back(std::make_unique<HeldFile>(languageDir + name));
        ASSERT_TRUE(held.back()->held()) << name;
    }

    InstallOptions options;
    options.cancelInWizard = true;  // the preparation is what reads the modules
    RunRecord r = RunSetup(options);
    held.clear();
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.wizardShown, c.wizard) << Describe(r);
    EXPECT_TRUE(MatchBoxes(r.boxes, c.boxes, dir)) << "boxes shown: " << Describe(r);
    // Files the setup did not write itself are left as they were.
    std::set<std::string> shipped(std::begin(kModuleNames), std::end(kModuleNames));
    int kept = 0;
    for (const auto& [name, digest] : before) {
        if (shipped.count(name)) continue;
        kept += DigestOfFile(languageDir + name) == digest;
        EXPECT_EQ(DigestOfFile(languageDir + name), digest) << name;
    }
    if (c.after) c.after(languageDir);
    std::printf("%s: %zu boxes, wizard %s; %d files of its own kept\n", c.name, r.boxes.size(),
                r.wizardShown ? "shown" : "not shown", kept);
}

std::string English() { return StagedFile("english.lng"); }

INSTANTIATE_TEST_SUITE_P(
    Modules, DamagedModule,
    ::testing::Values(
        ModuleCase{"ExtraModuleWithABadVersionNumber",
                   [](const std::string& d) {
                       ASSERT_TRUE(WriteFile(d + "faroese.lng", WithValue(English(), "LangVer", "27O2")));
                   },
                   {},
                   false,
                   {{"faroese.lng" + kContainsErrors}},
                   nullptr},
        ModuleCase{"ExtraModuleWithABadLocaleLine",
                   [](const std::string& d) {
                       ASSERT_TRUE(WriteFile(d + "faroese.lng", WithValue(English(), "LangCode", "1033a")));
                   },
                   {},
                   false,
                   {{"faroese.lng" + kContainsErrors}},
                   nullptr},
        ModuleCase{"InstalledModuleWithABadVersionIsReplaced",
                   [](const std::string& d) {
                       ASSERT_TRUE(
                           WriteFile(d + "german.lng", WithValue(StagedFile("german.lng"), "LangVer", "2x")));
                   },
                   {},
                   true,
                   {{kCantHandle + "{dir}language\\german.lng"}},
                   [](const std::string& d) {
                       EXPECT_TRUE(ReadFile(d + "german.lng") == StagedFile("german.lng"));
                   }},
        ModuleCase{"UnreadableExtraModule",
                   [](const std::string& d) { ASSERT_TRUE(WriteFile(d + "faroese.lng", English())); },
                   {"faroese.lng"},
                   false,
                   {{kCantHandle + "faroese.lng", true}, {"faroese.lng" + kContainsErrors}},
                   nullptr},
        ModuleCase{"UnreadableInstalledModuleIsKept",
                   [](const std::string& d) {
                       ASSERT_TRUE(WriteFile(d + "german.lng",
                                             StagedFile("german.lng") + "\r\n\r\nAn older copy.\r\n"));
                   },
                   {"german.lng"},
                   false,
                   {{kCantHandle + "{dir}language\\german.lng"},
                    {"Can't install {dir}language\\german.lng"},
                    {kCantHandle + "german.lng", true},
                    {"german.lng" + kContainsErrors}},
                   [](const std::string& d) {
                       EXPECT_TRUE(ReadFile(d + "german.lng") ==
                                   StagedFile("german.lng") + "\r\n\r\nAn older copy.\r\n");
                   }},
        ModuleCase{"FolderNamedLikeAModule",
                   [](const std::string& d) {
                       ASSERT_TRUE(::CreateDirectoryA((d + "broken.lng").c_str(), nullptr));
                   },
                   {},
                   false,
                   {{kCantHandle + "broken.lng", true}, {"broken.lng" + kContainsErrors}},
                   nullptr},
        ModuleCase{"EmptyExtraModuleTakesEverythingFromTheFallback",
                   [](const std::string& d) { ASSERT_TRUE(WriteFile(d + "empty.lng", "")); },
                   {},
                   true,
                   {},
                   nullptr},
        ModuleCase{"ExtraModuleOfRandomBytes",
                   [](const std::string& d) {
                       std::mt19937 rng(1234);
                       std::string bytes(65536, '\0');
                       for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
                       ASSERT_TRUE(WriteFile(d + "noise.lng", bytes));
                   },
                   {},
                   true,
                   {},
                   nullptr}),
    [](const ::testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

// ---- Registry values of the wrong type -----------------------------------------------------------------

constexpr const char* kWindowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kSettingsKey = "Software\\Orv's\\Quon";
constexpr const char* kProfileSettingsKey = ".DEFAULT\\Software\\Orv's\\Quon";

void RegSetBinary(HKEY root, const std::string& key, const std::string& name, const std::string& bytes) {
    HKEY k = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(k, name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes.data()),
                     static_cast<DWORD>(bytes.size()));
    ::RegCloseKey(k);
}

std::string RegBinary(HKEY root, const std::string& key, const std::string& name, DWORD& type) {
    HKEY k = nullptr;
    type = REG_NONE;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return "";
    char buf[256];
    DWORD size = sizeof buf;
    const LONG status =
        ::RegQueryValueExA(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
    ::RegCloseKey(k);
    return status == ERROR_SUCCESS ? std::string(buf, size) : std::string();
}

struct RegistryCase {
    const char* name;
    std::function<void()> plant;
    std::function<void(const RunRecord&, const std::string& programFiles)> check;
};

void PrintTo(const RegistryCase& c, std::ostream* os) { *os << c.name; }

class WrongRegistryType : public ::testing::TestWithParam<RegistryCase> {
protected:
    void SetUp() override { programFiles_ = RegString(HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir"); }
    void TearDown() override {
        RegSetString(HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir", programFiles_);
        RegDeleteValue(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString");
    }
    std::string programFiles_;
};

TEST_P(WrongRegistryType, GivesADefinedOutcome) {
    const RegistryCase& c = GetParam();
    ASSERT_FALSE(programFiles_.empty());
    c.plant();
    RunRecord r = RunSetup(InstallOptions{});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 0u);
    c.check(r, programFiles_ + "\\");
    std::printf("%s: %zu boxes %s; wizard %s\n", c.name, r.boxes.size(), Join(r.boxes).c_str(),
                r.wizardShown ? "shown" : "not shown");
}

INSTANTIATE_TEST_SUITE_P(
    Registry, WrongRegistryType,
    ::testing::Values(
        RegistryCase{"ProgramFilesDirAsNumber",
                     [] {
                         RegDeleteValue(HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir");
                         RegSetDword(HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir", 1);
                     },
                     [](const RunRecord& r, const std::string& programFiles) {
                         EXPECT_EQ(r.boxes, std::vector<std::string>{"No access to system registry"});
                         EXPECT_FALSE(r.wizardShown);
                         EXPECT_FALSE(DirExists(programFiles + "Quon"));
                         EXPECT_FALSE(RegValueExists(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"));
                     }},
        RegistryCase{"EarlierFolderWhoseParentIsGone",
                     [] {
                         RegSetString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString",
                                      "C:\\Gone\\Nature\\Quon\\uninstall.exe");
                     },
                     [](const RunRecord& r, const std::string&) {
                         // The proposed folder cannot be made: the setup says so and ends before the wizard.
                         EXPECT_EQ(r.boxes,
                                   std::vector<std::string>{"Can't create C:\\Gone\\Nature\\Quon\\."});
                         EXPECT_FALSE(r.wizardShown);
                         EXPECT_FALSE(DirExists("C:\\Gone"));
                     }},
        RegistryCase{"UninstallStringAsNumber",
                     [] { RegSetDword(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", 7); },
                     [](const RunRecord& r, const std::string& programFiles) {
                         // A damaged entry names no earlier installation: the default folder is proposed.
                         EXPECT_EQ(r.boxes, std::vector<std::string>{kCompletionEnglish});
                         DWORD type = 0;
                         EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", &type),
                                   programFiles + "Quon\\uninstall.exe");
                         EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
                         const IntegrityCount c = CheckOldOrNew(InstalledFilesOf(programFiles + "Quon\\"));
                         EXPECT_EQ(c.newBytes, c.checked) << Join(c.bad);
                     }},
        RegistryCase{
            "LangFileAsBinary",
            [] {
                RegSetBinary(HKEY_CURRENT_USER, kSettingsKey, "LangFile", std::string("\x01\x02\x00\x03", 4));
                RegSetBinary(HKEY_USERS, kProfileSettingsKey, "LangFile", std::string("\xFF\x00", 2));
            },
            [](const RunRecord& r, const std::string&) {
                EXPECT_EQ(r.boxes, std::vector<std::string>{kCompletionEnglish});
                // The default profile's value is removed before the language is chosen; the
                // user's own stays as it was.
                EXPECT_FALSE(RegValueExists(HKEY_USERS, kProfileSettingsKey, "LangFile"));
                DWORD type = 0;
                EXPECT_EQ(RegBinary(HKEY_CURRENT_USER, kSettingsKey, "LangFile", type),
                          std::string("\x01\x02\x00\x03", 4));
                EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
            }}),
    [](const ::testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

// ---- Killed while installing ---------------------------------------------------------------------------

TEST(Faults, KilledAtRandomMomentsThenCompletedBySecondRun) {
    constexpr int kTrials = 20;
    constexpr int kFreshTrials = 6;
    constexpr unsigned kSeed = 20240611;
    const std::string dir = "C:\\Nature\\Quon\\";
    const std::vector<PayloadFile> files = InstalledFilesOf(dir);

    // A first installation gives the old state and the time the phases take.
    InstallOptions first;
    first.folder = "C:\\Nature\\Quon";
    DWORD startedAt = ::GetTickCount(), wizardAt = 0;
    first.onWizard = [&wizardAt](const Wizard&) { wizardAt = ::GetTickCount(); };
    RunRecord baseline = RunSetup(first);
    ASSERT_TRUE(baseline.completed) << Describe(baseline);
    const DWORD preparationMs = wizardAt - startedAt;
    const DWORD installMs = baseline.completionAt - baseline.nextClickedAt;
    std::printf("kill trials: preparation %lu ms, installation %lu ms, seed %u\n",
                static_cast<unsigned long>(preparationMs), static_cast<unsigned long>(installMs), kSeed);

    std::mt19937 rng(kSeed);
    int totalChecked = 0, totalIntact = 0, completedRuns = 0;
    for (int trial = 1; trial <= kTrials + kFreshTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // The last trials are first installations: the folder is gone and every file is written afresh.
        const bool fresh = trial > kTrials;
        if (fresh)
            RemoveTree(dir);
        else
            PutOlderCopies(files);
        // One trial in four kills the preparation (the language modules), the others the payload; the fresh
        // trials take turns.
        const bool inPreparation = fresh ? trial % 2 == 0 : rng() % 4 == 0;
        const DWORD delay =
            std::uniform_int_distribution<DWORD>(0, inPreparation ? preparationMs : installMs)(rng);
        pilot::SetupRun run;
        ASSERT_TRUE(StartSetup(run));
        if (inPreparation) {
            ::Sleep(delay);
        } else {
            Wizard w;
            w.form = pilot::WaitForProcessWindow(run.pid(), "TSetupForm", 90000);
            ASSERT_NE(w.form, nullptr);
            ::Sleep(300);
            GoToOptions(w);
            if (pilot::IsChecked(w.RunCheckBox())) pilot::Click(w.RunCheckBox());
            pilot::Click(w.NextButton());
            ::Sleep(delay);
        }
        HWND box = pilot::FindProcessWindow(run.pid(), "#32770");
        const std::string boxText = box ? pilot::WaitForMessageBox(run.pid(), 100).text : std::string();
        run.Kill();
        ASSERT_TRUE(run.WaitForExit(10000));
        EXPECT_TRUE(boxText.empty() || IsCompletion(boxText)) << "a box before the kill: " << boxText;

        const IntegrityCount c = CheckOldOrNew(files);
        totalChecked += c.checked;
        if (fresh) {
            // No file stands under its real name unless it is whole.
            totalIntact += c.newBytes + c.missing;
            EXPECT_EQ(c.damaged, 0) << "partial: " << Join(c.bad);
            EXPECT_EQ(c.oldBytes, 0);
        } else {
            totalIntact += c.intact();
            EXPECT_EQ(c.intact(), c.checked) << "lost or damaged: " << Join(c.bad);
        }
        std::printf(
            "trial %2d: killed %4lu ms into the %s%s: %d files checked, %d old, %d new, %d absent, %d "
            "damaged\n",
            trial, static_cast<unsigned long>(delay), fresh ? "first " : "",
            inPreparation ? "preparation" : "installation", c.checked, c.oldBytes, c.newBytes, c.missing,
            c.damaged);

        // A second run completes the installation.
        RunRecord second = RunSetup(InstallOptions{});
        completedRuns += second.completed;
        EXPECT_EQ(second.boxes, std::vector<std::string>{kCompletionEnglish});
        const IntegrityCount after = CheckOldOrNew(files);
        EXPECT_EQ(after.newBytes, after.checked) << Join(after.bad);
        EXPECT_EQ(TemporaryCopies(dir), std::vector<std::string>{});
    }
    std::printf(
        "kill trials: %d trials run, %d files checked, %d intact or absent; %d second runs completed\n",
        kTrials + kFreshTrials, totalChecked, totalIntact, completedRuns);
}

// ---- A small drive that fills up -----------------------------------------------------------------------

std::string SmallDrive() {
    char drive[8] = {};
    if (!::GetEnvironmentVariableA("QUON_SMALL_DRIVE", drive, sizeof drive)) return "";
    return std::string(drive) + "\\";
}

unsigned long long FreeBytes(const std::string& root) {
    ULARGE_INTEGER free{};
    ::GetDiskFreeSpaceExA(root.c_str(), &free, nullptr, nullptr);
    return free.QuadPart;
}

// Fills the drive with one file until leave bytes (or fewer) are free.
void FillDrive(const std::string& root, unsigned long long leave) {
    const std::string filler = root + "filler.bin";
    ::DeleteFileA(filler.c_str());
    HANDLE f = ::CreateFileA(filler.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    const std::string chunk(4096, 'F');
    while (FreeBytes(root) > leave) {
        DWORD written = 0;
        if (!::WriteFile(f, chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr) ||
            written == 0)
            break;
    }
    ::CloseHandle(f);
}

void EmptyDrive(const std::string& root) {
    ::DeleteFileA((root + "filler.bin").c_str());
    RemoveTree(root + "Quon");
}

// The names of the files that the boxes said could not be installed.
std::set<std::string> FailedFiles(const std::vector<std::string>& boxes, const std::string& dir) {
    std::set<std::string> failed;
    const std::string prefix = "Can't install " + dir;
    for (const std::string& text : boxes)
        if (text.rfind(prefix, 0) == 0) failed.insert(text.substr(prefix.size()));
    return failed;
}

TEST(Faults, SmallFullDriveFreshInstallationLeavesNoPartialFile) {
    const std::string root = SmallDrive();
    ASSERT_FALSE(root.empty()) << "run through faults/run-on-small-drive";
    ASSERT_TRUE(DirExists(root));
    EmptyDrive(root);
    FillDrive(root, 64 * 1024);
    std::printf("small drive %s: %llu bytes free before the installation\n", root.c_str(), FreeBytes(root));

    InstallOptions options;
    options.folder = root + "Quon";
    RunRecord r = RunSetup(options);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 0u);
    const std::string dir = root + "Quon\\";
    const std::set<std::string> failed = FailedFiles(r.boxes, dir);
    ASSERT_FALSE(failed.empty()) << "the drive did not fill up";
    // The files are named one by one, and the end says how many could not be installed: no success.
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.boxes.back(), FailedFilesText(static_cast<int>(failed.size())));
    for (const std::string& text : std::vector<std::string>(r.boxes.begin(), r.boxes.end() - 1))
        EXPECT_EQ(text.rfind("Can't install " + dir, 0), 0u) << "unexpected box: " << text;

    // Each file is there whole, or it was named in a box and is not there at all.
    int complete = 0, absent = 0;
    for (const PayloadFile& f : InstalledFilesOf(dir)) {
        const Digest now = DigestOfFile(f.path);
        if (failed.count(f.name)) {
            absent += !now.present;
            EXPECT_FALSE(now.present) << f.name << " failed but left " << now.size << " bytes";
        } else {
            complete += now == DigestOfBytes(f.fresh);
            EXPECT_EQ(now, DigestOfBytes(f.fresh)) << f.name;
        }
    }
    EXPECT_EQ(TemporaryCopies(dir), std::vector<std::string>{});
    std::printf("small drive, fresh: 32 files checked, %d complete, %zu reported and %d of them absent\n",
                complete, failed.size(), absent);
}

TEST(Faults, SmallFullDriveReplacingKeepsOldOrNewBytes) {
    const std::string root = SmallDrive();
    ASSERT_FALSE(root.empty()) << "run through faults/run-on-small-drive";
    EmptyDrive(root);
    const std::string dir = root + "Quon\\";
    InstallOptions options;
    options.folder = root + "Quon";
    ASSERT_TRUE(RunSetup(options).completed);
    const std::vector<PayloadFile> files = InstalledFilesOf(dir);
    PutOlderCopies(files);
    FillDrive(root, 12 * 1024);
    std::printf("small drive %s: %llu bytes free before the replacing installation\n", root.c_str(),
                FreeBytes(root));

    RunRecord r = RunSetup(options);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 0u);
    const std::set<std::string> failed = FailedFiles(r.boxes, dir);
    ASSERT_FALSE(failed.empty()) << "the drive did not fill up";
    // The files are named one by one, and the end says how many could not be installed: no success.
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.boxes.back(), FailedFilesText(static_cast<int>(failed.size())));
    for (const std::string& text : std::vector<std::string>(r.boxes.begin(), r.boxes.end() - 1))
        EXPECT_EQ(text.rfind("Can't install " + dir, 0), 0u) << "unexpected box: " << text;

    const IntegrityCount c = CheckOldOrNew(files);
    EXPECT_EQ(c.intact(), c.checked) << Join(c.bad);
    for (const PayloadFile& f : files) {
        if (failed.count(f.name)) {
            EXPECT_EQ(DigestOfFile(f.path), DigestOfBytes(OlderCopy(f))) << f.name;
        }
    }
    std::printf("small drive, replacing: %d files checked, %d intact (%d old, %d new), %zu reported\n",
                c.checked, c.intact(), c.oldBytes, c.newBytes, failed.size());

    // With room again, a second run completes the installation.
    ::DeleteFileA((root + "filler.bin").c_str());
    RunRecord second = RunSetup(options);
    EXPECT_EQ(second.boxes, std::vector<std::string>{kCompletionEnglish});
    const IntegrityCount after = CheckOldOrNew(files);
    EXPECT_EQ(after.newBytes, after.checked) << Join(after.bad);
}

}  // namespace
}  // namespace quon::e2e
