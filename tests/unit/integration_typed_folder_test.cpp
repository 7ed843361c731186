#include "integration/typed_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "payload/file_list_rules.h"
#include "state/product_identity.h"

namespace quon::integration {
namespace {

// What the wizard makes of a typed folder, in its order: the path rule is asked of the resolved folder
// first, then whether it names a folder at all.
enum class Outcome { kAccepted, kPathRule, kNoFolderName };

struct TypedCase {
    const char* label;
    std::string typed;
    std::optional<std::string> asked;  // what Windows is asked to resolve; none: it is not asked
    std::string answer;                // what GetFullPathNameW gives for it ("" when it fails)
    std::string folder;                // the folder the wizard goes on with
    Outcome outcome;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.label; }

// The row that the resolver answers for, and what it was asked.
const TypedCase* answering = nullptr;
std::vector<std::string> asked;

std::string AnswerOfTheRow(const std::string& path) {
    asked.push_back(path);
    return answering->answer;
}

// Windows' count of UTF-16 units for valid UTF-8: one per character, two above U+FFFF.
std::size_t Utf16Units(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

// What the longest path this setup writes under its folder adds to it (the shipped lists' longest name).
std::size_t LongestSuffix() {
    return payload::LongestPathUnderFolder(
        {state::kLangModuleList, state::kPayloadList, state::kServerOnlyFile});
}

// A full path of exactly `units` UTF-16 units with a final "\", whose long name repeats `letter` (UTF-8).
std::string FolderOfUnits(std::size_t units, const std::string& letter) {
    std::string folder = "C:\\Quon\\";
    for (std::size_t n = folder.size() + 1; n < units; ++n) folder += letter;
    return folder + "\\";
}

using enum Outcome;

Outcome Judge(const std::string& folder) {
    if (BreaksPathRule(folder)) return kPathRule;
    return IsFolderName(folder, Utf16Units(folder), LongestSuffix()) ? kAccepted : kNoFolderName;
}

// A folder that Windows takes as it is, whose files' longest path is `units` UTF-16 units long.
TypedCase Long(const char* label, std::size_t units, const std::string& letter, Outcome outcome) {
    const std::string folder = FolderOfUnits(units - LongestSuffix(), letter);
    return TypedCase{label,  folder, folder.substr(0, folder.size() - 1), folder.substr(0, folder.size() - 1),
                     folder, outcome};
}

class TypedFolderTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedFolderTest, ResolvedAsWindowsDoesThenTheRuleThenTheName) {
    const TypedCase& c = GetParam();
    answering = &c;
    asked.clear();
    std::string folder = c.typed;
    ResolveFolder(folder, AnswerOfTheRow);
    answering = nullptr;
    EXPECT_EQ(asked, c.asked ? std::vector<std::string>{*c.asked} : std::vector<std::string>{});
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(Judge(folder), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedFolderTest,
    ::testing::Values(
        TypedCase{"Folder", "C:\\Quon", "C:\\Quon", "C:\\Quon", "C:\\Quon\\", kAccepted},
        TypedCase{"RuleWordInCapitals", "D:\\Programs\\QUON", "D:\\Programs\\QUON", "D:\\Programs\\QUON",
                  "D:\\Programs\\QUON\\", kAccepted},
        TypedCase{"RuleWordInsideAName", "C:\\Apps\\MyQuOnPlayer", "C:\\Apps\\MyQuOnPlayer",
                  "C:\\Apps\\MyQuOnPlayer", "C:\\Apps\\MyQuOnPlayer\\", kAccepted},
        TypedCase{"NoRuleWord", "C:\\Programs\\Sounds", "C:\\Programs\\Sounds", "C:\\Programs\\Sounds",
                  "C:\\Programs\\Sounds\\", kPathRule},
        // A Cyrillic "о" in the word: only ASCII letters count.
        TypedCase{"RuleWordWithACyrillicLetter", "C:\\Qu\xD0\xBEn", "C:\\Qu\xD0\xBEn", "C:\\Qu\xD0\xBEn",
                  "C:\\Qu\xD0\xBEn\\", kPathRule},
        // Windows is asked without the final "\"s, which would keep the spaces and dots that it takes off.
        TypedCase{"FinalBackslashes", "C:\\Quon\\\\", "C:\\Quon", "C:\\Quon", "C:\\Quon\\", kAccepted},
        TypedCase{"TrailingSpaces", "C:\\Quon   ", "C:\\Quon   ", "C:\\Quon", "C:\\Quon\\", kAccepted},
        TypedCase{"TrailingDotsAndSpaceBeforeBackslash", "C:\\Quon.. \\", "C:\\Quon.. ", "C:\\Quon",
                  "C:\\Quon\\", kAccepted},
        // The rule is met by the folder the text resolves to, never by the text alone.
        TypedCase{"RuleWordOnlyBeforeDotDot", "C:\\quon\\..\\windows\\Other", "C:\\quon\\..\\windows\\Other",
                  "C:\\windows\\Other", "C:\\windows\\Other\\", kPathRule},
        TypedCase{"RuleWordAfterDotDot", "C:\\Other\\..\\.\\Quon", "C:\\Other\\..\\.\\Quon", "C:\\Quon",
                  "C:\\Quon\\", kAccepted},
        TypedCase{"ForwardSlashes", "C:\\sub/QUON", "C:\\sub/QUON", "C:\\sub\\QUON", "C:\\sub\\QUON\\",
                  kAccepted},
        // The drive root keeps its "\": "C:" alone is the current folder of drive C.
        TypedCase{"DriveRoot", "C:\\", "C:\\", "C:\\", "C:\\", kPathRule},
        TypedCase{"Share", "\\\\srv\\share\\Quon\\", "\\\\srv\\share\\Quon", "\\\\srv\\share\\Quon",
                  "\\\\srv\\share\\Quon\\", kAccepted},
        // A device resolves to "\\.\NUL", no full path: the text stays, and names no folder.
        TypedCase{"Device", "C:\\Quon\\NUL", "C:\\Quon\\NUL", "\\\\.\\NUL", "C:\\Quon\\NUL\\", kNoFolderName},
        // Newer Windows resolves a device name with an extension as a file name; no tool reaches it either.
        TypedCase{"DeviceWithExtension", "C:\\Quon\\lpt2.txt", "C:\\Quon\\lpt2.txt", "C:\\Quon\\lpt2.txt",
                  "C:\\Quon\\lpt2.txt\\", kNoFolderName},
        TypedCase{"UnresolvedByWindows", "C:\\Quon\\New", "C:\\Quon\\New", "", "C:\\Quon\\New\\", kAccepted},
        // Windows takes a final space off the last name only; one inside stays, and no tool reaches it.
        TypedCase{"InnerNameFinalSpace", "C:\\Left\\Quon \\x", "C:\\Left\\Quon \\x", "C:\\Left\\Quon \\x",
                  "C:\\Left\\Quon \\x\\", kNoFolderName},
        TypedCase{"InnerNameFinalDot", "C:\\Quon.\\x", "C:\\Quon.\\x", "C:\\Quon.\\x", "C:\\Quon.\\x\\",
                  kNoFolderName},
        TypedCase{"CharacterNoNameHolds", "C:\\Left\\Quon\\a<b", "C:\\Left\\Quon\\a<b", "C:\\Left\\Quon\\a<b",
                  "C:\\Left\\Quon\\a<b\\", kNoFolderName},
        // What depends on the current drive or folder is not resolved, and names no folder.
        TypedCase{"Relative", "Programs\\Quon", std::nullopt, "", "Programs\\Quon\\", kNoFolderName},
        TypedCase{"DriveRelative", "C:Quon", std::nullopt, "", "C:Quon\\", kNoFolderName},
        TypedCase{"RootRelative", "\\Quon\\", std::nullopt, "", "\\Quon\\", kNoFolderName},
        TypedCase{"Empty", "", std::nullopt, "", "", kPathRule},
        // Windows passes these on without resolving "." and "..", or takes them for devices.
        TypedCase{"NamespacePath", "\\\\?\\C:\\quon\\..\\Other", std::nullopt, "",
                  "\\\\?\\C:\\quon\\..\\Other\\", kNoFolderName},
        TypedCase{"DeviceNamespacePath", "\\\\.\\C:\\Quon", std::nullopt, "", "\\\\.\\C:\\Quon\\",
                  kNoFolderName},
        // The folder and the longest path written under it fit MAX_PATH with its final zero, in UTF-16 units.
        Long("LongestThatFits", 259, "a", kAccepted), Long("OneUnitTooLong", 260, "a", kNoFolderName),
        // A Cyrillic letter is two bytes and one unit: the longest that fits is far more bytes than that.
        Long("LongestThatFitsInCyrillic", 259, "\xD0\xB6", kAccepted),
        Long("OneUnitTooLongInCyrillic", 260, "\xD0\xB6", kNoFolderName)),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quon::integration
