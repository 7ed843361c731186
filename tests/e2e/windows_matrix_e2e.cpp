// A whole installation under every Windows version that Wine emulates, each in a prefix of its own: it
// completes, and the server-only program is installed exactly where the version record says server or
// domain controller. The expectation follows what GetVersionExW reports in that prefix, not the version's
// name: Wine 8 reports win7 as a server and win2008r2 as a workstation.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "e2e_support.h"
#include "faults/fault_support.h"

namespace quon::e2e {
namespace {

using namespace faults;

struct VersionRecord {
    unsigned long major = 0, minor = 0, build = 0;
    unsigned productType = 0;
    bool read = false;
};

// Starts the probe in this prefix (a new process sees the prefix's version setting) and reads its record.
VersionRecord ProbeVersion() {
    const std::string out = ArtifactsDir() + "version.txt";
    std::string command = "\"" + std::string(QUON_VERSION_PROBE_EXE) + "\" \"" + out + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    VersionRecord r;
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return r;
    ::WaitForSingleObject(pi.hProcess, 60000);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    std::istringstream in(ReadFile(out));
    r.read = static_cast<bool>(in >> r.major >> r.minor >> r.build >> r.productType);
    return r;
}

class VersionMatrix : public ::testing::TestWithParam<const char*> {};

TEST_P(VersionMatrix, InstallsWithTheServerFileWhereTheRecordSaysServer) {
    const std::string version = GetParam();
    RegSetString(HKEY_CURRENT_USER, "Software\\Wine", "Version", version);
    const VersionRecord v = ProbeVersion();
    ASSERT_TRUE(v.read) << "no version record from the probe";
    const bool server = v.productType == VER_NT_SERVER || v.productType == VER_NT_DOMAIN_CONTROLLER;

    const RunRecord r = RunSetup(InstallOptions{});
    EXPECT_TRUE(r.completed) << Describe(r);
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_TRUE(IsCompletion(r.boxes.back())) << Describe(r);
    const std::string dir = DefaultInstallDir();
    EXPECT_TRUE(ReadFile(dir + "quon.exe") == StagedFile("quon.exe"));
    const bool serverFile = FileExists(dir + "qnsrvc.exe");
    EXPECT_EQ(serverFile, server) << version << " reports product type " << v.productType;
    if (serverFile) {
        EXPECT_TRUE(ReadFile(dir + "qnsrvc.exe") == StagedFile("qnsrvc.exe"));
    }
    std::printf("windows-matrix: %s | %lu.%lu.%lu | product type %u | %s | server file %s\n", version.c_str(),
                v.major, v.minor, v.build, v.productType, r.completed ? "installs" : "does not install",
                serverFile ? "yes" : "no");
}

// Every version name that Wine 8 takes in HKCU\Software\Wine "Version" (it does not know "win11" yet).
INSTANTIATE_TEST_SUITE_P(Windows, VersionMatrix,
                         ::testing::Values("winxp", "win2003", "vista", "win2008", "win7", "win2008r2",
                                           "win8", "win81", "win10"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace quon::e2e
