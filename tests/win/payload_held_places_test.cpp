// What a run made for the folder it prepared goes when it installs elsewhere, and never from the folder that
// it installed into, however that folder was spelt.
#include "payload/held_places.h"

#include <gtest/gtest.h>

#include "payload_test_support.h"
#include "text/ascii_case.h"

namespace quon::payload::test {
namespace {

class MadeFolderTest : public PayloadTest {
protected:
    void TearDown() override {
        ReleaseHeldFolders();
        KeepHeldFolders(false);
        PayloadTest::TearDown();
    }
    // The folder the preparation makes and holds, with a module written into its language folder.
    std::string Prepare() {
        const std::string folder = dir_.path() + "Quon\\";
        state::InstallDir = folder;
        KeepHeldFolders(true);
        std::string where;
        EXPECT_EQ(HoldInstallFolder(where, platform::FolderMaking::kLast), platform::FolderCheck::kHeld);
        EXPECT_EQ(HoldLanguageFolder(where), platform::FolderCheck::kHeld);
        EXPECT_TRUE(RunMadeFolderFor(folder));
        EXPECT_TRUE(WriteFileBytes(folder + "language\\english.lng", "module"));
        return folder;
    }
};

// The installation went into the prepared folder under another spelling (which the run may not have known
// for the same one): while it is held as the installation's, nothing of it goes.
TEST_F(MadeFolderTest, TheInstallationsOwnFolderKeepsItsModules) {
    const std::string folder = Prepare();
    state::InstallDir = text::LowerAscii(folder);
    std::string where;
    ASSERT_EQ(MakeInstallFolder(platform::FolderMaking::kLast, where), platform::FolderCheck::kHeld);
    RemoveWhatTheRunMade(folder);
    EXPECT_EQ(ReadFileBytes(folder + "language\\english.lng"), "module");
}

// Installed elsewhere (or nothing installed once the holds are let go), the prepared folder goes whole.
TEST_F(MadeFolderTest, ThePreparedFolderGoesWhenTheRunInstallsElsewhere) {
    const std::string folder = Prepare();
    ASSERT_TRUE(quon::test::MakeFolder(dir_.path() + "Other"));
    state::InstallDir = dir_.path() + "Other\\";
    std::string where;
    ASSERT_EQ(MakeInstallFolder(platform::FolderMaking::kLast, where), platform::FolderCheck::kHeld);
    RemoveWhatTheRunMade(folder);
    EXPECT_FALSE(quon::test::DirExists(folder));
}

}  // namespace
}  // namespace quon::payload::test
