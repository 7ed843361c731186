// The shell's folder dialog and starting the installed product.
#pragma once
#include <windows.h>

#include <string>

namespace quon::integration {

// True when a folder was chosen (path then holds it as the shell spells it). A path that is not an existing
// folder is emptied on entry; an existing one is the dialog's initial selection. The dialog is owned by owner
// and opens centred over it.
bool BrowseForFolder(HWND owner, const std::string& title, std::string& path);
// The dialog's callback: on BFFM_INITIALIZED centres the dialog over its owner and selects the folder named
// by data. Always 0.
int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM lParam, LPARAM data);
// Starts InstallDir + ProgName + ".exe" with InstallDir as its current folder through the desktop shell, so
// that it runs as the user and not with the setup's elevation. Where no desktop shell answers it is not
// started at all; neither that nor a failure is reported.
void RunProgram();

}  // namespace quon::integration
