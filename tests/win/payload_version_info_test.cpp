// The version readers on real files: fixed-offset fields, a module's [LangVer] line, an executable's
// version resource.
#include "payload/version_info.h"

#include "payload_test_support.h"
#include "platform/os/handles.h"

namespace quon::payload::test {
namespace {

using Reader = int (*)(const std::string&);

// One row: the bytes written to a file, the reader run on it and the number it must give. The name
// becomes the end of the test's name, so it must be unique and hold letters, digits or underscores
// only.
struct FieldCase {
    const char* name;
    Reader reader;
    // Built with an explicit length in the rows, since a plain literal would end at its first zero
    // byte, as in BankByteIsUnsigned.
    std::string bytes;
    int version;
};

class FixedFieldTest : public PayloadTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FixedFieldTest, ReadsTheFieldOrZero) {
    const auto& c = GetParam();
    const std::string file = Path("field.bin");
    ASSERT_TRUE(WriteFileBytes(file, c.bytes));
    EXPECT_EQ(c.reader(file), c.version);
    // The reader has closed the file: it can be opened without sharing at once.
    platform::unique_file again(
        ::CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(again);
    // A file too short for its field gives 0 quietly; no row may bring up a message box.
    EXPECT_TRUE(ui_.boxes.empty());
}

// The bank's version is the single byte at offset 6: 0x0C gives 12, and a file of six bytes has no
// such byte, so 0. The pak's is two bytes from offset 6, low byte first: 0x34 + 0x12 * 256 = 4660.
// The cok's is the same pair from offset 5. The 0xFF rows would turn negative if a byte or the
// pair were read as signed, and the "xyz" row shows that the offset counts from the start, not
// from the end.
INSTANTIATE_TEST_SUITE_P(
    Readers, FixedFieldTest,
    ::testing::Values(
        FieldCase{"BankOfSixBytes", GetSoundBankVersion, std::string("qnac\x51\x01", 6), 0},
        FieldCase{"BankOfSevenBytes", GetSoundBankVersion, std::string("qnac\x51\x01\x0C", 7), 12},
        FieldCase{"BankByteIsUnsigned", GetSoundBankVersion, std::string("qnac\x51\x01\xFF\x00", 8), 255},
        FieldCase{"PakLittleEndian", GetPakVersion, std::string("abcdef\x34\x12", 8), 4660},
        FieldCase{"PakUnsigned", GetPakVersion, std::string("abcdef\xFF\xFFxyz", 11), 65535},
        FieldCase{"PakOneByteShort", GetPakVersion, std::string("abcdef\x34", 7), 0},
        FieldCase{"CokLittleEndian", GetCokVersion, std::string("abcde\x34\x12", 7), 4660},
        FieldCase{"CokOneByteShort", GetCokVersion, std::string("abcde\x34", 6), 0},
        FieldCase{"EmptyFile", GetSoundBankVersion, std::string(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayloadTest, FixedFieldReadersGiveZeroForNoFileAFolderAndALockedFile) {
    const std::string locked = Path("locked.3bs");
    // These bytes give each of the three readers a value other than 0 (12, 12 and 0x0C01), so a 0
    // below can only mean that the file was not read.
    ASSERT_TRUE(WriteFileBytes(locked, std::string("qnac\x51\x01\x0C\x00", 8)));
    platform::unique_file holder(
        ::CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // Share mode 0 keeps others out only while this handle lives, so it must be valid before the
    // loop.
    ASSERT_TRUE(holder);
    for (Reader reader : {GetSoundBankVersion, GetPakVersion, GetCokVersion}) {
        EXPECT_EQ(reader(Path("missing.bin")), 0);
        EXPECT_EQ(reader(dir_.path()), 0);
        EXPECT_EQ(reader(locked), 0);
    }
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(PayloadTest, LangFileVersionIsTheLineAfterTheHeader) {
    const std::string file = Path("english.lng");
    ASSERT_TRUE(WriteFileBytes(file, "Title\r\n=====\r\n[LangVer]\r\n2702\r\n\r\n[LangName]\r\nEnglish\r\n"));
    EXPECT_EQ(GetLangFileVersion(file), 2702);
    ASSERT_TRUE(WriteFileBytes(file, "Title\r\n[LangName]\r\nEnglish\r\n17"));
    EXPECT_EQ(GetLangFileVersion(file), 17);  // no header: the last line
    // A missing file counts as version 0 without a message, unlike one that is there but cannot be
    // opened or understood.
    EXPECT_EQ(GetLangFileVersion(Path("missing.lng")), 0);
    EXPECT_TRUE(ui_.boxes.empty());
    platform::unique_file again(
        ::CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(again);
}

struct LangErrorCase {
    const char* name;
    const char* text;
    bool russian;
};

class LangFileVersionErrorTest : public PayloadTest, public ::testing::WithParamInterface<LangErrorCase> {};

TEST_P(LangFileVersionErrorTest, ShowsTheErrorAndGivesZero) {
    const auto& c = GetParam();
    // Set after SetUp, which switches to English; TearDown puts the saved value back.
    state::RussianUi = c.russian;
    const std::string file = Path("broken.lng");
    ASSERT_TRUE(WriteFileBytes(file, c.text));
    EXPECT_EQ(GetLangFileVersion(file), 0);
    // Fatal on a mismatch, because the next line indexes the first box.
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.type, kErrorBox);
    if (c.russian) {
        EXPECT_EQ(box.function, "MessageBoxExW");
        EXPECT_EQ(box.text, std::string("Не удаётся работать с файлом языковой поддержки ") + file);
        EXPECT_EQ(box.language, 0x0019);
    } else {
        EXPECT_EQ(box.function, "MessageBoxW");
        EXPECT_EQ(box.text, "Can't handle the language support file " + file);
        EXPECT_EQ(box.caption, "Quon");
    }
}

// The whole value line must be a number: "2702" with a trailing blank fails, and so does an empty
// line after the header. Without the header the last line is taken, here "English", which is no
// number either.
INSTANTIATE_TEST_SUITE_P(Modules, LangFileVersionErrorTest,
                         ::testing::Values(LangErrorCase{"TrailingBlank", "[LangVer]\r\n2702 \r\n", false},
                                           LangErrorCase{"EmptyValueLine", "[LangVer]\r\n\r\n", false},
                                           LangErrorCase{"LastLineAWord", "[LangName]\r\nEnglish", false},
                                           LangErrorCase{"RussianText", "[LangVer]\r\nx\r\n", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The content is valid, so the message can come only from the failed open; comparing the whole
// list also proves there was exactly one box.
TEST_F(PayloadTest, LangFileVersionOfAFileThatCannotBeOpenedShowsTheError) {
    const std::string file = Path("held.lng");
    ASSERT_TRUE(WriteFileBytes(file, "[LangVer]\r\n2702\r\n"));
    platform::unique_file holder(
        ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);
    EXPECT_EQ(GetLangFileVersion(file), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Can't handle the language support file " + file});
}

TEST_F(PayloadTest, ExeFileVersionComesFromTheFirstTranslation) {
    EXPECT_EQ(GetExeFileVersion(StagedPath("quon.exe")), "2.6.15.6");
    EXPECT_EQ(GetExeFileVersion(StagedPath("uninstall.exe")), "2.6.15.2");
    // English 1252 is the first translation, though the Russian string table comes first in the resource.
    EXPECT_EQ(GetExeFileVersion(WinPath(QUON_PAYLOAD_TWO_TRANSLATIONS)), "1.2.3.4");
    // The installation reads the new version from its temporary copy; Wine's shell judges by content.
    const std::string temp = Path("quon.exe0");
    ASSERT_TRUE(WriteFileBytes(temp, StagedBytes("quon.exe")));
    EXPECT_EQ(GetExeFileVersion(temp), "2.6.15.6");
    platform::unique_file again(
        ::CreateFileA(temp.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(again);
}

// The text file holds a version as plain text under an .exe name: neither the name nor the content
// may pass for a version resource. All three cases stay silent.
TEST_F(PayloadTest, ExeFileVersionIsEmptyWithoutVersionResourceOrExecutable) {
    EXPECT_EQ(GetExeFileVersion(WinPath(QUON_PAYLOAD_SLEEPER)), "");
    const std::string text = Path("notes.exe");
    ASSERT_TRUE(WriteFileBytes(text, "2.6.15.6\r\n"));
    EXPECT_EQ(GetExeFileVersion(text), "");
    EXPECT_EQ(GetExeFileVersion(Path("missing.exe")), "");
    EXPECT_TRUE(ui_.boxes.empty());
}

}  // namespace
}  // namespace quon::payload::test
