// The file name of a path, as the payload and the language rules both take it.
#include <gtest/gtest.h>

#include "lang/module_names.h"
#include "text/file_name.h"

namespace quon::text {
namespace {

TEST(FileNamePart, IsTheTextAfterTheLastSeparator) {
    struct Case {
        const char* path;
        const char* name;
    };
    for (const Case& c : {Case{"C:\\Quon\\language\\!codes.lng", "!codes.lng"},
                          Case{"spanish.lng", "spanish.lng"}, Case{"C:spanish.lng", "spanish.lng"},
                          Case{"dir/sub/quon.exe", "quon.exe"}, Case{"C:\\Quon\\", ""}, Case{"", ""}})
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
}

TEST(CodeListName, IsANameWithAnExclamationMarkWhateverTheFolderHolds) {
    EXPECT_TRUE(lang::IsCodeListName("C:\\Quon\\language\\!codes.lng"));
    EXPECT_TRUE(lang::IsCodeListName("notes!.lng"));
    EXPECT_FALSE(lang::IsCodeListName("C:\\Quon!\\language\\english.lng"));
    EXPECT_FALSE(lang::IsCodeListName("codes.lng"));  // the staged name: a module until it is installed
    EXPECT_TRUE(lang::IsCodeList("codes.lng"));       // but the build's check knows it under both names
}

}  // namespace
}  // namespace quon::text
