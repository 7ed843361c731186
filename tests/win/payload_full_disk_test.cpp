// Installing onto a full drive: a small tmpfs mounted by the test (Wine starts host programs too) and
// reached through Wine's Z: drive. Every installed file keeps either its old or its new bytes.
#include "payload/install_files.h"

#include "payload_test_support.h"
#include "platform/os/handles.h"
#include "support/host_links.h"

namespace quon::payload::test {
namespace {

using quon::test::RunHostCommand;

constexpr DWORD kPage = 4096;

class FullDiskTest : public PayloadTest {
protected:
    void SetUp() override {
        PayloadTest::SetUp();
        unixDir_ =
            std::string(QUON_BUILD_DIR) + "/payload_full_disk_" + std::to_string(::GetCurrentProcessId());
        if (!RunHostCommand("mkdir -p " + unixDir_ + " && mount -t tmpfs -o size=256k tmpfs " + unixDir_,
                            unixDir_ + ".status"))
            GTEST_SKIP() << "no small drive: mounting a tmpfs needs a host where this user may mount";
        mounted_ = true;
        // The small drive gets a letter of its own: a folder on the way that a volume is mounted in is a
        // reparse point, which the setup refuses anywhere on its way.
        const DWORD used = ::GetLogicalDrives();
        for (char letter = 'p'; letter <= 'y' && drive_.empty(); ++letter)
            if (!(used & (1u << (letter - 'a')))) drive_ = std::string(1, letter);
        char prefix[MAX_PATH] = {};
        ASSERT_FALSE(drive_.empty());
        ASSERT_GT(::GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH), 0u);
        driveLink_ = std::string(prefix) + "/dosdevices/" + drive_ + ":";
        ASSERT_TRUE(RunHostCommand("ln -s " + unixDir_ + " '" + driveLink_ + "'", unixDir_ + ".status"));
        // Wine looks at its drives again at most once a second: until then a name on the small drive is
        // told by its path through Z:, and the folder's place would change under the setup.
        ::Sleep(1500);
        winDir_ = drive_ + ":\\";
        ASSERT_TRUE(quon::test::DirExists(winDir_)) << winDir_;
        ASSERT_TRUE(quon::test::MakeFolder(winDir_ + "Quon"));
        state::InstallDir = winDir_ + "Quon\\";
    }
    void TearDown() override {
        if (!driveLink_.empty()) {
            EXPECT_TRUE(RunHostCommand("rm -f '" + driveLink_ + "'", unixDir_ + ".status")) << driveLink_;
        }
        if (mounted_) {
            EXPECT_TRUE(
                RunHostCommand("umount -l " + unixDir_ + " && rmdir " + unixDir_, unixDir_ + ".status"))
                << "the tmpfs at " << unixDir_ << " stays mounted";
        }
        PayloadTest::TearDown();
    }

    // Fills the drive, then gives back a few pages: room for small files, not for an executable.
    void FillLeaving(DWORD freeBytes) {
        const std::string filler = winDir_ + "filler.bin";
        platform::unique_file file(::CreateFileA(filler.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file);
        const std::string chunk(kPage, 'f');
        DWORD total = 0;
        for (;;) {
            DWORD written = 0;
            if (!::WriteFile(file.get(), chunk.data(), kPage, &written, nullptr) || written == 0) break;
            total += written;
            if (written < kPage) break;
        }
        ASSERT_GT(total, freeBytes);
        ASSERT_NE(::SetFilePointer(file.get(), static_cast<LONG>(total - freeBytes), nullptr, FILE_BEGIN),
                  INVALID_SET_FILE_POINTER);
        ASSERT_TRUE(::SetEndOfFile(file.get()));
    }

    std::string unixDir_;
    std::string winDir_;
    std::string drive_;
    std::string driveLink_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, EveryFileKeepsItsOldOrItsNewBytes) {
    const std::string oldBank = ResourceBytes("PTBANK", "3BS").replace(6, 1, 1, '\x0A') + "old";
    const std::string oldExe = StagedBytes("uninstall.exe");  // an older version: replaced without a question
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), oldBank));
    ASSERT_TRUE(WriteFileBytes(Path("ptnote.txt"), "old note"));
    ASSERT_TRUE(WriteFileBytes(Path("ptquon.exe"), oldExe));
    ASSERT_TRUE(WriteFileBytes(Path("ptblob.dat"), "old blob"));
    FillLeaving(3 * kPage);
    ASSERT_GT(ResourceBytes("PTQUON", "EXE").size(), 3 * kPage);
    ASSERT_GT(ResourceBytes("PTBLOB", "DAT").size(), 3 * kPage);

    FileList = "ptbank.3bs;ptnote.txt;ptquon.exe;ptblob.dat;ptoldexe.exe;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{CantInstallText(Path("ptquon.exe")),
                                                    CantInstallText(Path("ptblob.dat")),
                                                    CantInstallText(Path("ptoldexe.exe"))}));
    // The small files fitted and were replaced; the large ones left the installed bytes as they were.
    EXPECT_TRUE(HasBytes(Path("ptbank.3bs"), ResourceBytes("PTBANK", "3BS")));
    EXPECT_TRUE(HasBytes(Path("ptnote.txt"), ResourceBytes("PTNOTE", "TXT")));
    EXPECT_TRUE(HasBytes(Path("ptquon.exe"), oldExe));
    EXPECT_TRUE(HasBytes(Path("ptblob.dat"), "old blob"));
    // No truncated copy is left anywhere, neither beside an installed file nor in place of a new one.
    EXPECT_FALSE(FileExists(Path("ptquon.exe0")));
    EXPECT_FALSE(FileExists(Path("ptblob.dat0")));
    EXPECT_FALSE(FileExists(Path("ptoldexe.exe")));
    EXPECT_EQ(FileList, "");
}

}  // namespace
}  // namespace quon::payload::test
