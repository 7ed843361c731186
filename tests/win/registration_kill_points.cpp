// The registration of a complete payload ended at each of its calls, as a crash or a power cut would end it,
// and the machine looked at at once: an entry that Windows lists names an existing uninstaller and folder,
// every link loads and names an existing file, and over an earlier installation the Start menu holds a link
// to the product at every instant. Each run is a child process of this test program, ended by the fault
// injection at the chosen call.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "integration/environment.h"
#include "integration/registration.h"
#include "integration_test_support.h"
#include "lang/lang_unit.h"
#include "payload/install_files.h"
#include "platform/os/fault_injection.h"
#include "platform/os/file_system.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"
#include "text/ascii_case.h"

namespace quon::integration {
namespace {

using namespace state;

// The child's places are named by these; it runs only when the first is set.
const char* const kRootVariable = "QUON_KILL_POINT_ROOT";
const char* const kFolderVariable = "QUON_KILL_POINT_FOLDER";  // the installation folder's name under root
// A key of the tests' own: what the prefix's real uninstall entries hold stays untouched.
const std::string kUninstallKeyPath = "Software\\QuonTests\\KillPoints\\Uninstall\\";
const std::string kEntryKey = kUninstallKeyPath + "Quon";

std::string Module(const std::string& productName) {
    return "Quon language module of the kill-point tests\r\n\r\n"
           "[LangVer]\r\n2702\r\n\r\n[LangName]\r\nEnglish\r\n\r\n[EngLangBrief]\r\nEng\r\n\r\n"
           "[LangCode]\r\n1033\r\n\r\n[LangCharSet]\r\n255\r\n\r\n[ProgName]\r\n" +
           productName +
           "\r\n\r\n[ProgDescr0]\r\nForest ambient sounds\r\n\r\n[FilesInstall]\r\nFiles copying...\r\n\r\n"
           "[Uninstall]\r\nUninstall the program\r\n";
}

std::string Variable(const char* name) {
    char value[1024];
    const DWORD n = ::GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

// The state a run of the setup has at this point, with its places under root.
void SetPlaces(const std::string& root, const std::string& folder) {
    InitSharedState();
    SetProductIdentity();
    RussianUi = false;
    AdminRights = true;
    UninstallKeyPath = kUninstallKeyPath;
    InstallDir = root + folder + "\\";
    CommonMenuDir = root + "Programs\\Quon\\";
    UserMenuDir = root + "User\\Quon\\";
    UserMenuDirRu = root + "User\\Квон\\";
    CommonDesktopDir = root + "Desktop\\";
    StartupDir = root + "Startup\\";
}

// Registers the installation in root\folder as the finishing phase does, with a Desktop link.
bool Register(const std::string& root, const std::string& folder) {
    SetPlaces(root, folder);
    lang::ResetLanguageState();
    if (!lang::LoadLanguage()) return false;
    payload::FileList = "qidemo.txt;";
    const bool registered = RegisterProduct(true);
    lang::CloseLanguageFile();
    lang::ResetLanguageState();
    FreeSharedState();
    return registered;
}

// The child: one run of the registration, in the places the parent prepared.
TEST(RegistrationKillPoint, Child) {
    const std::string root = Variable(kRootVariable);
    if (root.empty()) GTEST_SKIP() << "run by the kill-point tests only";
    test::ComScope com;
    test::UiRecorder ui;
    ::ExitProcess(Register(root, Variable(kFolderVariable)) ? 0 : 1);
}

// Starts the child with the given plan (QUON_FAULT, or a trace file) and waits for its exit code.
DWORD RunChild(const std::string& root, const std::string& folder, const char* variable,
               const std::string& value) {
    wchar_t exe[MAX_PATH];
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_filter=RegistrationKillPoint.Child";
    ::SetEnvironmentVariableA(kRootVariable, root.c_str());
    ::SetEnvironmentVariableA(kFolderVariable, folder.c_str());
    ::SetEnvironmentVariableA(variable, value.c_str());
    // The child's own report would only repeat, for each run, that its one test ran.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE nul = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                               OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = nul;
    startup.hStdError = nul;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(exe, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                          &startup, &process);
    if (nul != INVALID_HANDLE_VALUE) ::CloseHandle(nul);
    for (const char* name : {kRootVariable, kFolderVariable, variable})
        ::SetEnvironmentVariableA(name, nullptr);
    if (!started) return static_cast<DWORD>(-1);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &data);
    for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(find, &data))
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    if (find != INVALID_HANDLE_VALUE) ::FindClose(find);
    return names;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text::EqualsIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

// What a run leaves that must hold at every instant; empty when all of it holds.
std::string BrokenInvariants(const std::string& root, bool upgrade) {
    std::string broken;
    const auto displayName = test::ReadRaw(HKEY_LOCAL_MACHINE, kEntryKey, "DisplayName");
    if (displayName.exists) {
        const std::string uninstaller =
            test::ReadRaw(HKEY_LOCAL_MACHINE, kEntryKey, "UninstallString").text();
        const std::string folder = test::ReadRaw(HKEY_LOCAL_MACHINE, kEntryKey, "InstallLocation").text();
        if (!test::FileExists(uninstaller))
            broken += " the listed entry's uninstaller \"" + uninstaller + "\" is missing;";
        if (!test::DirExists(folder)) broken += " the listed entry's folder \"" + folder + "\" is missing;";
    }
    bool productInMenu = false;
    for (const std::string& folder : {root + "Programs\\Quon\\", root + "Desktop\\"}) {
        for (const std::string& name : FileNamesIn(folder)) {
            if (!EndsWith(name, ".lnk")) continue;  // a temporary link is no link
            const auto link = test::ReadLink(folder + name);
            if (!link.loaded || !test::FileExists(link.path)) {
                broken += " the link " + folder + name + " does not load or names a missing file;";
                continue;
            }
            if (folder == root + "Programs\\Quon\\" && EndsWith(link.path, "\\Quon.exe"))
                productInMenu = true;
        }
    }
    if (upgrade && !productInMenu) broken += " the Start menu has no link to the product;";
    return broken;
}

// The lines of a trace, "K SITE#N", as the plans "SITE#N".
std::vector<std::string> TracedCalls(const std::string& trace) {
    std::vector<std::string> calls;
    const std::string text = test::ReadFileBytes(trace);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // "K SITE#N" lines are calls; a "phase NAME" line only marks where a phase starts.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && line.rfind("phase ", 0) != 0)
            calls.push_back(line.substr(space + 1));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return calls;
}

struct KillPointCase {
    const char* name;
    bool upgrade;  // an earlier installation in another folder, whose module names the product otherwise
};

void PrintTo(const KillPointCase& c, std::ostream* os) { *os << c.name; }

class RegistrationKillPoints : public ::testing::TestWithParam<KillPointCase> {
protected:
    void SetUp() override {
        if (!Variable(kRootVariable).empty()) GTEST_SKIP() << "the child runs only its own test";
        // The first counted call of this process reads the plan, while none is set: only the children end.
        platform::IsExistingFolder(scratch.path());
    }

    // The machine as the run finds it: the payload of this installation in place (its product, its
    // uninstaller, its module), and in the upgrade the earlier installation registered.
    void Prepare(bool upgrade) {
        const std::string root = scratch.path();
        ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\QuonTests\\KillPoints");
        for (const char* folder : {"Programs", "Desktop", "User", "Startup", "Earlier", "Quon"})
            test::DeleteTree(root + folder);
        for (const char* folder : {"Programs", "Desktop", "User", "Startup"})
            ASSERT_TRUE(test::MakeFolder(root + folder));
        const auto plant = [&](const char* folder, const std::string& productName) {
            ASSERT_TRUE(test::MakeFolder(root + folder));
            ASSERT_TRUE(test::MakeFolder(root + folder + "\\language"));
            ASSERT_TRUE(test::WriteFileBytes(root + folder + "\\language\\english.lng", Module(productName)));
            ASSERT_TRUE(test::WriteFileBytes(root + folder + "\\quon.exe", "MZ product"));
            ASSERT_TRUE(test::WriteFileBytes(root + folder + "\\uninstall.exe", "MZ uninstaller"));
        };
        if (upgrade) {
            plant("Earlier", "Quon Player");
            test::UiRecorder ui;
            ASSERT_TRUE(Register(root, "Earlier"));
            ASSERT_TRUE(test::FileExists(root + "Programs\\Quon\\Quon Player.lnk"));
        }
        plant("Quon", "Quon Spieler");
    }

    test::ComScope com;
    test::ScratchDir scratch;
    test::RegKeyBackup keys{HKEY_LOCAL_MACHINE, "Software\\QuonTests\\KillPoints"};
};

TEST_P(RegistrationKillPoints, EveryInstantLeavesAWorkingRegistration) {
    const std::string root = scratch.path();
    // A clean run names the calls.
    Prepare(GetParam().upgrade);
    const std::string trace = root + "trace.txt";
    ASSERT_EQ(RunChild(root, "Quon", "QUON_FAULT_TRACE", trace), 0u);
    ASSERT_EQ(BrokenInvariants(root, GetParam().upgrade), "");
    const std::vector<std::string> calls = TracedCalls(trace);
    ASSERT_GT(calls.size(), 20u);

    std::vector<std::string> failures;
    for (const std::string& call : calls) {
        Prepare(GetParam().upgrade);
        if (HasFatalFailure()) return;
        const DWORD code = RunChild(root, "Quon", "QUON_FAULT", "end:" + call);
        if (code != platform::fault::kEndedExitCode) {
            failures.push_back(call + ": the run was not ended there (exit code " + std::to_string(code) +
                               ")");
            continue;
        }
        const std::string broken = BrokenInvariants(root, GetParam().upgrade);
        if (!broken.empty()) failures.push_back("ended at " + call + ":" + broken);
    }
    std::string all;
    for (const std::string& failure : failures) all += failure + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << calls.size() << " kill points:\n" << all;
    RecordProperty("kill_points", static_cast<int>(calls.size()));
}

// The values of the entry, by name: type and bytes.
std::map<std::string, std::pair<DWORD, std::string>> EntryValues() {
    std::map<std::string, std::pair<DWORD, std::string>> values;
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kEntryKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        BYTE data[2048];
        DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
        if (::RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
        values[name] = {type, std::string(reinterpret_cast<const char*>(data), dataSize)};
    }
    ::RegCloseKey(key);
    return values;
}

using RegistrationFailedEntryWrite = RegistrationKillPoints;

// Over the entry of an older setup (the ten values, none of the five that Programs and Features shows), a
// write of the entry that fails puts it back exactly as it was, whichever write failed: the values this run
// added are gone again.
TEST_F(RegistrationFailedEntryWrite, PutsAnOlderEntryBackWhole) {
    const std::string root = scratch.path();
    const auto plantOlderEntry = [&] {
        Prepare(false);
        ASSERT_TRUE(test::MakeFolder(root + "Earlier"));
        ASSERT_TRUE(test::WriteFileBytes(root + "Earlier\\uninstall.exe", "MZ uninstaller"));
        for (const auto& [name, value] : {std::pair<const char*, std::string>{"DisplayName", "Quon"},
                                          {"UninstallString", root + "Earlier\\uninstall.exe"},
                                          {"InstallLocation", root + "Earlier"},
                                          {"InstallDate", "20200102"},
                                          {"Publisher", "Orvantis"},
                                          {"URLInfoAbout", "https://quon.example.com"},
                                          {"HelpLink", "https://quon.example.com/Quon.htm"},
                                          {"URLUpdateInfo", "https://quon.example.com/Quon.htm"}})
            ASSERT_TRUE(test::WriteRawString(HKEY_LOCAL_MACHINE, kEntryKey, name, value)) << name;
        for (const char* name : {"VersionMajor", "VersionMinor"})
            ASSERT_TRUE(test::WriteRawDword(HKEY_LOCAL_MACHINE, kEntryKey, name, 1)) << name;
    };
    plantOlderEntry();
    const auto before = EntryValues();
    ASSERT_EQ(before.size(), 10u);
    const std::string trace = root + "trace.txt";
    ASSERT_EQ(RunChild(root, "Quon", "QUON_FAULT_TRACE", trace), 0u);
    ASSERT_EQ(EntryValues().size(), 15u);

    int writes = 0;
    for (const std::string& call : TracedCalls(trace)) {
        if (call.rfind("RegSetValueExW#", 0) != 0) continue;
        ++writes;
        plantOlderEntry();
        if (HasFatalFailure()) return;
        EXPECT_EQ(RunChild(root, "Quon", "QUON_FAULT", "fail:" + call), 1u) << call;
        EXPECT_TRUE(EntryValues() == before)
            << "failed at " << call << ": " << EntryValues().size() << " values";
    }
    EXPECT_EQ(writes, 15);
}

INSTANTIATE_TEST_SUITE_P(Runs, RegistrationKillPoints,
                         ::testing::Values(KillPointCase{"FirstInstallation", false},
                                           KillPointCase{"UpgradeIntoAnotherFolder", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::integration
