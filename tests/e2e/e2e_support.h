// Shared steps of the end-to-end scenarios: the wizard's controls, the registry and files of the prefix.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "pilot/pilot.h"
#include "pilot/wizard_controls.h"

namespace quon::e2e {

using pilot::MessageBoxInfo;

using pilot::Wizard;

// Starts quon-setup.exe (with QUON_STANDIN_LOG set for the product it may start) and waits for the wizard.
class SetupSession {
public:
    SetupSession();
    ~SetupSession();
    bool Start();
    // Waits for the wizard; fails the test (and reports any box shown instead) when it does not come.
    Wizard WaitForWizard();
    MessageBoxInfo WaitForBox(DWORD ms = 60000);
    bool WaitForExit(DWORD ms = 60000) { return run_.WaitForExit(ms); }
    pilot::SetupRun& run() { return run_; }
    const std::string& productLog() const { return productLog_; }

private:
    pilot::SetupRun run_;
    std::string productLog_;
};

// Licence confirmed, Next: the options page.
void GoToOptions(const Wizard& w);

std::string ArtifactsDir();     // a folder of the scenario's own, in Windows form, ending with "\"
std::string ProgramFilesDir();  // the 32-bit Program Files folder, ending with "\"
std::string DefaultInstallDir();
std::string CommonProgramsDir();
std::string CommonDesktopDir();
std::string StartupDir();

std::string RegString(HKEY root, const std::string& key, const std::string& name, DWORD* type = nullptr);
bool RegDword(HKEY root, const std::string& key, const std::string& name, DWORD& value);
bool RegValueExists(HKEY root, const std::string& key, const std::string& name);
void RegSetString(HKEY root, const std::string& key, const std::string& name, const std::string& value);
void RegSetDword(HKEY root, const std::string& key, const std::string& name, DWORD value);
void RegDeleteValue(HKEY root, const std::string& key, const std::string& name);
std::vector<std::string> RegValueNames(HKEY root, const std::string& key);

bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
std::string ReadFile(const std::string& path);
bool WriteFile(const std::string& path, const std::string& bytes);
std::vector<std::string> ListFolder(const std::string& folder);  // names, sorted

// The payload that the setup carries, as staged by the build.
std::string StagedFile(const std::string& name);

struct Shortcut {
    bool loaded = false;
    std::string path, workingDirectory, description, iconPath;
    std::string itemPath;  // the target as the link's item identifier list names it
    int iconIndex = -1;
};
Shortcut ReadShortcut(const std::string& lnkPath);

inline constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quon";
// The files of product/payload.list: the program files every installation gets, and the modules under the
// names they are installed as ("!codes.lng" for the code list).
extern const std::vector<std::string> kPayloadNames;
extern const std::vector<std::string> kModuleNames;
// The bytes that the setup carries for a module, named as installed.
std::string StagedModule(const std::string& installedName);

}  // namespace quon::e2e
