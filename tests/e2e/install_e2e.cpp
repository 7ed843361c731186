// The real quon-setup.exe driven through its windows, one scenario per Wine prefix.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "e2e_support.h"

namespace quon::e2e {
namespace {

const std::string kCompletionEnglish = "The Quon 2.6.15f.132\r\nForest ambient sounds is now installed.";

// The names of the language folder's files, as ListFolder gives them (sorted).
std::vector<std::string> SortedModuleNames() {
    std::vector<std::string> names(std::begin(kModuleNames), std::end(kModuleNames));
    std::sort(names.begin(), names.end());
    return names;
}

// The uninstall entry's values, by name: exactly these, and no others.
std::vector<std::string> SortedEntryValueNames() {
    std::vector<std::string> names = {
        "DisplayName", "UninstallString", "InstallLocation", "VersionMajor", "VersionMinor", "InstallDate",
        "Publisher", "URLInfoAbout", "HelpLink", "URLUpdateInfo",
        // What Programs and Features shows beside the name.
        "DisplayVersion", "DisplayIcon", "EstimatedSize", "NoModify", "NoRepair"};
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SortedValueNames(HKEY root, const std::string& key) {
    std::vector<std::string> names = RegValueNames(root, key);
    std::sort(names.begin(), names.end());
    return names;
}

// Every payload file in folder is byte-equal to what the setup carries.
void ExpectPayloadInstalled(const std::string& folder) {
    for (const std::string& name : kPayloadNames) {
        const std::string installed = ReadFile(folder + name);
        ASSERT_FALSE(installed.empty()) << folder << name << " is missing";
        EXPECT_TRUE(installed == StagedFile(name)) << name << " differs from its resource";
    }
    EXPECT_EQ(ListFolder(folder + "language"), SortedModuleNames());
    for (const std::string& name : kModuleNames) {
        EXPECT_TRUE(ReadFile(folder + "language\\" + name) == StagedModule(name)) << name;
    }
}

// When the file was last written, in 100 ns units; 0 when it cannot be read.
ULONGLONG WriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

// Runs the wizard through both pages with the given folder (empty: keep the proposal) and answers the
// completion box; returns its text.
MessageBoxInfo InstallThrough(SetupSession& s, const std::string& folder = "") {
    Wizard w = s.WaitForWizard();
    if (!w.form) return {};
    GoToOptions(w);
    if (!folder.empty()) pilot::SetText(w.PathEdit(), folder);
    pilot::Click(w.NextButton());
    MessageBoxInfo box = s.WaitForBox(120000);
    if (box.window) pilot::AnswerMessageBox(box.window, IDOK);
    return box;
}

TEST(Install, FreshEnglish) {
    // A start-with-Windows link of the product, as an earlier installation may have left it.
    const std::string autoStart = StartupDir() + "Quon.lnk";
    ASSERT_TRUE(WriteFile(autoStart, "an earlier start-with-Windows link"));
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(pilot::WindowText(w.form), "Quon");

    // The licence box toggles Next and the option controls, each time.
    HWND next = w.NextButton();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(next));
    for (int round = 0; round < 2; ++round) {
        pilot::Click(w.LicenceCheckBox());
        EXPECT_TRUE(::IsWindowEnabled(next));
        EXPECT_TRUE(::IsWindowEnabled(w.PathEdit()));
        EXPECT_TRUE(::IsWindowEnabled(w.DesktopCheckBox()));
        pilot::Click(w.LicenceCheckBox());
        EXPECT_FALSE(::IsWindowEnabled(next));
        EXPECT_FALSE(::IsWindowEnabled(w.PathEdit()));
        EXPECT_FALSE(::IsWindowEnabled(w.RunCheckBox()));
    }
    GoToOptions(w);
    EXPECT_TRUE(::IsWindowVisible(w.OptionsGroup()));
    const std::string dir = DefaultInstallDir();
    EXPECT_EQ(pilot::WindowText(w.PathEdit()), dir);
    EXPECT_TRUE(pilot::IsChecked(w.DesktopCheckBox()));
    EXPECT_TRUE(pilot::IsChecked(w.RunCheckBox()));
    pilot::Click(next);

    // The progress window comes up while the payload is written.
    HWND progress = pilot::WaitForProcessWindow(s.run().pid(), "PlainWindow", 30000);
    EXPECT_NE(progress, nullptr);
    MessageBoxInfo box = s.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.text, kCompletionEnglish);
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());
    EXPECT_EQ(s.run().ExitCode(), 0u);

    ExpectPayloadInstalled(dir);
    EXPECT_FALSE(FileExists(dir + "qnsrvc.exe"));  // not a server edition
    EXPECT_FALSE(FileExists(autoStart));

    // The uninstall entry.
    DWORD type = 0, number = 0;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName", &type), "Quon");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), dir + "uninstall.exe");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation"), dir.substr(0, dir.size() - 1));
    ASSERT_TRUE(RegDword(HKEY_LOCAL_MACHINE, kUninstallKey, "VersionMajor", number));
    EXPECT_EQ(number, 2u);
    ASSERT_TRUE(RegDword(HKEY_LOCAL_MACHINE, kUninstallKey, "VersionMinor", number));
    EXPECT_EQ(number, 6u);
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallDate").size(), 8u);
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "Publisher"), "Orvantis");
    const std::string about = RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "URLInfoAbout");
    EXPECT_FALSE(about.empty());
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "HelpLink"), about + "/Quon.htm");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "URLUpdateInfo"), about + "/Quon.htm");
    EXPECT_EQ(SortedValueNames(HKEY_LOCAL_MACHINE, kUninstallKey), SortedEntryValueNames());

    // The shortcuts.
    const std::string menu = CommonProgramsDir() + "Quon\\";
    Shortcut product = ReadShortcut(menu + "Quon.lnk");
    ASSERT_TRUE(product.loaded);
    EXPECT_EQ(product.path, dir + "Quon.exe");
    EXPECT_EQ(product.workingDirectory, dir);
    EXPECT_EQ(product.description, "Forest ambient sounds");
    Shortcut uninstaller = ReadShortcut(menu + "Uninstall the program.lnk");
    ASSERT_TRUE(uninstaller.loaded);
    EXPECT_EQ(uninstaller.path, dir + "uninstall.exe");
    Shortcut desktop = ReadShortcut(CommonDesktopDir() + "Quon.lnk");
    ASSERT_TRUE(desktop.loaded);
    EXPECT_EQ(desktop.path, dir + "Quon.exe");

    // The product was started from the installation folder, with it as the current directory.
    ::Sleep(1500);
    const std::string log = ReadFile(s.productLog());
    EXPECT_NE(log.find("started|exe=" + dir + "quon.exe|cwd=" + dir.substr(0, dir.size() - 1)),
              std::string::npos)
        << log;
}

TEST(Install, Russian) {
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(pilot::WindowText(w.form), "Квон");
    EXPECT_EQ(pilot::WindowText(w.NextButton()), "Далее");
    EXPECT_EQ(pilot::WindowText(w.CancelButton()), "Отмена");
    GoToOptions(w);
    pilot::Click(w.RunCheckBox());  // no product start this time
    EXPECT_FALSE(pilot::IsChecked(w.RunCheckBox()));
    pilot::Click(w.NextButton());
    MessageBoxInfo box = s.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.text,
              "На Ваш компьютер установлена программа \"Квон 2.6.15f.132\r\nЗвуковая атмосфера леса\".");
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());

    const std::string dir = DefaultInstallDir();
    ExpectPayloadInstalled(dir);
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "Publisher"), "Орвантис");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Квон");
    const std::string menu = CommonProgramsDir() + "Квон\\";
    EXPECT_TRUE(ReadShortcut(menu + "Квон.lnk").loaded);
    EXPECT_TRUE(ReadShortcut(menu + "Удаление программы.lnk").loaded);
    EXPECT_TRUE(ReadShortcut(CommonDesktopDir() + "Квон.lnk").loaded);
    ::Sleep(500);
    EXPECT_EQ(ReadFile(s.productLog()).find("started"), std::string::npos);  // not asked to start
}

TEST(Install, RunningProductIsAskedToQuit) {
    pilot::SetupRun product;
    const std::string log = ArtifactsDir() + "running-product.log";
    ::SetEnvironmentVariableA("QUON_STANDIN_LOG", log.c_str());
    ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", "60000");
    const std::string productExe = ArtifactsDir() + "quon.exe";
    ASSERT_TRUE(WriteFile(productExe, StagedFile("quon.exe")));
    ASSERT_TRUE(product.Start(productExe));
    ASSERT_NE(pilot::WaitForProcessWindow(product.pid(), "TQuonMainForm", 30000), nullptr);

    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);  // the setup went on
    EXPECT_TRUE(product.WaitForExit(10000));
    EXPECT_NE(ReadFile(log).find("quit-request"), std::string::npos);
    pilot::Click(w.CancelButton());
    EXPECT_TRUE(s.WaitForExit());
}

TEST(Install, PathRulesAndAnotherFolder) {
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);

    pilot::SetText(w.PathEdit(), "C:\\Programs\\Sounds");
    pilot::Click(w.NextButton());
    MessageBoxInfo box = s.WaitForBox(10000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, "The program's folder path string should contain \"Quon\" word!");
    pilot::AnswerMessageBox(box.window, IDOK);
    EXPECT_TRUE(::IsWindowVisible(w.form));

    pilot::SetText(w.PathEdit(), "Q:\\missing\\quon");  // a drive that does not exist
    pilot::Click(w.NextButton());
    box = s.WaitForBox(10000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, "Can't create folder with such a name!");
    pilot::AnswerMessageBox(box.window, IDOK);
    EXPECT_TRUE(::IsWindowVisible(w.form));

    const std::string target = "C:\\Apps\\Nature\\QUON";  // no final backslash, parents missing
    pilot::Click(w.RunCheckBox());
    pilot::Click(w.DesktopCheckBox());
    pilot::SetText(w.PathEdit(), target);
    pilot::Click(w.NextButton());
    box = s.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, kCompletionEnglish);
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());

    ExpectPayloadInstalled(target + "\\");  // the modules were written into the new folder too
    // ... and before the payload, each file taking its own pause: the last module is older than the first
    // payload file.
    ULONGLONG lastModule = 0, firstPayload = ~0ULL;
    for (const std::string& name : kModuleNames)
        lastModule = std::max(lastModule, WriteTime(target + "\\language\\" + name));
    for (const std::string& name : kPayloadNames)
        firstPayload = std::min(firstPayload, WriteTime(target + "\\" + name));
    EXPECT_LT(lastModule, firstPayload);
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), target + "\\uninstall.exe");
    EXPECT_FALSE(FileExists(CommonDesktopDir() + "Quon.lnk"));
    // The proposed folder, which the preparation made and wrote the modules into, goes again.
    EXPECT_FALSE(DirExists(DefaultInstallDir()));
}

TEST(Install, CancelKeepsOnlyThePreparation) {
    const std::string userKey = "Software\\Orv's\\Quon";
    // The values that belong to one user's machine and are removed from the default profile's copy.
    const char* const removed[] = {"DeviceIndex", "AutoStart",   "AutoStartIndex", "BirdsActivity",
                                   "BirdsFlight", "Crickets",    "BrookLevel",     "BrookLevelN",
                                   "BrookSound",  "BrookSoundN", "FluteFreq",      "GuitarFreq"};
    RegSetDword(HKEY_CURRENT_USER, userKey, "Volume", 7);
    for (const char* name : removed) RegSetDword(HKEY_CURRENT_USER, userKey, name, 3);
    RegSetString(HKEY_CURRENT_USER, userKey, "LangFile", "german.lng");
    RegSetString(HKEY_CURRENT_USER, userKey, "Skin", "Forest");

    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);
    pilot::Click(w.CancelButton());
    ASSERT_TRUE(s.WaitForExit());

    // Nothing was installed: the folder that the preparation made goes again, with its modules.
    EXPECT_FALSE(DirExists(DefaultInstallDir()));
    EXPECT_FALSE(RegValueExists(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"));
    EXPECT_FALSE(DirExists(CommonProgramsDir() + "Quon"));
    // The default profile was seeded from the user's settings, without the listed values.
    const std::string profileKey = ".DEFAULT\\Software\\Orv's\\Quon";
    DWORD volume = 0;
    EXPECT_TRUE(RegDword(HKEY_USERS, profileKey, "Volume", volume));
    EXPECT_EQ(volume, 7u);
    EXPECT_EQ(RegString(HKEY_USERS, profileKey, "Skin"), "Forest");
    for (const char* name : removed) {
        EXPECT_FALSE(RegValueExists(HKEY_USERS, profileKey, name)) << name;
        EXPECT_TRUE(RegValueExists(HKEY_CURRENT_USER, userKey, name)) << name;  // the user's own stay
    }
    EXPECT_FALSE(RegValueExists(HKEY_USERS, profileKey, "LangFile"));
    EXPECT_TRUE(RegValueExists(HKEY_CURRENT_USER, userKey, "LangFile"));
}

// A proposed folder that was there before keeps what was in it when the wizard is cancelled or closed; the
// language folder that the preparation made in it goes with its modules.
TEST(Install, ACancelledRunKeepsAFolderThatWasThere) {
    const std::string dir = DefaultInstallDir();
    ASSERT_TRUE(::CreateDirectoryA(dir.c_str(), nullptr));
    ASSERT_TRUE(WriteFile(dir + "notes.txt", "the user's"));
    for (bool close : {false, true}) {
        SetupSession s;
        ASSERT_TRUE(s.Start());
        Wizard w = s.WaitForWizard();
        ASSERT_NE(w.form, nullptr);
        ASSERT_TRUE(FileExists(dir + "language\\english.lng")) << "the preparation wrote the modules";
        if (close) {
            ::PostMessageW(w.form, WM_CLOSE, 0, 0);
        } else {
            pilot::Click(w.CancelButton());
        }
        ASSERT_TRUE(s.WaitForExit());
        EXPECT_EQ(ListFolder(dir), std::vector<std::string>{"notes.txt"}) << (close ? "closed" : "cancelled");
        EXPECT_EQ(ReadFile(dir + "notes.txt"), "the user's");
    }
}

// The proposed folder typed another way: the modules written during the preparation are not written again
// into the folder whose selected module the setup holds open.
void ExpectModulesKeptWhenTheFolderIsTypedAs(const std::function<std::string(const std::string&)>& spelling) {
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    // Mark a module written during the preparation; a second writing would replace it.
    const std::string marked = DefaultInstallDir() + "language\\german.lng";
    const std::string original = ReadFile(marked);
    ASSERT_FALSE(original.empty());
    const std::string marker = original + "\r\nQuonTestMarker\r\n";
    ASSERT_TRUE(WriteFile(marked, marker));
    GoToOptions(w);
    const std::string typed = spelling(DefaultInstallDir());
    ASSERT_NE(typed, DefaultInstallDir());
    pilot::SetText(w.PathEdit(), typed.substr(0, typed.size() - 1));
    pilot::Click(w.NextButton());
    MessageBoxInfo box = s.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, kCompletionEnglish);
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());
    EXPECT_TRUE(ReadFile(marked) == marker);
    EXPECT_TRUE(FileExists(DefaultInstallDir() + "quon.exe"));
}

// A default profile that holds a language choice already is not seeded from the user's settings again.
TEST(Install, AProfileWithALanguageChoiceIsNotSeededAgain) {
    const std::string userKey = "Software\\Orv's\\Quon";
    const std::string profileKey = ".DEFAULT\\Software\\Orv's\\Quon";
    RegSetDword(HKEY_CURRENT_USER, userKey, "Volume", 7);
    RegSetString(HKEY_CURRENT_USER, userKey, "Skin", "Forest");
    RegSetString(HKEY_USERS, profileKey, "LangFile", "german.lng");
    RegSetString(HKEY_USERS, profileKey, "Skin", "Meadow");

    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    pilot::Click(w.CancelButton());
    ASSERT_TRUE(s.WaitForExit());

    EXPECT_FALSE(RegValueExists(HKEY_USERS, profileKey, "Volume"));
    EXPECT_EQ(RegString(HKEY_USERS, profileKey, "Skin"), "Meadow");
    EXPECT_FALSE(RegValueExists(HKEY_USERS, profileKey, "LangFile"));  // removed as every run removes it
}

TEST(Install, SameFolderInOtherCaseKeepsModules) {
    ExpectModulesKeptWhenTheFolderIsTypedAs([](std::string folder) {
        for (char& c : folder) c = static_cast<char>(::toupper(static_cast<unsigned char>(c)));
        return folder;
    });
}

TEST(Install, SameFolderByItsShortNameKeepsModules) {
    ExpectModulesKeptWhenTheFolderIsTypedAs([](const std::string& folder) {
        char shortName[MAX_PATH] = {};
        const DWORD length = ::GetShortPathNameA(folder.c_str(), shortName, MAX_PATH);
        // C:\PROGRA~2\Quon\ for C:\Program Files (x86)\Quon\.
        return length > 0 && length < MAX_PATH ? std::string(shortName, length) : folder;
    });
}

TEST(Install, ServerEditionGetsTheServiceProgram) {
    RegSetString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\quon-setup.exe", "Version", "win2008");
    SetupSession s;
    ASSERT_TRUE(s.Start());
    MessageBoxInfo box = InstallThrough(s);
    ASSERT_NE(box.window, nullptr);
    ASSERT_TRUE(s.WaitForExit());
    EXPECT_TRUE(ReadFile(DefaultInstallDir() + "qnsrvc.exe") == StagedFile("qnsrvc.exe"));
}

TEST(Install, SecondRunOverAnExistingInstallation) {
    const std::string dir = "C:\\Nature\\Quon\\";
    {
        SetupSession first;
        ASSERT_TRUE(first.Start());
        ASSERT_NE(InstallThrough(first, dir).window, nullptr);
        ASSERT_TRUE(first.WaitForExit());
        // The product that the first run started (through the desktop shell, which may start it a moment
        // later) has come and gone, so that the second run finds it neither running nor about to start.
        bool ended = false;
        for (int i = 0; i < 600 && !ended; ++i) {
            ended = ReadFile(first.productLog()).find("ended") != std::string::npos;
            if (!ended) ::Sleep(100);
        }
        ASSERT_TRUE(ended) << "the product of the first run did not end";
    }
    // A newer bank is installed: the setup's own is older and asks before replacing it.
    std::string bank = ReadFile(dir + "qnac.3bs");
    ASSERT_GT(bank.size(), 8u);
    bank[6] = static_cast<char>(bank[6] + 1);
    ASSERT_TRUE(WriteFile(dir + "qnac.3bs", bank));

    SetupSession second;
    ASSERT_TRUE(second.Start());
    Wizard w = second.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);
    EXPECT_EQ(pilot::WindowText(w.PathEdit()), dir);  // the existing installation's folder
    pilot::Click(w.NextButton());
    MessageBoxInfo question = second.WaitForBox(60000);
    ASSERT_NE(question.window, nullptr);
    EXPECT_EQ(question.caption, "Sound Question");
    EXPECT_EQ(question.text,
              dir +
                  "qnac.3bs file installing is of older version than the same already installed.\r\n"
                  "Do you really want to replace existing new file with an older file?\r\n" +
                  std::to_string(static_cast<unsigned char>(bank[6]) - 1) + "<" +
                  std::to_string(static_cast<unsigned char>(bank[6])));
    pilot::AnswerMessageBox(question.window, IDNO);
    MessageBoxInfo done = second.WaitForBox(120000);
    ASSERT_NE(done.window, nullptr);
    EXPECT_EQ(done.text, kCompletionEnglish);
    pilot::AnswerMessageBox(done.window, IDOK);
    ASSERT_TRUE(second.WaitForExit());
    EXPECT_TRUE(ReadFile(dir + "qnac.3bs") == bank);  // kept
    EXPECT_FALSE(FileExists(dir + "qnac.3bs0"));
}

TEST(Install, NoAdministratorRightsNoWizard) {
    RegDeleteValue(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir");
    SetupSession s;
    ASSERT_TRUE(s.Start());
    MessageBoxInfo box = s.WaitForBox(60000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.text, "You have no right to install applications!");
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());
    EXPECT_EQ(s.run().ExitCode(), 0u);
    EXPECT_EQ(pilot::FindProcessWindow(s.run().pid(), "TSetupForm"), nullptr);
    EXPECT_FALSE(DirExists("Quon"));
}

}  // namespace
}  // namespace quon::e2e
