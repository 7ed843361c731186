#include "integration/shell_services.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <commctrl.h>
#include <tlhelp32.h>

#include <set>

#include "app/setup_driver.h"
#include "integration_test_support.h"
#include "platform/os/file_system.h"
#include "platform/os/wide_text.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::integration {
namespace {

using namespace state;

std::string Folded(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    while (!text.empty() && text.back() == '\\') text.pop_back();
    return text;
}

// The long spelling of a path, so that two spellings of one folder compare equal.
std::string LongPath(const std::string& path) {
    char buf[MAX_PATH * 2] = {};
    const DWORD n = ::GetLongPathNameA(path.c_str(), buf, sizeof buf);
    return Folded(n > 0 && n < sizeof buf ? buf : path);
}

// BrowseCallback and the folder dialog
// -------------------------------------------------------------------------

struct SentMessage {
    UINT message;
    WPARAM wParam;
    std::string path;  // the folder that BFFM_SETSELECTIONW names
};

std::vector<SentMessage>* g_sent = nullptr;

LRESULT CALLBACK RecordingProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (g_sent && msg >= WM_USER)
        g_sent->push_back({msg, wp,
                           msg == BFFM_SETSELECTIONW
                               ? platform::Utf8(reinterpret_cast<const wchar_t*>(lp), MAX_PATH)
                               : ""});
    return ::DefWindowProcA(w, msg, wp, lp);
}

TEST(BrowseCallbackTest, SelectsTheInitialFolderOnInitialisationOnly) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuonIntegRecorder";
    ::RegisterClassA(&wc);
    HWND window = ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    std::vector<SentMessage> sent;
    g_sent = &sent;
    const char* folder = "C:\\Звуки\\Квон";

    EXPECT_EQ(BrowseCallback(window, BFFM_SELCHANGED, 0, reinterpret_cast<LPARAM>(folder)), 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(BrowseCallback(window, BFFM_INITIALIZED, 0, reinterpret_cast<LPARAM>(folder)), 0);
    g_sent = nullptr;
    ::DestroyWindow(window);
    // Every request selects the folder by its path (the dialog may be asked more than once).
    ASSERT_FALSE(sent.empty());
    for (const SentMessage& message : sent) {
        EXPECT_EQ(message.message, 0x0467u);  // BFFM_SETSELECTIONW
        EXPECT_EQ(message.wParam, static_cast<WPARAM>(TRUE));
        EXPECT_EQ(message.path, folder);
    }
}

class BrowseForFolderTest : public ::testing::Test {
protected:
    test::ComScope com;
    test::ScratchDir scratch;
    test::UiRecorder ui;
};

TEST_F(BrowseForFolderTest, DescribesTheDialogAndReturnsTheChosenFolder) {
    const std::string chosen = scratch.path() + "Picked";
    ASSERT_TRUE(quon::test::MakeFolder(chosen));
    std::string path = scratch.path();  // an existing folder: the initial selection
    BROWSEINFOW seen = {};
    std::string seenTitle, seenData;
    ui.browse = [&](LPBROWSEINFOW info) -> LPITEMIDLIST {
        seen = *info;
        seenTitle = platform::Utf8(info->lpszTitle, MAX_PATH);
        seenData = info->lParam ? reinterpret_cast<const char*>(info->lParam) : "";
        return ::ILCreateFromPathA(chosen.c_str());
    };

    const HWND owner = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                         ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(BrowseForFolder(owner, "Setup destination folder:", path));
    ::DestroyWindow(owner);
    EXPECT_EQ(LongPath(path), LongPath(chosen));
    EXPECT_NE(path.back(), '\\');
    EXPECT_EQ(seen.hwndOwner, owner);
    EXPECT_EQ(seen.pidlRoot, nullptr);
    EXPECT_NE(seen.pszDisplayName, nullptr);
    EXPECT_EQ(seenTitle, "Setup destination folder:");
    EXPECT_EQ(seen.ulFlags, 0x0041u);
    EXPECT_EQ(seen.lpfn, &BrowseCallback);
    EXPECT_EQ(seenData, scratch.path());
}

// A folder named outside the ANSI code page comes back with its own letters, in UTF-8.
TEST_F(BrowseForFolderTest, AFolderOfAnyScriptComesBackAsUtf8) {
    const std::string chosen = scratch.path() + "Квон 音";
    ASSERT_TRUE(::CreateDirectoryW(platform::Wide(chosen).c_str(), nullptr));
    std::string title;
    ui.browse = [&](LPBROWSEINFOW info) -> LPITEMIDLIST {
        title = platform::Utf8(info->lpszTitle, MAX_PATH);
        return ::ILCreateFromPathW(platform::Wide(chosen).c_str());
    };
    std::string path;
    EXPECT_TRUE(BrowseForFolder(nullptr, "Папка, в которую будет установлена программа:", path));
    EXPECT_EQ(title, "Папка, в которую будет установлена программа:");
    ASSERT_GE(path.size(), std::string("Квон 音").size());
    EXPECT_EQ(path.substr(path.size() - std::string("Квон 音").size()), "Квон 音");
    EXPECT_TRUE(platform::IsExistingFolder(path));
}

TEST_F(BrowseForFolderTest, ADriveRootKeepsItsBackslash) {
    std::string path;
    ui.browse = [](LPBROWSEINFOW) -> LPITEMIDLIST { return ::ILCreateFromPathA("C:\\"); };
    EXPECT_TRUE(BrowseForFolder(nullptr, "t", path));
    EXPECT_EQ(Folded(path) + "\\", "c:\\");
    EXPECT_EQ(path.size(), 3u);
}

TEST_F(BrowseForFolderTest, CancelEmptiesAMissingFolderAndKeepsAnExistingOne) {
    struct Case {
        std::string path;
        std::string after;
    };
    const std::string missing = scratch.path() + "NotThere\\Quon\\";
    for (const Case& c : {Case{missing, ""}, Case{scratch.path(), scratch.path()}}) {
        std::string path = c.path;
        LPARAM data = -1;
        ui.browse = [&](LPBROWSEINFOW info) -> LPITEMIDLIST {
            data = info->lParam;
            return nullptr;
        };
        EXPECT_FALSE(BrowseForFolder(nullptr, "t", path));
        EXPECT_EQ(path, c.after);
        EXPECT_EQ(data != 0, !c.after.empty()) << "no initial selection for a missing folder";
    }
}

// The real dialog: shown, found from a second thread by its title text, and cancelled.
struct DialogSearch {
    DWORD threadId;
    const char* title;
    HWND found = nullptr;
};

BOOL CALLBACK FindChildWithText(HWND child, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    char text[256] = {};
    ::GetWindowTextA(child, text, sizeof text);
    if (std::string(text) == search->title) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    if (::GetWindowThreadProcessId(window, nullptr) != search->threadId || !::IsWindowVisible(window))
        return TRUE;
    DialogSearch inner{search->threadId, search->title};
    ::EnumChildWindows(window, FindChildWithText, reinterpret_cast<LPARAM>(&inner));
    if (!inner.found) return TRUE;
    search->found = window;
    return FALSE;
}

std::string SelectedTreeItem(HWND dialog) {
    HWND tree = ::FindWindowExA(dialog, nullptr, "SysTreeView32", nullptr);
    if (!tree) return std::string();
    auto item = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!item) return std::string();
    char text[MAX_PATH] = {};
    TVITEMA query = {};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = sizeof text;
    ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
    return text;
}

// Shows the dialog for real on an existing or a missing folder; a second thread finds it by its title text,
// reads the selected tree item and cancels.
TEST_F(BrowseForFolderTest, TheRealDialogSelectsTheFolderAndCancels) {
    ui.browse = nullptr;
    platform::Ui().shBrowseForFolder = platform::RealUi().shBrowseForFolder;
    const std::string existing = scratch.path() + "QuonChosen";
    ASSERT_TRUE(quon::test::MakeFolder(existing));
    const char* title = "Quon integration: choose a folder";
    for (const std::string& initial : {existing, scratch.path() + "missing\\"}) {
        const bool exists = initial == existing;
        std::atomic<bool> found{false};
        std::atomic<bool> done{false};
        std::string selected;
        const DWORD mainThread = ::GetCurrentThreadId();
        std::thread closer([&] {
            for (int i = 0; i < 600 && !done; ++i) {  // gives up after about a minute
                DialogSearch search{mainThread, title};
                ::EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
                if (search.found) {
                    found = true;
                    for (int k = 0; k < 50 && exists && selected != "QuonChosen"; ++k) {
                        selected = SelectedTreeItem(search.found);
                        ::Sleep(100);
                    }
                    ::PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    return;
                }
                ::Sleep(100);
            }
        });
        std::string path = initial;
        const bool result = BrowseForFolder(nullptr, title, path);
        done = true;
        closer.join();
        ASSERT_TRUE(found) << "the dialog was not found";
        EXPECT_FALSE(result);
        if (exists) {
            // The folder was made just before, as the preparation makes the destination folder: the dialog
            // opens on it all the same.
            EXPECT_EQ(selected, "QuonChosen");
            EXPECT_EQ(path, existing);
        } else {
            EXPECT_EQ(path, "");
        }
    }
}

// Starting the product
// ---------------------------------------------------------------------------------------

class RunProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
        installDir = scratch.path() + "Quon\\";
        ASSERT_TRUE(quon::test::MakeFolder(installDir));
        InstallDir = installDir;
    }
    void TearDown() override { FreeSharedState(); }

    test::ScratchDir scratch;
    test::CurrentDirGuard cwd;
    std::string installDir;
};

// The desktop shell is asked, with the file, folder and show command; nothing else starts the product.
TEST_F(RunProgramTest, OnlyTheDesktopShellIsAsked) {
    for (const bool desktopAnswers : {true, false}) {
        SCOPED_TRACE(desktopAnswers ? "the desktop shell answers" : "no desktop shell");
        test::UiRecorder ui;
        ui.desktopShellAnswers = desktopAnswers;
        RunProgram();
        ASSERT_EQ(ui.launches.size(), 1u);
        const auto& call = ui.launches[0];
        EXPECT_EQ(call.verb, "open");
        EXPECT_EQ(call.file, installDir + "Quon.exe");  // ProgName + ".exe"
        EXPECT_EQ(call.parameters, "");
        EXPECT_EQ(call.directory, installDir);
        EXPECT_EQ(LongPath(call.currentDirectory), LongPath(installDir));
        EXPECT_EQ(call.show, SW_SHOWNORMAL);
        EXPECT_TRUE(ui.boxes.empty()) << "a start that did not happen is not reported";
    }
}

// Waits until the log holds a line that begins with event; gives up after about half a minute.
std::string WaitForLogLine(const std::string& log, const std::string& event) {
    for (int i = 0; i < 300; ++i) {
        const std::string text = test::ReadFileBytes(log);
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find("\r\n", pos);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(pos, end - pos);
            if (line.rfind(event + "|", 0) == 0) return line;
            pos = end + 2;
        }
        ::Sleep(100);
    }
    return std::string();
}

std::string Field(const std::string& line, const std::string& name) {
    const size_t start = line.find("|" + name + "=");
    if (start == std::string::npos) return std::string();
    const size_t from = start + name.size() + 2;
    return line.substr(from, line.find('|', from) - from);
}

// The product in InstallDir starts from there, also when another quon.exe stands beside the setup or is named
// by App Paths.
TEST_F(RunProgramTest, StartsTheCopyInInstallDirWithThatFolderCurrent) {
    const std::string decoyDir = scratch.path() + "Elsewhere\\";
    ASSERT_TRUE(quon::test::MakeFolder(decoyDir));
    const std::string standin = std::string(QUON_PAYLOAD_STAGE) + "/quon.exe";
    ASSERT_TRUE(::CopyFileA(standin.c_str(), (installDir + "quon.exe").c_str(), FALSE)) << standin;
    ASSERT_TRUE(::CopyFileA(standin.c_str(), (decoyDir + "quon.exe").c_str(), FALSE));
    // A copy beside the running program, which a search for a bare name finds first.
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string besideUs = std::string(self, std::strrchr(self, '\\') + 1) + "quon.exe";
    ASSERT_FALSE(test::FileExists(besideUs)) << "left over from an earlier run: " << besideUs;
    ASSERT_TRUE(::CopyFileA(standin.c_str(), besideUs.c_str(), TRUE));
    struct RemoveFile {
        std::string path;
        ~RemoveFile() { ::DeleteFileA(path.c_str()); }
    } removeBesideUs{besideUs};
    const std::string appPaths = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\quon.exe";
    test::RegKeyBackup appPathsBackup(HKEY_LOCAL_MACHINE, appPaths);
    ASSERT_TRUE(test::WriteRawString(HKEY_LOCAL_MACHINE, appPaths, "", decoyDir + "quon.exe"));

    const std::string log = scratch.path() + "standin.log";
    ::SetEnvironmentVariableA("QUON_STANDIN_LOG", log.c_str());
    ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", "3000");
    // Somewhere else as the current folder, to show that RunProgram makes InstallDir current.
    ::SetCurrentDirectoryA(decoyDir.c_str());

    // The real calls, watched: under Wine's desktop the product is started through its shell, as the user.
    test::ComScope com;
    const platform::UiSeam real = platform::RealUi();
    struct RestoreSeam {
        ~RestoreSeam() { platform::Ui() = platform::RealUi(); }
    } restore;
    bool throughDesktop = false;
    platform::Ui().desktopShellExecute = [&](const std::string& file, const std::string& dir, INT show) {
        return throughDesktop = real.desktopShellExecute(file, dir, show);
    };
    RunProgram();
    EXPECT_TRUE(throughDesktop) << "the product was started by ShellExecute, as the elevated setup";
    ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", nullptr);
    ::SetEnvironmentVariableA("QUON_STANDIN_LOG", nullptr);

    const std::string started = WaitForLogLine(log, "started");
    ASSERT_FALSE(started.empty()) << "the product did not start";
    EXPECT_EQ(LongPath(Field(started, "exe")), LongPath(installDir + "quon.exe")) << started;
    EXPECT_EQ(LongPath(Field(started, "cwd")), LongPath(installDir)) << started;
    // It ends by itself; wait for the process, so that its files can be removed.
    HANDLE process =
        ::OpenProcess(SYNCHRONIZE, FALSE, std::strtoul(Field(started, "pid").c_str(), nullptr, 10));
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(::WaitForSingleObject(process, 60000), WAIT_OBJECT_0);
    ::CloseHandle(process);
}

// The ids of the running processes whose program is quon.exe.
std::set<DWORD> ProductProcesses() {
    std::set<DWORD> ids;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry))
        if (_wcsicmp(entry.szExeFile, L"quon.exe") == 0) ids.insert(entry.th32ProcessID);
    ::CloseHandle(snapshot);
    return ids;
}

// Where no desktop shell answers, the real product is not started at all: the setup would start it elevated.
TEST_F(RunProgramTest, WithoutADesktopShellTheProductIsNotStarted) {
    const std::string standin = std::string(QUON_PAYLOAD_STAGE) + "/quon.exe";
    ASSERT_TRUE(::CopyFileA(standin.c_str(), (installDir + "Quon.exe").c_str(), FALSE)) << standin;
    // Long enough to be seen right after a start; ShellExecute returns once the process exists.
    ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", "3000");
    struct RestoreSeam {
        ~RestoreSeam() {
            platform::Ui() = platform::RealUi();
            ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", nullptr);
        }
    } restore;
    platform::Ui().desktopShellExecute = [](const std::string&, const std::string&, INT) { return false; };
    test::ComScope com;
    const std::set<DWORD> before = ProductProcesses();
    RunProgram();
    std::set<DWORD> started = ProductProcesses();
    for (const DWORD id : before) started.erase(id);
    EXPECT_TRUE(started.empty()) << "the setup started the product itself, elevated";
    for (const DWORD id : started) {
        HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
        if (!process) continue;
        ::WaitForSingleObject(process, 60000);
        ::CloseHandle(process);
    }
}

}  // namespace
}  // namespace quon::integration
