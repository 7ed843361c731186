// Limits of the real quon-setup.exe under Wine: destination paths near and over MAX_PATH, folder names
// outside ASCII in the module's code page, a language folder with 200 extra modules, lines of a megabyte
// (in a module's free text, keys and values).
// Each gives a defined outcome: installed, or a message; never a crash or a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "e2e_support.h"
#include "faults/fault_support.h"
#include "lang/placeholders.h"

namespace quon::e2e {
namespace {

using namespace faults;

const std::string kBadFolder = "Can't create folder with such a name!";

// ---- Long destination paths ----------------------------------------------------------------------------

// "C:\" and ten-letter folders, ending with a folder named Quon, exactly length characters long.
std::string PathOfLength(size_t length) {
    std::string path = "C:\\";
    const std::string tail = "Quon";
    size_t n = 0;
    while (path.size() + tail.size() < length) {
        const size_t room = length - tail.size() - path.size();
        const size_t segment = std::min<size_t>(room - 1, 10);
        if (segment == 0) {
            path += "x";
            continue;
        }
        path += std::string(segment, static_cast<char>('a' + n++ % 26)) + "\\";
    }
    return path + tail;
}

// The file as the wide API sees it, also beyond MAX_PATH.
Digest LongPathDigest(const std::string& path) {
    const std::wstring wide = L"\\\\?\\" + pilot::Wide(path);
    if (::GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
    return DigestOfBytes(WideFileBytes(wide));
}

struct PathCase {
    size_t length;
    bool fits;  // every file's full path stays below MAX_PATH, so everything must be installed
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.length << " characters"; }

class LongDestination : public ::testing::TestWithParam<PathCase> {};

TEST_P(LongDestination, InstallsOrSaysWhyNot) {
    const PathCase& c = GetParam();
    const std::string typed = PathOfLength(c.length);
    ASSERT_EQ(typed.size(), c.length);
    const std::string dir = typed + "\\";
    // Each case starts with no earlier installation, whose folder the setup would propose and prepare, nor
    // its Desktop link (a link to a folder that no entry names is not the product's to replace).
    RegDeleteValue(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString");
    ::DeleteFileA((CommonDesktopDir() + "Quon.lnk").c_str());
    InstallOptions options;
    options.folder = typed;
    RunRecord r = RunSetup(options);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 0u) << "the setup did not end normally";

    // Every box is one of the setup's own messages about this folder.
    std::set<std::string> failed;
    bool languageFolderFailed = false;
    for (const std::string& text : r.boxes) {
        if (IsCompletion(text) || text == kBadFolder) continue;
        if (text.rfind("Can't install " + dir, 0) == 0) {
            failed.insert(text.substr(14 + dir.size()));
        } else if (text == "Can't create " + dir + "language\\.") {
            languageFolderFailed = true;
        } else {
            ADD_FAILURE() << "unexpected box: " << text;
        }
    }
    int installed = 0, reported = 0;
    if (r.wizardStayed) {
        EXPECT_EQ(r.boxes, std::vector<std::string>{kBadFolder});
        EXPECT_FALSE(LongPathDigest(dir + "quon.exe").present);
    } else {
        // A language folder that cannot be made stops the whole list before its first file; otherwise the
        // installation runs to its end.
        if (!languageFolderFailed) {
            EXPECT_TRUE(r.completed) << Describe(r);
        }
        // Each file is installed whole, or a box named it (or the language folder) and it is not there at
        // all.
        for (const PayloadFile& f : InstalledFilesOf(dir)) {
            const Digest now = LongPathDigest(f.path);
            if (failed.count(f.name) || languageFolderFailed) {
                ++reported;
                EXPECT_FALSE(now.present) << f.name << " was reported but left " << now.size << " bytes";
            } else {
                installed += now == DigestOfBytes(f.fresh);
                EXPECT_EQ(now, DigestOfBytes(f.fresh)) << f.name << " neither installed nor reported";
            }
        }
    }
    if (c.fits) {
        EXPECT_EQ(r.boxes, std::vector<std::string>{kCompletionEnglish});
    } else {
        // A folder whose files would not all fit is refused before anything names it.
        EXPECT_TRUE(r.wizardStayed) << Describe(r);
        EXPECT_FALSE(RegValueExists(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"));
    }
    std::printf(
        "path of %zu characters: %s; %d files installed, %d reported; %zu boxes\n", c.length,
        r.wizardStayed ? "refused in the wizard" : (r.completed ? "installation completed" : "no completion"),
        installed, reported, r.boxes.size());
}

// The longest file is the temporary copy language\Simplified_Chinese.lng0 (32 characters after the folder's
// backslash), so a typed folder of 226 characters is the longest that MAX_PATH holds.
INSTANTIATE_TEST_SUITE_P(Paths, LongDestination,
                         ::testing::Values(PathCase{200, true}, PathCase{226, true}, PathCase{227, false},
                                           PathCase{235, false}, PathCase{246, false}, PathCase{259, false},
                                           PathCase{300, false}, PathCase{5000, false}),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

// ---- Folder names outside ASCII ------------------------------------------------------------------------

// Installs into the typed folder and checks, through the wide API, that every file arrived under the folder
// of that name, and that the uninstall entry names it.
// Whether this Wine can give a file the folder's characters: under the Japanese, Chinese and Korean locales
// it creates no file with a non-ASCII name when the machine lacks the matching Unix locale.
bool CanNameAFolderLike(const std::u8string& folder) {
    std::wstring name = Wide(folder.c_str()).substr(3);
    for (wchar_t& c : name)
        if (c == L'\\') c = L'_';
    const std::wstring probe = L"C:\\" + name + L".probe";
    const bool made = ::CreateDirectoryW(probe.c_str(), nullptr) != 0;
    ::RemoveDirectoryW(probe.c_str());
    return made;
}

void ExpectInstalledUnder(const std::u8string& folder, UINT codePage) {
    ASSERT_EQ(::GetACP(), codePage) << "the scenario runs in the wrong locale";
    if (!CanNameAFolderLike(folder)) {
        GTEST_SKIP() << "this Wine creates no file with such a name under this locale (the machine lacks the "
                        "Unix locale), so the setup cannot be tried with it";
    }
    const std::string typed = Utf8Of(folder.c_str());
    InstallOptions options;
    options.folder = typed;
    RunRecord r = RunSetup(options);
    ASSERT_TRUE(r.completed) << Describe(r);
    EXPECT_EQ(r.boxes.size(), 1u) << Describe(r);
    const std::wstring wideDir = Wide(folder.c_str()) + L"\\";
    int intact = 0, checked = 0;
    for (const PayloadFile& f : InstalledFilesOf(typed + "\\")) {
        ++checked;
        const std::string bytes = WideFileBytes(wideDir + pilot::Wide(f.name));
        intact += bytes == f.fresh;
        EXPECT_TRUE(bytes == f.fresh) << f.name << " is not in the typed folder";
    }
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), typed + "\\uninstall.exe");
    std::printf("folder in code page %u: %d files checked, %d intact\n", codePage, checked, intact);
}

TEST(Limits, CyrillicFolderInTheRussianCodePage) {
    ExpectInstalledUnder(u8"C:\\Программы\\Звуки леса Quon", 1251);
    const std::string menu = CommonProgramsDir() + "Квон\\";
    const Shortcut link = ReadShortcut(menu + "Квон.lnk");
    EXPECT_TRUE(link.loaded);
    const std::wstring target = Wide(u8"C:\\Программы\\Звуки леса Quon\\quon.exe");
    EXPECT_EQ(::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, pilot::Wide(link.path).c_str(), -1,
                               target.c_str(), -1),
              CSTR_EQUAL)
        << link.path;
}

TEST(Limits, AccentedFolderInTheWesternCodePage) {
    ExpectInstalledUnder(u8"C:\\Programme\\Klänge für Quon ÄÖÜß", 1252);
}

// ソ and 表 are written with a second byte of 0x5C, which is "\" in ASCII.
TEST(Limits, JapaneseFolderInTheShiftJisCodePage) { ExpectInstalledUnder(u8"C:\\ソフト\\表示Quon", 932); }

TEST(Limits, JapaneseFolderEndingInA5CByteInTheShiftJisCodePage) {
    // The folder's last character ends in 0x5C and is no backslash: the folder still gets one of its own.
    ExpectInstalledUnder(u8"C:\\Quon\\ソ", 932);
}

// ---- Many modules --------------------------------------------------------------------------------------

TEST(Limits, TwoHundredExtraModules) {
    const std::string dir = DefaultInstallDir();
    ASSERT_TRUE(MakeFolders(dir + "language"));
    const std::string english = StagedFile("english.lng");
    std::vector<std::string> extras;
    for (int i = 0; i < 200; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "extra%03d.lng", i);
        extras.push_back(name);
        ASSERT_TRUE(WriteFile(dir + "language\\" + name, english));
    }
    RunRecord r = RunSetup(InstallOptions{});
    EXPECT_EQ(r.boxes, std::vector<std::string>{kCompletionEnglish});
    const IntegrityCount c = CheckOldOrNew(InstalledFilesOf(dir));
    EXPECT_EQ(c.newBytes, c.checked) << Join(c.bad);
    int kept = 0;
    for (const std::string& name : extras) kept += ReadFile(dir + "language\\" + name) == english;
    EXPECT_EQ(kept, 200);
    std::printf("200 extra modules: %d kept; %d installed files checked, %d intact\n", kept, c.checked,
                c.intact());
}

// ---- Lines of a megabyte -------------------------------------------------------------------------------

constexpr size_t kMegabyte = 1024 * 1024;

// english.lng with a higher version, so that the setup asks before it replaces it, and is told No.
std::string NewerEnglish(const std::string& text) {
    const std::string header = "\r\n[LangVer]\r\n";
    const size_t at = text.find(header);
    EXPECT_NE(at, std::string::npos);
    const size_t from = at + header.size();
    return text.substr(0, from) + "9999" + text.substr(text.find("\r\n", from));
}

struct LineCase {
    const char* name;
    const char* file;  // in the language folder
    std::function<std::string()> content;
    size_t lineLength;  // of its long line
    bool asks;          // the setup asks before it replaces the installed module (answered No)
    std::function<void(const Wizard&)> onWizard;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class MegabyteLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(MegabyteLine, IsReadAndTheInstallationCompletes) {
    const LineCase& c = GetParam();
    const std::string dir = DefaultInstallDir();
    RemoveTree(dir);
    ASSERT_TRUE(MakeFolders(dir + "language"));
    const std::string content = c.content();
    ASSERT_GE(content.size(), c.lineLength);
    ASSERT_TRUE(WriteFile(dir + "language\\" + c.file, content));

    InstallOptions options;
    options.onWizard = c.onWizard;
    RunRecord r = RunSetup(options);
    EXPECT_TRUE(r.wizardShown);
    EXPECT_TRUE(r.completed) << Describe(r);
    EXPECT_EQ(r.boxes.size(), c.asks ? 2u : 1u) << Describe(r);
    EXPECT_TRUE(ReadFile(dir + "language\\" + c.file) == content) << "the module was not kept";
    std::printf("%s: %zu bytes, %zu boxes, completed %s\n", c.name, content.size(), r.boxes.size(),
                r.completed ? "yes" : "no");
}

std::string LongLine(const std::string& unit, size_t length = kMegabyte) {
    std::string line;
    while (line.size() < length) line += unit;
    return line;
}

// The licence goes into a word-wrapping edit control, which under Wine re-wraps one line in time that grows
// with the square of its length (a megabyte takes about ten minutes): this line is 64 KB, a little more than
// the bound of a module's text, at which the licence is cut.
constexpr size_t kLicenceLineLength = 64 * 1024;
const std::string kLicenceLine = LongLine("This licence line goes on. ", kLicenceLineLength);

INSTANTIATE_TEST_SUITE_P(
    Lines, MegabyteLine,
    ::testing::Values(LineCase{"FreeTextLineInTheSelectedModule", "english.lng",
                               [] {
                                   return LongLine("Notes for translators. ") + "\r\n" +
                                          NewerEnglish(StagedFile("english.lng"));
                               },
                               kMegabyte, true, nullptr},
                      LineCase{"LicenceValueLineInTheSelectedModule", "english.lng",
                               [] {
                                   const std::string english = NewerEnglish(StagedFile("english.lng"));
                                   const std::string header = "\r\n[LicenceText]\r\n";
                                   const size_t at = english.find(header);
                                   EXPECT_NE(at, std::string::npos);
                                   const size_t from = at + header.size();
                                   return english.substr(0, from) + kLicenceLine +
                                          english.substr(english.find("\r\n", from));
                               },
                               kLicenceLineLength, true,
                               [](const Wizard& w) {
                                   for (HWND edit : pilot::Children(w.form, "Edit")) {
                                       if (!(::GetWindowLongA(edit, GWL_STYLE) & ES_MULTILINE)) continue;
                                       const std::string text = pilot::WindowText(edit);
                                       std::printf("licence memo: %zu characters\n", text.size());
                                       EXPECT_EQ(text, kLicenceLine.substr(0, lang::kModuleTextLimit));
                                   }
                               }},
                      LineCase{"KeyLineInAnExtraModule", "zkey.lng",
                               [] {
                                   return "[" + LongLine("Key") + "]\r\nvalue\r\n\r\n" +
                                          StagedFile("english.lng");
                               },
                               kMegabyte, false, nullptr},
                      LineCase{"UnendedLineInAnExtraModule", "zline.lng", [] { return LongLine("x"); },
                               kMegabyte, false, nullptr}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// ---- An insertion repeated past the bound of a text ------------------------------------------------------

// A module within the size a module can be, planted in the language folder to serve the user's locale: its
// completion text repeats its insertion (the product's name, version and description) 400,000 times, and its
// description is a megabyte. The installation completes and every box is words, none names a C++ type: the
// completion box shows the insertion cut at the bound of a text.
TEST(Limits, AnInsertionRepeatedPastTheBoundOfATextIsCutAndTheInstallationCompletes) {
    const std::string dir = DefaultInstallDir();
    RemoveTree(dir);
    ASSERT_TRUE(MakeFolders(dir + "language"));
    const std::string description = "Forest" + std::string(kMegabyte, 's');
    std::string module =
        "Planted\r\n[LangVer]\r\n2702\r\n\r\n[LangCode]\r\n1033\r\n\r\n[LangCharSet]\r\n255\r\n\r\n"
        "[ProgName]\r\nQuon\r\n\r\n[ProgDescr0]\r\n" +
        description + "\r\n\r\n[InstallDone]\r\n";
    for (int i = 0; i < 400000; ++i) module += "%1";
    module += "\r\n";
    ASSERT_TRUE(WriteFile(dir + "language\\zbig.lng", module));

    RunRecord r = RunSetup(InstallOptions{});
    EXPECT_TRUE(r.wizardShown);
    EXPECT_TRUE(r.exited);
    std::string shown;
    for (const std::string& box : r.boxes) {
        EXPECT_EQ(box.find("std::"), std::string::npos) << box.substr(0, 200);
        shown +=
            "[" + box.substr(0, 60) + (box.size() > 60 ? "... " + std::to_string(box.size()) : "") + "] ";
    }
    EXPECT_TRUE(r.completed) << shown;
    ASSERT_EQ(r.boxes.size(), 1u) << shown;
    const std::string inserted = std::string("Quon ") + kProgVersion + "\r\n" + description;
    EXPECT_EQ(r.boxes[0], inserted.substr(0, lang::kModuleTextLimit)) << shown;
    std::printf("repeated insertion: %s\n", shown.c_str());
    EXPECT_TRUE(::DeleteFileA((dir + "language\\zbig.lng").c_str()));
}

}  // namespace
}  // namespace quon::e2e
