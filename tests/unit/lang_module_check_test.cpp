/*
 * Builds small language modules in memory, hands them to CheckModules as pairs of file name and
 * text, and compares the wording of the errors and notes it reports. Errors make ok() false; notes
 * leave it true. Most expected messages carry a line number, so they depend on the exact line
 * layout that Module produces, and a change there shifts the numbers in the tables below.
 */
#include "lang/module_check.h"

#include <gtest/gtest.h>

#include <string>

#include "lang/entry_names.h"

namespace quon::lang {
namespace {

std::string Module(const std::string& codes, const std::string& ver = "2702",
                   const std::string& charset = "255") {
    return "Title\r\n=====\r\n[LangVer]\r\n" + ver + "\r\n\r\n[LangCode]\r\n" + codes +
           "\r\n\r\n[LangCharSet]\r\n" + charset + "\r\n\r\n";
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(ModuleCheck, ValidModulesPassAndLackingEntriesAreNotes) {
    const auto report =
        CheckModules({{"english.lng", Module("1033\r\n2057")}, {"polish.lng", Module("1045")}});
    EXPECT_TRUE(report.ok()) << Joined(report.errors);
    ASSERT_EQ(report.notes.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test; the
    // rest of the long list of lacking entries stays unchecked.
    EXPECT_EQ(
        report.notes[0].rfind("english.lng: warning: the fallback module lacks ProgName, ProgDescr0, ", 0),
        0u)
        << report.notes[0];
    EXPECT_EQ(report.notes[1].rfind("polish.lng: note: takes from its fallback module: ProgName, ", 0), 0u)
        << report.notes[1];
    EXPECT_EQ(report.notes[1].find("LangVer"), std::string::npos);
}

TEST(ModuleCheck, CompleteModuleHasNoNotes) {
    std::string text = Module("1049");
    // Module has already written the three skipped entries. Adding them again would raise a
    // duplicate note and break the expectation of no notes.
    for (const std::string_view key : entry::kLookedUp)
        if (key != "LangVer" && key != "LangCode" && key != "LangCharSet")
            text += "[" + std::string(key) + "]\r\nx\r\n\r\n";
    const auto report = CheckModules({{"russian.lng", text}});
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(report.notes.empty()) << Joined(report.notes);
}

struct BadCase {
    const char* name;
    std::string text;
    std::string error;
};

class ModuleCheckErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ModuleCheckErrors, NameFileLineAndEntry) {
    const auto report = CheckModules({{"german.lng", GetParam().text}});
    ASSERT_FALSE(report.ok());
    // Comparing the whole vector also proves that one fault gives exactly one error, with no
    // follow-up messages.
    EXPECT_EQ(report.errors, std::vector<std::string>{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModuleCheckErrors,
    ::testing::Values(BadCase{"LetterInCode", Module("1031\r\n2O55"),
                              "german.lng:8: error: [LangCode] line \"2O55\" is not a number"},
                      BadCase{"TrailingBlankInVersion", Module("1031", "2700 "),
                              "german.lng:4: error: [LangVer] value \"2700 \" is not a number"},
                      BadCase{"CharsetText", Module("1031", "2700", "ANSI"),
                              "german.lng:10: error: [LangCharSet] value \"ANSI\" is not a number"},
                      BadCase{"EmptyVersion",
                              "[LangVer]\r\n\r\n[LangCode]\r\n1031\r\n\r\n[LangCharSet]\r\n1\r\n",
                              "german.lng:1: error: [LangVer] has no value"},
                      BadCase{"CodesOnLastLine", "[LangVer]\r\n1\r\n\r\n[LangCharSet]\r\n1\r\n\r\n[LangCode]",
                              "german.lng:7: error: [LangCode] has no value"},
                      BadCase{"MissingCharset", "[LangVer]\r\n1\r\n\r\n[LangCode]\r\n1031\r\n",
                              "german.lng:1: error: [LangCharSet] is missing"},
                      BadCase{"CodeTwiceInOneModule", Module("1031\r\n1031"),
                              "german.lng:8: error: [LangCode] 1031 is listed by german.lng:7 too"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleCheck, LocaleListedByTwoModules) {
    const auto report =
        CheckModules({{"russian.lng", Module("1049\r\n1087")}, {"kazakh.lng", Module("1087")}});
    EXPECT_EQ(report.errors, std::vector<std::string>{
                                 "kazakh.lng:7: error: [LangCode] 1087 is listed by russian.lng:8 too"});
}

TEST(ModuleCheck, DuplicateKeyIsANote) {
    // The appended key differs from the first in case and still counts as the same entry; the note
    // quotes it as spelled at the repetition.
    const auto report = CheckModules({{"english.lng", Module("1033") + "[langver]\r\nx\r\n"}});
    EXPECT_TRUE(report.ok());
    ASSERT_FALSE(report.notes.empty());
    EXPECT_EQ(report.notes[0],
              "english.lng:12: note: [langver] occurs again; the entry at line 3 is the one read");
}

}  // namespace
}  // namespace quon::lang
