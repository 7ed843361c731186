// Writing the payload into a real folder: resources to files, the language folder, version questions,
// refused replacements and the progress window around them.
#include "payload/install_files.h"

#include "common/case_names.h"
#include "payload/version_info.h"
#include "payload_test_support.h"
#include "platform/os/handles.h"
#include "support/folder_grants.h"
#include "support/progress_inspection.h"

namespace quon::payload::test {
namespace {

// Every entry of the test payload, with its resource.
struct PayloadEntry {
    const char* entry;
    const char* name;
    const char* type;
};
// The order matters: ptcodes.lng is last, and the fresh installation expects its path to be what
// the status label shows at the end. The number of entries is also the range expected of the
// progress bar, and ResourceOf looks entries up here.
constexpr PayloadEntry kPayload[] = {
    {"ptquon.exe", "PTQUON", "EXE"},   {"ptbank.3bs", "PTBANK", "3BS"}, {"ptpak.pak", "PTPAK", "PAK"},
    {"ptcok.cok", "PTCOK", "COK"},     {"ptnote.txt", "PTNOTE", "TXT"}, {"ptlang.lng", "PTLANG", "LNG"},
    {"ptcodes.lng", "PTCODES", "LNG"},
};

// Byte 6 of a bank holds its version; the payload's own bank has 11. The added tail makes the
// bytes differ from the resource even at an equal version, so BankBytes(11) under the real name
// can be told from a freshly written bank.
std::string BankBytes(int version) {
    std::string bytes = ResourceBytes("PTBANK", "3BS");
    bytes[6] = static_cast<char>(version);
    return bytes + "installed";
}

TEST_F(PayloadTest, EmptyListReturnsFalseAndShowsNothing) {
    FileList = "";
    EXPECT_FALSE(InstallFiles());
    FileList = "ptnote.txt";  // a name without its ";" is no name
    EXPECT_FALSE(InstallFiles());
    // The list is judged before the window is made, so a list without names leaves no window
    // behind, not even a hidden one.
    EXPECT_EQ(progress::ProgressWindowHandle(), nullptr);
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_FALSE(FileExists(Path("ptnote.txt")));
}

TEST_F(PayloadTest, FreshFolderGetsEveryFileWithTheResourceBytes) {
    for (const auto& p : kPayload) FileList += std::string(p.entry) + ";";
    ASSERT_TRUE(InstallFiles());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(FailedFileCount, 0);
    // Names leave the list as they are dealt with. A refused or missing file is taken off too, so
    // an empty list means that the run reached its end, not that each file was written;
    // FailedFileCount tells that.
    EXPECT_EQ(FileList, "");
    // Compared with the program as it was staged, not with the resource. The version cases below
    // rest on this: the staged quon.exe stands there for an installed file of the same version as
    // ptquon.exe.
    EXPECT_TRUE(HasBytes(Path("ptquon.exe"), StagedBytes("quon.exe")));
    EXPECT_TRUE(HasBytes(Path("ptbank.3bs"), ResourceBytes("PTBANK", "3BS")));
    EXPECT_TRUE(HasBytes(Path("ptpak.pak"), ResourceBytes("PTPAK", "PAK")));
    EXPECT_TRUE(HasBytes(Path("ptcok.cok"), ResourceBytes("PTCOK", "COK")));
    EXPECT_TRUE(HasBytes(Path("ptnote.txt"), ResourceBytes("PTNOTE", "TXT")));
    // Language modules go into the language folder, created first with the product's rights; a "codes" name
    // gets its "!".
    EXPECT_TRUE(quon::test::HasProductRights(state::InstallDir + "language"));
    EXPECT_TRUE(HasBytes(LangPath("ptlang.lng"), ResourceBytes("PTLANG", "LNG")));
    // The mark is put into the file name alone; the resource is still found as PTCODES.
    EXPECT_TRUE(HasBytes(LangPath("pt!codes.lng"), ResourceBytes("PTCODES", "LNG")));
    EXPECT_FALSE(FileExists(LangPath("ptcodes.lng")));
    // A new file is first written beside its place under its own name plus "0", so any such name
    // left here would be a copy that was not renamed.
    for (const auto& p : kPayload) EXPECT_FALSE(FileExists(Path(p.entry) + "0")) << p.entry;
    EXPECT_FALSE(FileExists(LangPath("ptlang.lng0")));

    // The bar ends at N of N and the window is hidden.
    const HWND window = progress::ProgressWindowHandle();
    // The window is hidden at the end but not destroyed, which is why its bar and label can still
    // be read below.
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(::IsWindowVisible(window));
    const int n = static_cast<int>(std::size(kPayload));
    // With FALSE as its first argument the message returns the upper limit of the range, here 7
    // for the seven entries.
    EXPECT_EQ(::SendMessageA(progress::ProgressBarHandle(), PBM_GETRANGE, FALSE, 0), n);
    EXPECT_EQ(::SendMessageA(progress::ProgressBarHandle(), PBM_GETPOS, 0, 0), n);
    EXPECT_EQ(WindowText(progress::StatusLabelHandle()), LangPath("pt!codes.lng"));
}

// Each piece of work handed to the pauses runs once, in its own file's pause: that file is in place under its
// name and the bar has moved for it, and the next file is not begun. A piece beyond the files does not run.
TEST_F(PayloadTest, PauseWorkRunsOnceInItsOwnFilesPause) {
    struct Step {
        const char* file;
        const char* res;
        const char* type;
        // The file whose start would show that the pause came too late.
        const char* next;
    };
    const Step steps[] = {{"ptnote.txt", "PTNOTE", "TXT", "ptbank.3bs"},
                          {"ptbank.3bs", "PTBANK", "3BS", "ptpak.pak"}};
    FileList = "ptnote.txt;ptbank.3bs;ptpak.pak;";
    int runs[3] = {};
    // nextBegun starts as true and the others as false, so a piece that does not run fails each
    // check after the installation.
    bool inPlace[2] = {}, barMoved[2] = {}, nextBegun[2] = {true, true};
    std::vector<std::function<void()>> pieces;
    // k is captured by value because the pieces run inside InstallFiles, after this loop has
    // ended; the arrays outlive that call and are captured by reference.
    for (int k = 0; k < 2; ++k)
        pieces.push_back([&, k] {
            ++runs[k];
            const Step& step = steps[k];
            inPlace[k] = HasBytes(Path(step.file), ResourceBytes(step.res, step.type)) &&
                         !FileExists(Path(std::string(step.file) + "0"));
            // The bar counts finished files: 1 during the pause of the first file, 2 during that
            // of the second.
            barMoved[k] = ::SendMessageA(progress::ProgressBarHandle(), PBM_GETPOS, 0, 0) == k + 1;
            // The temporary copy counts as a beginning too, since a file spends its writing time
            // under that name.
            nextBegun[k] = FileExists(Path(step.next)) || FileExists(Path(std::string(step.next) + "0"));
        });
    pieces.push_back([&] { ++runs[2]; });  // the third file's pause
    // The list has three files, so this fourth piece has no pause to run in.
    pieces.push_back([&] { ADD_FAILURE() << "a piece beyond the files ran"; });
    const bool installed = InstallFiles(pieces);
    ASSERT_TRUE(installed);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(runs[k], 1) << steps[k].file;
        EXPECT_TRUE(inPlace[k]) << steps[k].file;
        EXPECT_TRUE(barMoved[k]) << steps[k].file;
        EXPECT_FALSE(nextBegun[k]) << steps[k].file;
    }
    EXPECT_EQ(runs[2], 1);
    EXPECT_TRUE(HasBytes(Path("ptpak.pak"), ResourceBytes("PTPAK", "PAK")));
}

TEST_F(PayloadTest, AnExistingLanguageFolderIsUsedAsItIs) {
    MakeLanguageFolder();
    // A module that the list does not name: its survival shows that the folder was neither emptied
    // nor made anew.
    ASSERT_TRUE(WriteFileBytes(LangPath("other.lng"), "kept"));
    FileList = "ptlang.lng;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_TRUE(HasBytes(LangPath("ptlang.lng"), ResourceBytes("PTLANG", "LNG")));
    EXPECT_TRUE(HasBytes(LangPath("other.lng"), "kept"));
    EXPECT_TRUE(ui_.boxes.empty());
}

class LanguageFolderFailureTest : public PayloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LanguageFolderFailureTest, MissingInstallDirShowsCantCreateAndWritesNothing) {
    state::RussianUi = GetParam();
    // The parent folder is missing, so the language folder cannot be made either: its creation
    // does not make the folders above it.
    state::InstallDir = dir_.path() + "absent\\";
    // The note comes first on purpose. The single box below is about the language folder, which
    // shows that the folder is made before any file is tried; otherwise the note would have
    // brought a box of its own.
    const std::string list = "ptnote.txt;ptlang.lng;";
    FileList = list;
    EXPECT_FALSE(InstallFiles());
    // On this failure the list stays whole, unlike after a run that returns true, where it ends
    // empty.
    EXPECT_EQ(FileList, list);
    const std::string folder = dir_.path() + "absent\\language\\";
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.type, kErrorBox);
    if (GetParam()) {
        // The Russian words go through the call that takes a language, the English ones through
        // the plain call.
        EXPECT_EQ(box.function, "MessageBoxExW");
        EXPECT_EQ(box.text, std::string("Не удаётся создать папку ") + folder + ".");
    } else {
        EXPECT_EQ(box.function, "MessageBoxW");
        EXPECT_EQ(box.text, "Can't create " + folder + ".");  // ends with "\."
    }
    EXPECT_FALSE(quon::test::DirExists(dir_.path() + "absent"));
    // The window was already made when the folder failed, so the failing path has to hide it as
    // well.
    ASSERT_NE(progress::ProgressWindowHandle(), nullptr);
    EXPECT_FALSE(::IsWindowVisible(progress::ProgressWindowHandle()));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageFolderFailureTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "RussianUi" : "EnglishUi");
});

// Entries of the list, the folder and its "codes" and "!" do not change the name rule.
class CodesFolderTest : public PayloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CodesFolderTest, ReferenceListIsWrittenWithItsMarkAndNeverCompared) {
    const std::string folder = dir_.path() + GetParam() + "\\";
    ASSERT_TRUE(quon::test::MakeFolder(folder));
    state::InstallDir = folder;
    quon::test::MakeFolder((folder + "language"));
    // An installed reference list has no version; comparing it would show the module error.
    ASSERT_TRUE(WriteFileBytes(folder + "language\\pt!codes.lng", "Zulu 1077 ZUL"));
    // A module in the same folder is still compared: the installed one is newer.
    ASSERT_TRUE(WriteFileBytes(folder + "language\\ptlang.lng", "[LangVer]\r\n2800\r\n"));
    // Only the second name may bring a question. The payload's ptlang.lng has version 2702 and the
    // installed one 2800, while pt!codes.lng has to be replaced without its text being read as a
    // version.
    FileList = "ptcodes.lng;ptlang.lng;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_TRUE(HasBytes(folder + "language\\pt!codes.lng", ResourceBytes("PTCODES", "LNG")));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].type, kQuestionBox);
    // The text has to begin with the module's full path, which ties the one question to ptlang.lng
    // and not to the reference list.
    EXPECT_EQ(ui_.boxes[0].text.rfind(folder + "language\\ptlang.lng file installing", 0), 0u)
        << ui_.boxes[0].text;
    EXPECT_TRUE(HasBytes(folder + "language\\ptlang.lng", "[LangVer]\r\n2800\r\n"));  // answered No
}

// Two of the folder names contain "codes", and one of them "!" as well. A rule that searched the
// whole path instead of the file name would put the mark in the wrong place, or take it as already
// there.
INSTANTIATE_TEST_SUITE_P(Folders, CodesFolderTest, ::testing::Values("plain", "my codes", "codes!quon"),
                         [](const auto& info) { return quon::test::CaseName(info.param); });

// One installed file against the new one: whether the question comes, and what stays after No.
struct CompareCase {
    const char* name;
    const char* entry;
    // A std::string and not a C string, because packages and executables contain zero bytes that
    // would cut the text short.
    std::string installed;  // bytes of the installed file
    bool asks;
    // Both versions are read only when asks is true, so the other cases leave them empty.
    const char* installedVersion;
    const char* newVersion;
};

// Changes the bytes but not the version: the tail stands after the end of the executable, outside
// its version resource. A replaced file can then be told from one that was left alone.
std::string WithTail(std::string bytes, const char* tail) { return bytes + tail; }

std::vector<CompareCase> CompareCases() {
    const std::string pak = ResourceBytes("PTPAK", "PAK");
    const std::string cok = ResourceBytes("PTCOK", "COK");
    // The payload's own files have version 0x1234 = 4660, low byte first: at bytes 6 and 7 in a
    // pak, at 5 and 6 in a cok. Raising the low byte to 0x35 gives a newer installed file,
    // lowering the high byte to 0x11 an older one.
    std::string newerPak = pak, newerCok = cok, olderPak = pak, olderCok = cok;
    newerPak[6] = 0x35;  // 0x1235 = 4661
    newerCok[5] = 0x35;
    olderPak[7] = 0x11;  // 0x1134 = 4404
    olderCok[6] = 0x11;
    // The case names describe the payload's file, not the installed one: in OlderBank the new bank
    // has 11 and the installed one 12. A question comes only if the new version is lower; an equal
    // one, or an installed executable without a version, is replaced in silence.
    return {
        {"OlderBank", "ptbank.3bs", BankBytes(12), true, "12", "11"},
        {"EqualBank", "ptbank.3bs", BankBytes(11), false, "", ""},
        {"NewerBankReplacesAnOlderOne", "ptbank.3bs", BankBytes(10), false, "", ""},
        {"OlderPak", "ptpak.pak", newerPak + "installed", true, "4661", "4660"},
        {"EqualPak", "ptpak.pak", pak + "installed", false, "", ""},
        {"NewerPak", "ptpak.pak", olderPak, false, "", ""},
        {"OlderCok", "ptcok.cok", newerCok + "installed", true, "4661", "4660"},
        {"NewerCok", "ptcok.cok", olderCok, false, "", ""},
        {"OlderLang", "ptlang.lng", "[LangVer]\r\n2800\r\n", true, "2800", "2702"},
        {"EqualLang", "ptlang.lng", "[LangVer]\r\n2702\r\n\r\n[LangName]\r\nOld\r\n", false, "", ""},
        {"NewerLang", "ptlang.lng", "[LangVer]\r\n2601\r\n", false, "", ""},
        {"OlderExe", "ptoldexe.exe", StagedBytes("quon.exe"), true, "2.6.15.6", "2.6.15.2"},
        {"EqualExe", "ptquon.exe", WithTail(StagedBytes("quon.exe"), "tail"), false, "", ""},
        {"NewerExe", "ptquon.exe", StagedBytes("uninstall.exe"), false, "", ""},
        {"ExeWithoutVersionResource", "ptquon.exe", ReadFileBytes(WinPath(QUON_PAYLOAD_SLEEPER)), false, "",
         ""},
        {"TypeOutsideTheTable", "ptnote.txt", "an older note", false, "", ""},
    };
}

// ptoldexe.exe and ptblob.dat are resolved here and not in kPayload, so the fresh installation,
// which goes through that whole table, does not include them.
std::string ResourceOf(const std::string& entry) {
    if (entry == "ptoldexe.exe") return ResourceBytes("PTOLDEXE", "EXE");
    if (entry == "ptblob.dat") return ResourceBytes("PTBLOB", "DAT");
    for (const auto& p : kPayload)
        if (entry == p.entry) return ResourceBytes(p.name, p.type);
    // An unknown entry gives no bytes, so a comparison with a file that has content fails.
    return {};
}

class CompareTest : public PayloadTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareTest, AsksOnlyBeforeAnOlderFileAndKeepsTheInstalledOneOnNo) {
    const auto& c = GetParam();
    // Made beforehand because the installed module has to be written into it before the
    // installation runs.
    MakeLanguageFolder();
    const bool lng = std::string(c.entry).ends_with(".lng");
    const std::string dest = lng ? LangPath(c.entry) : Path(c.entry);
    // Several cases read their bytes from a resource or a staged file; an empty result would mean
    // that the case has nothing to compare.
    ASSERT_FALSE(c.installed.empty());
    ASSERT_TRUE(WriteFileBytes(dest, c.installed));
    FileList = std::string(c.entry) + ";";
    ASSERT_TRUE(InstallFiles());
    if (c.asks) {
        ASSERT_EQ(ui_.boxes.size(), 1u);
        const auto& box = ui_.boxes[0];
        EXPECT_EQ(box.function, "MessageBoxW");
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.caption, "Sound question");
        EXPECT_EQ(box.type, kQuestionBox);
        // The built-in words name the installed version first and the new one second: "version 12
        // with an older file version 11" for the bank.
        EXPECT_EQ(box.text, dest +
                                " file installing is of older version\r\n"
                                "than the same already installed.\r\n\r\n"
                                "Do you really want to replace existing\r\n"
                                "new file version " +
                                std::string(c.installedVersion) + " with an older file version " +
                                c.newVersion + "?");
        EXPECT_TRUE(HasBytes(dest, c.installed));  // answered No
        EXPECT_EQ(FailedFileCount, 0) << "a file kept at the user's answer is no failure";
    } else {
        EXPECT_TRUE(ui_.boxes.empty()) << (ui_.boxes.empty() ? "" : ui_.boxes[0].text);
        EXPECT_TRUE(HasBytes(dest, ResourceOf(c.entry)));
    }
    // The copy is gone after either outcome: renamed when the file is replaced, deleted when the
    // installed one is kept.
    EXPECT_FALSE(FileExists(dest + "0"));
    EXPECT_EQ(FileList, "");
}

INSTANTIATE_TEST_SUITE_P(Types, CompareTest, ::testing::ValuesIn(CompareCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayloadTest, YesReplacesTheNewerInstalledBank) {
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), BankBytes(12)));
    ui_.answer = [](const quon::test::BoxCall&) { return IDYES; };
    FileList = "ptbank.3bs;";
    ASSERT_TRUE(InstallFiles());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_TRUE(HasBytes(Path("ptbank.3bs"), ResourceBytes("PTBANK", "3BS")));
    EXPECT_FALSE(FileExists(Path("ptbank.3bs0")));
}

TEST_F(PayloadTest, WithoutCompareAnOlderFileIsWrittenWithoutQuestion) {
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), BankBytes(12)));
    // The last argument turns the version comparison off, so bank 11 replaces bank 12 without a
    // box. The call goes to InstallFile directly and neither reads nor changes FileList.
    InstallFile("PTBANK", "3bs", Path("ptbank.3bs"), false);
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_TRUE(HasBytes(Path("ptbank.3bs"), ResourceBytes("PTBANK", "3BS")));
    EXPECT_FALSE(FileExists(Path("ptbank.3bs0")));
}

// The question in its three forms: the selected module's words, or the built-in Russian or English ones.
TEST_F(PayloadTest, QuestionInTheRussianBuiltInWords) {
    state::RussianUi = true;
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), BankBytes(12)));
    FileList = "ptbank.3bs;";
    ASSERT_TRUE(InstallFiles());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.function, "MessageBoxExW");
    EXPECT_EQ(box.caption, std::string("Резонный вопрос"));
    // 0x19 is the primary language number of Russian, with no sublanguage added.
    EXPECT_EQ(box.language, 0x19);
    EXPECT_EQ(box.type, kQuestionBox);
    const std::string dest = Path("ptbank.3bs");
    EXPECT_EQ(box.text, std::string("Устанавливаемый файл ") + dest +
                            std::string("\r\nболее старой версии, чем уже установленный.\r\n\r\n"
                                        "Действительно ли Вы хотите заменить уже имеющийся\r\n"
                                        "файл версии 12 на более старый версии 11?"));
}

TEST_F(PayloadTest, QuestionInTheSelectedModulesWords) {
    SelectEnglishModule();
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), BankBytes(12)));
    FileList = "ptbank.3bs;";
    ASSERT_TRUE(InstallFiles());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.function, "MessageBoxExW");
    EXPECT_EQ(box.caption, "Sound Question");
    EXPECT_EQ(box.language, 0x0409);  // the low 16 bits of the module's first LangCode line
    EXPECT_EQ(box.type, kQuestionBox);
    // The module's sentence has no place for the versions, so they follow on a line of their own,
    // the new one first: "11<12" for bank 11 over an installed 12. The built-in words name them
    // the other way round.
    EXPECT_EQ(box.text, Path("ptbank.3bs") +
                            " file installing is of older version than the same already installed.\r\n"
                            "Do you really want to replace existing new file with an older file?\r\n11<12");
}

struct TitleCase {
    const char* name;
    int form;  // 0 English built-in, 1 Russian built-in, 2 the selected module
};

class ProgressTitleTest : public PayloadTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ProgressTitleTest, TitleOfTheProgressWindow) {
    std::string expected;
    switch (GetParam().form) {
        case 0:
            expected = "Quon 2.6.15f.132 files copying...";
            break;
        case 1:
            state::RussianUi = true;
            expected = std::string("Установка файлов Квон 2.6.15f.132");
            break;
        default:
            SelectEnglishModule();
            expected = "Files copying......";  // the module's text, then "..."
            break;
    }
    FileList = "ptnote.txt;";
    ASSERT_TRUE(InstallFiles());
    // Read after the installation: the window is hidden by then but keeps its title, because no
    // question came to empty it.
    EXPECT_EQ(WindowText(progress::ProgressWindowHandle()), expected);
    EXPECT_TRUE(ui_.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, ProgressTitleTest,
                         ::testing::Values(TitleCase{"EnglishBuiltIn", 0}, TitleCase{"RussianBuiltIn", 1},
                                           TitleCase{"SelectedModule", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the answer, the window comes back after the question.
class QuestionAnswerTest : public PayloadTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuestionAnswerTest, ProgressWindowIsHiddenDuringTheQuestionAndComesBackEmptied) {
    // InstallFile is called directly here, so the test has to bring up the window that
    // InstallFiles would otherwise have shown.
    progress::ShowProgress("Title", "Status");
    progress::SetProgressRange(1);  // returns once the window exists
    const HWND window = progress::ProgressWindowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), BankBytes(12)));
    // Starts as true, so the check below also fails if the answer is not asked for at all.
    bool visibleDuringQuestion = true;
    // The answer is fetched at the moment the box would be on the screen, which is the one point
    // where the window's state during the question can be seen.
    ui_.answer = [&](const quon::test::BoxCall&) {
        visibleDuringQuestion = ::IsWindowVisible(window) != 0;
        return GetParam();
    };
    InstallFile("PTBANK", "3bs", Path("ptbank.3bs"), true);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_FALSE(visibleDuringQuestion);
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(WindowText(window), "");
    EXPECT_EQ(WindowText(progress::StatusLabelHandle()), "");
    // The two answers leave different bytes: Yes the payload's bank 11, No the installed bank 12
    // with its tail.
    EXPECT_TRUE(
        HasBytes(Path("ptbank.3bs"), GetParam() == IDYES ? ResourceBytes("PTBANK", "3BS") : BankBytes(12)));
}

INSTANTIATE_TEST_SUITE_P(Answers, QuestionAnswerTest, ::testing::Values(IDYES, IDNO),
                         [](const auto& info) { return std::string(info.param == IDYES ? "Yes" : "No"); });

TEST_F(PayloadTest, AfterAQuestionTheTitleStaysEmptyAndTheNextFileFillsTheStatus) {
    ASSERT_TRUE(WriteFileBytes(Path("ptbank.3bs"), BankBytes(12)));
    FileList = "ptbank.3bs;ptnote.txt;";
    ASSERT_TRUE(InstallFiles());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    // The question empties the title and nothing sets it again during the run, while each file
    // writes its own path into the status label.
    EXPECT_EQ(WindowText(progress::ProgressWindowHandle()), "");
    EXPECT_EQ(WindowText(progress::StatusLabelHandle()), Path("ptnote.txt"));
    // A file kept at the user's answer still moves the bar, so it ends at 2 of 2.
    EXPECT_EQ(::SendMessageA(progress::ProgressBarHandle(), PBM_GETPOS, 0, 0), 2);
}

// An installed file that cannot be replaced: the message, the file intact, the next name installed.
enum class Hold { kReadOnly, kOpenWithoutDeleteSharing, kRunning };

struct RefusedCase {
    const char* name;
    const char* entry;
    Hold hold;
    bool tempStays;  // types with a version keep their complete temporary copy beside the installed file
};

// Installed bytes that ask no question: the bank's own version, the sleeper without version resource.
std::string RefusedInstalledBytes(const RefusedCase& c) {
    // The file has to be a real program in order to run. With no version resource it asks no
    // question, so the single box expected by the test is the refusal.
    if (c.hold == Hold::kRunning) return ReadFileBytes(WinPath(QUON_PAYLOAD_SLEEPER));
    if (std::string(c.entry) == "ptbank.3bs") return BankBytes(11);
    return "installed bytes";
}

class RefusedReplacementTest : public PayloadTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    // The holds are undone in turn before the fixture's own teardown: an open handle, a running
    // program or the read-only attribute could each keep the file from being deleted. It runs
    // after a failed ASSERT too, which is why the holds live in members.
    void TearDown() override {
        holder_.reset();
        if (running_) {
            ::TerminateProcess(running_.get(), 0);
            ::WaitForSingleObject(running_.get(), 10000);
        }
        ::SetFileAttributesA(dest_.c_str(), FILE_ATTRIBUTE_NORMAL);
        PayloadTest::TearDown();
    }
    std::string dest_;
    platform::unique_file holder_;
    platform::unique_handle running_;
};

TEST_P(RefusedReplacementTest, CantInstallLeavesTheInstalledFileAndGoesOn) {
    const auto& c = GetParam();
    dest_ = Path(c.entry);
    const std::string installed = RefusedInstalledBytes(c);
    ASSERT_TRUE(WriteFileBytes(dest_, installed));
    switch (c.hold) {
        case Hold::kReadOnly:
            ASSERT_TRUE(::SetFileAttributesA(dest_.c_str(), FILE_ATTRIBUTE_READONLY));
            break;
        case Hold::kOpenWithoutDeleteSharing:
            // Others may read and write the file but not delete it. The installed version can
            // therefore still be read and compared, while putting another file in its place, which
            // needs delete access, is refused.
            holder_.reset(::CreateFileA(dest_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_TRUE(holder_);
            break;
        case Hold::kRunning: {
            STARTUPINFOA si{};
            si.cb = sizeof si;
            PROCESS_INFORMATION pi{};
            ASSERT_TRUE(::CreateProcessA(dest_.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                         &si, &pi));
            ::CloseHandle(pi.hThread);
            // Kept for TearDown, which ends the process and waits for it. Until then the system
            // holds the program's file, so it cannot be replaced.
            running_.reset(pi.hProcess);
            ::WaitForInputIdle(pi.hProcess, 2000);
            break;
        }
    }
    // The note comes after the refused file, so its arrival shows that one refusal does not end
    // the run.
    FileList = std::string(c.entry) + ";ptnote.txt;";
    ASSERT_TRUE(InstallFiles());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.function, "MessageBoxW");
    EXPECT_EQ(box.text, CantInstallText(dest_));
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.type, kErrorBox);
    EXPECT_TRUE(HasBytes(dest_, installed));
    // For the types with a version the copy is already written and compared when the replacement
    // is refused, so it is there to stay. The other types leave no copy behind.
    if (c.tempStays)
        EXPECT_TRUE(HasBytes(dest_ + "0", ResourceOf(c.entry)));
    else
        EXPECT_FALSE(FileExists(dest_ + "0"));
    EXPECT_TRUE(HasBytes(Path("ptnote.txt"), ResourceBytes("PTNOTE", "TXT")));
    EXPECT_EQ(FileList, "");
    // A refusal counts as a failure, unlike a file kept at the user's answer, which leaves the
    // count at 0.
    EXPECT_EQ(FailedFileCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, RefusedReplacementTest,
    ::testing::Values(RefusedCase{"ReadOnlyBank", "ptbank.3bs", Hold::kReadOnly, true},
                      RefusedCase{"BankInUse", "ptbank.3bs", Hold::kOpenWithoutDeleteSharing, true},
                      RefusedCase{"RunningExecutable", "ptquon.exe", Hold::kRunning, true},
                      RefusedCase{"ReadOnlyTypeOutsideTheTable", "ptblob.dat", Hold::kReadOnly, false},
                      RefusedCase{"TypeOutsideTheTableInUse", "ptblob.dat", Hold::kOpenWithoutDeleteSharing,
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayloadTest, MissingResourceLeavesTheInstalledFileUntouched) {
    ASSERT_TRUE(WriteFileBytes(Path("ptmissing.3bs"), BankBytes(12)));
    // Two names without a resource: the first has an installed file to preserve, the second has
    // none, so nothing may appear in its place. The boxes come in the order of the list.
    FileList = "ptmissing.3bs;ptabsent.exe;ptnote.txt;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{CantInstallText(Path("ptmissing.3bs")),
                                                    CantInstallText(Path("ptabsent.exe"))}));
    EXPECT_TRUE(HasBytes(Path("ptmissing.3bs"), BankBytes(12)));
    EXPECT_FALSE(FileExists(Path("ptmissing.3bs0")));
    EXPECT_FALSE(FileExists(Path("ptabsent.exe")));  // no empty file where none was
    EXPECT_TRUE(HasBytes(Path("ptnote.txt"), ResourceBytes("PTNOTE", "TXT")));
    EXPECT_EQ(FileList, "");
    EXPECT_EQ(FailedFileCount, 2);

    // Each installation counts its own.
    FileList = "ptnote.txt;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_EQ(FailedFileCount, 0);
}

// Watches a folder for names that appear in it: created under that name, or renamed to it.
class NameWatch {
public:
    // Backup semantics are needed to open a folder at all, and overlapped access lets the first
    // read wait in the background. The constructor starts that read, so changes are recorded from
    // here on and not only from Collect.
    explicit NameWatch(const std::string& folder)
        : folder_(::CreateFileA(folder.c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)),
          event_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        Arm();
    }
    // False if the folder could not be opened or the read could not be started; without this check
    // an empty result would look like a quiet folder.
    bool armed() const { return armed_; }
    // The names created and the names given by a rename, as seen until the folder is quiet for a while.
    void Collect(std::vector<std::wstring>& created, std::vector<std::wstring>& renamedTo) {
        // One second without a change ends the collection, so each call takes at least that long
        // while the watch is armed.
        while (armed_ && ::WaitForSingleObject(event_.get(), 1000) == WAIT_OBJECT_0) {
            DWORD size = 0;
            if (!::GetOverlappedResult(folder_.get(), &overlapped_, &size, FALSE)) break;
            // One read can bring several records. Each gives the distance to the next, and 0 marks
            // the last; a read that brought no bytes has no record to look at and is passed over.
            for (DWORD at = 0; size > 0;) {
                const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer_ + at);
                // The length is given in bytes and the name has no closing zero: "ptnote.txt"
                // comes as 20 bytes, which makes 10 characters.
                const std::wstring name(info->FileName, info->FileNameLength / sizeof(WCHAR));
                if (info->Action == FILE_ACTION_ADDED) created.push_back(name);
                if (info->Action == FILE_ACTION_RENAMED_NEW_NAME) renamedTo.push_back(name);
                if (!info->NextEntryOffset) break;
                at += info->NextEntryOffset;
            }
            // A read reports once and is then used up, so it has to be started again before the
            // next wait.
            Arm();
        }
    }

private:
    void Arm() {
        ::ResetEvent(event_.get());
        // The event is a manual-reset one and stays signalled after a read, so it is reset and the
        // structure cleared before each new start. Otherwise the next wait would return at once
        // with the old result.
        overlapped_ = {};
        overlapped_.hEvent = event_.get();
        // Only names are watched, and only in this folder itself: writing into a file brings no
        // record, while creating or renaming one does.
        armed_ =
            folder_ && ::ReadDirectoryChangesW(folder_.get(), buffer_, sizeof buffer_, FALSE,
                                               FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &overlapped_, nullptr);
    }
    platform::unique_file folder_;
    platform::unique_handle event_;
    OVERLAPPED overlapped_{};
    // The records start with DWORD fields, and the system requires the buffer to be aligned for
    // them.
    alignas(DWORD) BYTE buffer_[64 * 1024];
    bool armed_ = false;
};

// A file that is being written never stands under its real name: it is written under the temporary name and
// takes the real one in a single rename, so that a setup stopped at any moment leaves it whole or absent.
TEST_F(PayloadTest, AFreshFileTakesItsRealNameOnlyWhenComplete) {
    // The folder has to exist before the installation so that a watch can be opened on it.
    MakeLanguageFolder();
    // One watch for each folder: Wine does not report the changes inside a subfolder.
    auto watch = std::make_unique<NameWatch>(dir_.path());
    auto languageWatch = std::make_unique<NameWatch>(LangPath(""));
    ASSERT_TRUE(watch->armed() && languageWatch->armed());
    FileList = "ptnote.txt;ptbank.3bs;ptquon.exe;ptlang.lng;";
    ASSERT_TRUE(InstallFiles());
    EXPECT_TRUE(ui_.boxes.empty());
    std::vector<std::wstring> created, renamedTo;
    // Both folders go into the same lists, which works because the four names looked for are
    // different.
    watch->Collect(created, renamedTo);
    languageWatch->Collect(created, renamedTo);
    struct Written {
        const wchar_t* watched;  // as the folder watch names it
        std::string entry, path;
    };
    for (const Written& w : {Written{L"ptnote.txt", "ptnote.txt", Path("ptnote.txt")},
                             Written{L"ptbank.3bs", "ptbank.3bs", Path("ptbank.3bs")},
                             Written{L"ptquon.exe", "ptquon.exe", Path("ptquon.exe")},
                             Written{L"ptlang.lng", "ptlang.lng", LangPath("ptlang.lng")}}) {
        // Counting both ways is what proves the rule: a file written in place would appear as
        // created, while a finished copy appears once as the new name of a rename.
        EXPECT_EQ(std::count(created.begin(), created.end(), w.watched), 0)
            << w.entry << " was written in place";
        EXPECT_EQ(std::count(renamedTo.begin(), renamedTo.end(), w.watched), 1) << w.entry;
        EXPECT_TRUE(HasBytes(w.path, ResourceOf(w.entry)));
        EXPECT_FALSE(FileExists(w.path + "0"));
    }
}

// While the complete copy goes to disk the real name keeps what it had: nothing, or the installed bytes. Only
// a copy that was written is waited on; a file refused or missing from the resources writes none.
struct FlushCase {
    const char* name;
    const char* entry;
    const char* resName;
    const char* type;
    std::string installed;  // empty: nothing installed
    bool readOnly;
    // 0 stands for no question expected; the count of boxes at the end of the test relies on that.
    int answer;    // to the version question, when it comes
    // Says nothing about the real name: a file kept at No has its copy written and flushed as
    // well, since the question comes after that.
    bool written;  // a copy was written and flushed
    FileOutcome outcome;
};

std::vector<FlushCase> FlushCases() {
    const std::string none;
    // Together the rows cover the ways through InstallFile. With bank 11 in the payload, an
    // installed 10 is replaced in silence and an installed 12 asks. A read-only file without a
    // version is refused before a copy is made, and a missing resource has nothing to copy.
    return {
        {"FreshFile", "ptbank.3bs", "PTBANK", "3bs", none, false, 0, true, FileOutcome::kWritten},
        {"ComparedAndReplaced", "ptbank.3bs", "PTBANK", "3bs", BankBytes(10), false, 0, true,
         FileOutcome::kWritten},
        {"OlderKeptAtNo", "ptbank.3bs", "PTBANK", "3bs", BankBytes(12), false, IDNO, true,
         FileOutcome::kKept},
        {"OlderReplacedAtYes", "ptbank.3bs", "PTBANK", "3bs", BankBytes(12), false, IDYES, true,
         FileOutcome::kWritten},
        {"TypeWithoutVersion", "ptnote.txt", "PTNOTE", "txt", "an older note", false, 0, true,
         FileOutcome::kWritten},
        {"RefusedTypeWithoutVersion", "ptblob.dat", "PTBLOB", "dat", "old blob", true, 0, false,
         FileOutcome::kFailed},
        {"MissingResource", "ptmissing.3bs", "PTMISSING", "3bs", BankBytes(12), false, 0, false,
         FileOutcome::kFailed},
    };
}

class FlushWindowTest : public PayloadTest, public ::testing::WithParamInterface<FlushCase> {
protected:
    // The read-only case would otherwise leave a file that cannot be deleted. In the other cases
    // the call changes nothing that matters.
    void TearDown() override {
        ::SetFileAttributesA(Path(GetParam().entry).c_str(), FILE_ATTRIBUTE_NORMAL);
        PayloadTest::TearDown();
    }
};

TEST_P(FlushWindowTest, TheRealNameKeepsItsOldStateUntilTheCopyIsOnDisk) {
    const FlushCase& c = GetParam();
    const std::string dest = Path(c.entry);
    const std::string fresh = ResourceBytes(c.resName, c.type);
    if (!c.installed.empty()) {
        ASSERT_TRUE(WriteFileBytes(dest, c.installed));
    }
    if (c.readOnly) {
        ASSERT_TRUE(::SetFileAttributesA(dest.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    // As in the installation, the progress window is there before a question hides it.
    progress::ShowProgress("Title", "Status");
    progress::SetProgressRange(1);  // returns once the window exists
    ui_.answer = [&c](const quon::test::BoxCall&) { return c.answer; };
    int calls = 0;
    // The last argument is called while the finished copy is being flushed, between its writing
    // and the question or the rename. The checks inside therefore see the folder as a setup
    // stopped at that moment would leave it.
    const FileOutcome outcome = InstallFile(c.resName, c.type, dest, true, [&] {
        ++calls;
        // The flush holds the copy open without sharing: its size is read from the folder.
        WIN32_FILE_ATTRIBUTE_DATA copy{};
        EXPECT_TRUE(::GetFileAttributesExA((dest + "0").c_str(), GetFileExInfoStandard, &copy));
        EXPECT_EQ(copy.nFileSizeLow, fresh.size()) << "the copy is complete before the flush";
        if (c.installed.empty()) {
            EXPECT_FALSE(FileExists(dest));
        } else {
            EXPECT_TRUE(HasBytes(dest, c.installed));
        }
        EXPECT_TRUE(ui_.boxes.empty()) << "no question before the copy is on disk";
    });
    EXPECT_EQ(outcome, c.outcome);
    // Also proves that the checks inside the callback ran at all: a callback that was not called
    // would pass them unseen.
    EXPECT_EQ(calls, c.written ? 1 : 0);
    const bool replaced = outcome == FileOutcome::kWritten;
    // A file that was kept or refused must still have its installed bytes; this is safe to ask
    // because each row that is not written has some.
    EXPECT_TRUE(HasBytes(dest, replaced ? fresh : c.installed));
    EXPECT_FALSE(FileExists(dest + "0"));
    // One box is either the question or the refusal, and no row has both. OlderKeptAtNo has an
    // answer and expects 1, MissingResource failed and expects 1, FreshFile has neither and
    // expects 0.
    EXPECT_EQ(ui_.boxes.size(), c.answer || outcome == FileOutcome::kFailed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Paths, FlushWindowTest, ::testing::ValuesIn(FlushCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::payload::test
