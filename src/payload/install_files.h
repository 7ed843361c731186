// Payload installation: the program's own resources written as files into InstallDir.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "state/outcome.h"

namespace quon::payload {

// File names, each followed by ";"; InstallFiles empties it.
extern std::string FileList;

// Installs every name of FileList; kReported when the installation or language folder leads elsewhere (a
// link on its way) or when the language folder cannot be made. An empty list installs nothing and gives
// kReported without a box (no run passes one).
// inPauses is work of the main thread that nobody sees (a window made hidden, say), one piece inside each
// file's pause in turn from the first file on, instead of after the files; each pause still ends no sooner
// than it would have. A piece for which there is no file's pause (a shorter list, a run that stops early)
// does not run.
state::Outcome InstallFiles(const std::vector<std::function<void()>>& inPauses = {});
// How many files the last InstallFiles could not install (each was reported); a file kept at the user's
// answer to the version question is no failure.
extern int FailedFileCount;
// How many of those failures were files that the setup carries damaged: their box has said that the setup
// should be obtained again, which closing other programs would not mend.
extern int DamagedFileCount;
// The box that names one file that could not be installed.
void ShowCantInstall(const std::string& dest);
// What InstallFile left at Dest: its new bytes, the installed file it kept, or nothing it could vouch for.
enum class FileOutcome { kWritten, kKept, kFailed };

// Writes one resource to Dest, comparing versions with an installed file when Compare is set.
// whileFlushing runs while the complete temporary copy is flushed to disk, before it is compared or takes
// the real name; it is not called when no copy was written. A written file stands under Dest on return.
FileOutcome InstallFile(const std::string& resName, const std::string& fileType, const std::string& dest,
                        bool compare, const std::function<void()>& whileFlushing = {});

// How much the longest path that the setup writes under the installation folder adds to the folder's path.
std::size_t LongestInstalledSuffix();

}  // namespace quon::payload
