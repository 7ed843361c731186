// The folders made for the product get the rights of Program Files, and a folder that was there keeps its
// own. Wine 8 keeps no descriptor as such: it turns the one given into the folder's Unix mode, which is
// what can be read back there; the descriptor given is checked whole.
#include "platform/os/folder_rights.h"
#include "platform/os/held_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/folder_grants.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

using quon::test::FolderGrants;
using quon::test::Grant;
using quon::test::Grants;
using quon::test::kProgramFilesRights;

TEST(FolderRights, TheDescriptorGivenIsThatOfProgramFilesWithNothingInherited) {
    const unique_hlocal descriptor = ProductFolderDescriptor();
    ASSERT_TRUE(descriptor);
    ASSERT_TRUE(::IsValidSecurityDescriptor(descriptor.get()));
    bool isProtected = false;
    EXPECT_EQ(Grants(descriptor.get(), &isProtected), kProgramFilesRights);
    EXPECT_TRUE(isProtected) << "nothing is inherited from the folders above";
}

// Made inside the held folder before it, each folder on the way that was missing gets the rights.
TEST(FolderRights, MadeFoldersTakeTheRightsAndAnExistingOneKeepsItsOwn) {
    quon::test::ScratchDir scratch;
    bool wasProtected = false;
    const std::vector<Grant> before = FolderGrants(scratch.path(), &wasProtected);
    const std::string folder = scratch.path() + "Apps\\Orv's\\Quon\\";
    HeldFolder held, language;
    std::string where;
    ASSERT_EQ(HeldFolder::Open(folder, held, where, FolderMaking::kEvery), FolderCheck::kHeld);
    EXPECT_EQ(HeldFolder::Open(folder, held, where, FolderMaking::kEvery), FolderCheck::kHeld)
        << "an existing folder is fine";
    ASSERT_EQ(held.OpenChild("language", true, language, where), FolderCheck::kHeld);
    EXPECT_EQ(HeldFolder::Open(scratch.path() + "Missing\\Quon", held, where, FolderMaking::kLast),
              FolderCheck::kMissing)
        << "the last folder alone needs its parent";
    EXPECT_EQ(where, scratch.path() + "Missing\\");
    EXPECT_FALSE(quon::test::DirExists(scratch.path() + "Missing"));

    const std::vector<std::string> made = {scratch.path() + "Apps", scratch.path() + "Apps\\Orv's", folder,
                                           folder + "language"};
    for (const std::string& f : made) EXPECT_TRUE(quon::test::HasProductRights(f));
    bool isProtected = false;
    EXPECT_EQ(FolderGrants(scratch.path(), &isProtected), before)
        << "the folder that was there keeps its rights";
}

// A folder that cannot be made (a name too long for the file system, a character no name may hold) leaves
// none of the folders made above it for it, and every folder that was there, with what is in it.
TEST(FolderRights, AFolderThatCannotBeMadeLeavesNothingOfItsMaking) {
    quon::test::ScratchDir scratch;
    ASSERT_TRUE(::CreateDirectoryA((scratch.path() + "There").c_str(), nullptr));
    for (const std::string& last : {std::string(300, 'q'), std::string("a<b")}) {
        SCOPED_TRACE(last);
        HeldFolder held;
        std::string where;
        EXPECT_NE(HeldFolder::Open(scratch.path() + "There\\Left\\Quon\\" + last, held, where,
                                   FolderMaking::kEvery),
                  FolderCheck::kHeld);
        EXPECT_FALSE(held.IsHeld());
        EXPECT_TRUE(quon::test::DirExists(scratch.path() + "There"));
        EXPECT_FALSE(quon::test::DirExists(scratch.path() + "There\\Left"));
    }
}

}  // namespace
}  // namespace quon::platform
