/*
 * Checks how facts gathered about a Windows system become its name, its service pack text and the
 * one-line description, without asking the running system anything. System builds an OsFacts
 * record through chained calls, Describe passes it through NameWindows and FormatOsDescription,
 * and the tables compare the complete line. Further tests cover the product code texts, the
 * decision whether a system is a server, and the predicates that tell which facts need to be
 * queried. Those predicates have to agree with the naming rules, or a name would be built from a
 * fact that nobody fetched.
 */
#include "osinfo/os_naming.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace quon::osinfo {
namespace {

// Builds the facts of one system: an NT system with the extended record unless told otherwise.
struct System {
    // Facts that a builder does not set keep the defaults of OsFacts, and several expected texts
    // depend on them.
    OsFacts f;

    // Sets the least that an NT system needs to be named; edition, architecture and service pack
    // are added by the chained calls.
    static System Nt(std::uint32_t major, std::uint32_t minor, std::uint8_t productType) {
        System s;
        s.f.versionKnown = true;
        s.f.extended = true;
        s.f.platform = kPlatformWindowsNt;
        s.f.major = major;
        s.f.minor = minor;
        s.f.productType = productType;
        return s;
    }
    // No extended record: only the registry's ProductOptions tells the edition.
    static System OldNt(std::uint32_t major, std::uint32_t minor) {
        // Product type 0 is none of the three known types, so an edition in the result cannot have
        // come from it.
        System s = Nt(major, minor, 0);
        s.f.extended = false;
        return s;
    }
    static System Win9x(std::uint32_t major, std::uint32_t minor, std::uint32_t build, std::string sp = "") {
        System s;
        s.f.versionKnown = true;
        s.f.platform = kPlatformWindows9x;
        s.f.major = major;
        s.f.minor = minor;
        s.f.buildNumber = build;
        s.f.servicePackText = std::move(sp);
        return s;
    }
    // Each of these calls assigns one fact and returns the same object, so they chain in any
    // order, even on a temporary. The reference is good until the end of the full expression; a
    // table row copies the object in time, but a reference kept beyond that would dangle.
    System& arch(std::uint16_t a) { return f.architecture = a, *this; }
    // Replaces the whole mask, so a system with several suite bits needs them combined in one
    // call, as in 0x0082.
    System& suite(std::uint16_t m) { return f.suiteMask = m, *this; }
    System& sp(std::string text) { return f.servicePackText = std::move(text), *this; }
    System& code(std::uint32_t c) { return f.productCode = c, *this; }
    System& r2() { return f.serverR2 = true, *this; }
    System& starter() { return f.starter = true, *this; }
    System& mediaCenter() { return f.mediaCenter = true, *this; }
    System& tablet() { return f.tabletPc = true, *this; }
    System& productOptions(std::string type) { return f.productOptionsType = std::move(type), *this; }
    System& hotfix() { return f.hotfixQ246009 = true, *this; }
};

std::string Describe(const OsFacts& facts) {
    // Filled beforehand so that an output which NameWindows fails to write turns up in the
    // description as "stale".
    std::string name = "stale", servicePack = "stale";
    const bool identified = NameWindows(facts, name, servicePack);
    return FormatOsDescription(identified, name, servicePack);
}

// The system is held by value because the rows are built from temporaries.
struct DescriptionCase {
    const char* what;
    System system;
    const char* description;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.what; }

class Description : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, NamesTheSystem) { EXPECT_EQ(Describe(GetParam().system.f), GetParam().description); }

// The product types as Windows numbers them: workstation, domain controller and server.
constexpr std::uint8_t Ws = 1, Dc = 2, Srv = 3;

// The worked examples of the description: the name, one blank and the service pack when there is one.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Description,
    ::testing::Values(
        DescriptionCase{"xpProfessional", System::Nt(5, 1, Ws).sp("Service Pack 3"),
                        "Microsoft Windows XP Professional Service Pack 3"},
        DescriptionCase{"xpHome", System::Nt(5, 1, Ws).suite(0x0200).sp("Service Pack 3"),
                        "Microsoft Windows XP Home Service Pack 3"},
        DescriptionCase{"storage", System::Nt(5, 2, Srv).suite(0x2000),
                        "Microsoft Windows Storage Server 2003Standard"},
        DescriptionCase{"server2008", System::Nt(6, 0, Srv).code(7).arch(0).sp("Service Pack 2"),
                        "Microsoft Windows Server 2008 Standard Server 32-bit Service Pack 2"},
        DescriptionCase{"w7", System::Nt(6, 1, Ws).code(1).arch(9), "Microsoft Windows 7 Ultimate 64-bit"},
        // A server edition whose text lacks the word: the driver takes it for no server.
        DescriptionCase{"w7server", System::Nt(6, 1, Srv).code(8).arch(9),
                        "Microsoft Windows 7 Datacenter 64-bit"},
        // Later releases report 6.2: no version word.
        DescriptionCase{"v62", System::Nt(6, 2, Ws).code(48).arch(9),
                        "Microsoft Windows Professional 64-bit"},
        // A code the table lacks, and an architecture the edition rules do not know.
        DescriptionCase{"code101", System::Nt(6, 1, Ws).code(101), "Microsoft Windows 7 Unknown 0x65 32-bit"},
        DescriptionCase{"arch5", System::Nt(5, 2, Srv).arch(5),
                        "Microsoft Windows Server 2003 Unknown on Architecture 0x5"},
        // The service pack 6 that the Q246009 hotfix makes 6a, and the second edition of 98.
        DescriptionCase{"sp6a", System::Nt(4, 0, Ws).sp("Service Pack 6").hotfix(),
                        "Microsoft Windows NT Workstation Service Pack 6a"},
        DescriptionCase{"w98se2222", System::Win9x(4, 10, 2222), "Microsoft Windows 98 SE"},
        DescriptionCase{"w98seA", System::Win9x(4, 10, 1998, " A "), "Microsoft Windows 98 SE  A "}),
    [](const auto& info) { return std::string(info.param.what); });

// The same version can give two names. Version 6.0 is Vista for a workstation and Server 2008 for
// a domain controller, and 5.2 on a workstation is XP Professional x64 with architecture 9 but
// Server 2003 Professional without it. From 6.2 on, version 6 has no version word, and major
// version 10 is not named at all: its product code 48 is ignored and the product type supplies the
// last word. Suite 0x2000 alone means Storage Server, so 0x2002 falls through to its 0x0002 bit
// and reads Enterprise.
INSTANTIATE_TEST_SUITE_P(
    NtVersions, Description,
    ::testing::Values(
        DescriptionCase{"nt4", System::Nt(4, 0, Ws), "Microsoft Windows NT Workstation"},
        DescriptionCase{"nt351", System::Nt(3, 51, Ws), "Microsoft Windows NT Unknown Workstation"},
        DescriptionCase{"w2000", System::Nt(5, 0, Ws).sp("Service Pack 4"),
                        "Microsoft Windows 2000 Professional Service Pack 4"},
        DescriptionCase{"r2", System::Nt(5, 2, Srv).r2().suite(0x2000),
                        "Microsoft Windows Server 2003 R2 Standard"},
        DescriptionCase{"storageNotExact", System::Nt(5, 2, Srv).suite(0x2002),
                        "Microsoft Windows Server 2003 Enterprise"},
        DescriptionCase{"xp64", System::Nt(5, 2, Ws).arch(9).sp("Service Pack 2"),
                        "Microsoft Windows XP Professional x64 Service Pack 2"},
        DescriptionCase{"ws2003x86", System::Nt(5, 2, Ws), "Microsoft Windows Server 2003 Professional"},
        DescriptionCase{"v53", System::Nt(5, 3, Srv), "Microsoft Windows Unknown version Unknown Server"},
        DescriptionCase{"vista", System::Nt(6, 0, Ws).code(6), "Microsoft Windows Vista Business 32-bit"},
        DescriptionCase{"dc2008", System::Nt(6, 0, Dc).code(8).arch(9),
                        "Microsoft Windows Server 2008 Datacenter 64-bit"},
        DescriptionCase{"v63", System::Nt(6, 3, Srv).code(7), "Microsoft Windows Standard Server 32-bit"},
        DescriptionCase{"noProductInfo", System::Nt(6, 1, Ws).arch(6), "Microsoft Windows 7 Unknown"},
        DescriptionCase{"otherArch", System::Nt(6, 1, Ws).code(48).arch(5),
                        "Microsoft Windows 7 Professional"},
        DescriptionCase{"v10ws", System::Nt(10, 0, Ws).code(48), "Unknown Unknown Workstation"},
        DescriptionCase{"v10dc", System::Nt(10, 0, Dc), "Unknown Unknown Domain controller"}),
    [](const auto& info) { return std::string(info.param.what); });

// The order of the checks decides when several facts hold. 0x0240 combines the bits for Home and
// Embedded, and Home wins; 0x0082 combines those for Datacenter and Enterprise, and Datacenter
// wins; 0x4082 adds the Compute Cluster bit, which comes before both. The Web edition is compared
// with the whole mask, not with a bit: 0x0400 is Web, but 0x0410 is Standard. R2, the architecture
// and the service pack do not take part in this choice of suite.
INSTANTIATE_TEST_SUITE_P(
    Editions, Description,
    ::testing::Values(
        // Workstations of version 5: the metrics come first, then the suite bits.
        DescriptionCase{"starter", System::Nt(5, 1, Ws).starter().mediaCenter(),
                        "Microsoft Windows XP Starter"},
        DescriptionCase{"mediaCenter", System::Nt(5, 1, Ws).mediaCenter().tablet(),
                        "Microsoft Windows XP Media Center"},
        DescriptionCase{"tablet", System::Nt(5, 1, Ws).tablet().suite(0x0200),
                        "Microsoft Windows XP Tablet PC"},
        DescriptionCase{"homeBeforeEmbedded", System::Nt(5, 1, Ws).suite(0x0240),
                        "Microsoft Windows XP Home"},
        DescriptionCase{"embedded", System::Nt(5, 1, Ws).suite(0x0040), "Microsoft Windows XP Embedded"},
        DescriptionCase{"nt4Enterprise", System::Nt(4, 0, Srv).suite(0x0002),
                        "Microsoft Windows NT Server 4.0 Enterprise"},
        DescriptionCase{"nt4Dc", System::Nt(4, 0, Dc), "Microsoft Windows NT Server 4.0"},
        DescriptionCase{"w2000Datacenter", System::Nt(5, 0, Srv).suite(0x0082),
                        "Microsoft Windows 2000 Datacenter Server"},
        DescriptionCase{"w2000Advanced", System::Nt(5, 0, Dc).suite(0x0002),
                        "Microsoft Windows 2000 Advanced Server"},
        DescriptionCase{"w2000Server", System::Nt(5, 0, Srv), "Microsoft Windows 2000 Server"},
        DescriptionCase{"cluster", System::Nt(5, 2, Srv).suite(0x4082),
                        "Microsoft Windows Server 2003 Compute Cluster"},
        DescriptionCase{"datacenter", System::Nt(5, 2, Srv).suite(0x0082),
                        "Microsoft Windows Server 2003 Datacenter"},
        DescriptionCase{"web", System::Nt(5, 2, Srv).suite(0x0400), "Microsoft Windows Server 2003 Web"},
        DescriptionCase{"webNotExact", System::Nt(5, 2, Srv).suite(0x0410),
                        "Microsoft Windows Server 2003 Standard"},
        DescriptionCase{"itaniumDatacenter", System::Nt(5, 2, Srv).arch(6).suite(0x0082),
                        "Microsoft Windows Server 2003 Datacenter for Itanium-based Systems"},
        DescriptionCase{"itaniumEnterprise", System::Nt(5, 2, Srv).arch(6).suite(0x0002),
                        "Microsoft Windows Server 2003 Enterprise for Itanium-based Systems"},
        DescriptionCase{"itanium", System::Nt(5, 2, Srv).arch(6),
                        "Microsoft Windows Server 2003 Standard Itanium-based"},
        DescriptionCase{"x64Datacenter", System::Nt(5, 2, Srv).arch(9).suite(0x0082),
                        "Microsoft Windows Server 2003 Datacenter x64"},
        DescriptionCase{"x64Enterprise", System::Nt(5, 2, Dc).arch(9).suite(0x0002),
                        "Microsoft Windows Server 2003 Enterprise x64"},
        DescriptionCase{"x64", System::Nt(5, 2, Srv).arch(9), "Microsoft Windows Server 2003 Standard x64"},
        DescriptionCase{"arch12", System::Nt(5, 2, Srv).arch(12),
                        "Microsoft Windows Server 2003 Unknown on Architecture 0xc"},
        DescriptionCase{"xpServer", System::Nt(5, 1, Srv), "Microsoft Windows XP Unknown Server"},
        DescriptionCase{"xpDc", System::Nt(5, 1, Dc), "Microsoft Windows XP Unknown Domain controller"},
        DescriptionCase{"noProductType", System::Nt(5, 1, 0), "Microsoft Windows XP Unknown"},
        DescriptionCase{"productType4", System::Nt(4, 0, 4), "Microsoft Windows NT Unknown"}),
    [](const auto& info) { return std::string(info.param.what); });

// The registry's text takes the place of the product type. It is compared without regard to case
// but otherwise exactly: "WinNt" is a workstation, while "WINNT " with its trailing blank is
// Unknown. In the last row the version word is Server 2008, not Vista, because product type 0 is
// not a workstation.
INSTANTIATE_TEST_SUITE_P(
    WithoutExtendedRecord, Description,
    ::testing::Values(
        DescriptionCase{"winnt", System::OldNt(4, 0).productOptions("WinNt"),
                        "Microsoft Windows NT Workstation"},
        DescriptionCase{"lanmannt", System::OldNt(4, 0).productOptions("LanmanNT"),
                        "Microsoft Windows NT Server"},
        DescriptionCase{"servernt", System::OldNt(4, 0).productOptions("servernt"),
                        "Microsoft Windows NT Advanced Server"},
        DescriptionCase{"other", System::OldNt(4, 0).productOptions("WINNT "),
                        "Microsoft Windows NT Unknown"},
        // No key, or no readable text value: nothing is appended, the version word keeps its blank.
        DescriptionCase{"noValue", System::OldNt(4, 0).sp("Service Pack 3"),
                        "Microsoft Windows NT  Service Pack 3"},
        // Version 6 without the record does not ask GetProductInfo.
        DescriptionCase{"v6", System::OldNt(6, 0).code(1).productOptions("LanmanNT"),
                        "Microsoft Windows Server 2008 Server"}),
    [](const auto& info) { return std::string(info.param.what); });

// The 6a needs all of its conditions at once: version 4, the hotfix and the text "Service Pack 6"
// in exactly this case. A text of nothing but white space counts as no service pack, and no
// separating blank is added. Any other text is kept as it is, so " Service Pack 1 " follows the
// separator with its own blank and two blanks appear.
INSTANTIATE_TEST_SUITE_P(
    ServicePacks, Description,
    ::testing::Values(
        DescriptionCase{"sp6NoHotfix", System::Nt(4, 0, Ws).sp("Service Pack 6"),
                        "Microsoft Windows NT Workstation Service Pack 6"},
        DescriptionCase{"sp6aOldRecord",
                        System::OldNt(4, 0).productOptions("WINNT").sp("Service Pack 6").hotfix(),
                        "Microsoft Windows NT Workstation Service Pack 6a"},
        DescriptionCase{"sp6Lowercase", System::Nt(4, 0, Ws).sp("service pack 6").hotfix(),
                        "Microsoft Windows NT Workstation service pack 6"},
        DescriptionCase{"sp5", System::Nt(4, 0, Ws).sp("Service Pack 5").hotfix(),
                        "Microsoft Windows NT Workstation Service Pack 5"},
        DescriptionCase{"sp6OnV5", System::Nt(5, 0, Ws).sp("Service Pack 6").hotfix(),
                        "Microsoft Windows 2000 Professional Service Pack 6"},
        DescriptionCase{"blank", System::Nt(6, 1, Ws).code(1).arch(9).sp(" \t\r\n"),
                        "Microsoft Windows 7 Ultimate 64-bit"},
        DescriptionCase{"untrimmed", System::Nt(6, 1, Ws).code(1).arch(9).sp(" Service Pack 1 "),
                        "Microsoft Windows 7 Ultimate 64-bit  Service Pack 1 "}),
    [](const auto& info) { return std::string(info.param.what); });

// The name depends on the build number and on the letter after the blank in the service pack text.
// Build 950 is plain 95, with " A " it is OSR 1, and the lower-case " a" does not count. Build
// 1214 is OSR 2.5 with a C but 2.1 with a B. The build is taken from the low 16 bits: 0x04000457
// has the low word 0x0457, which is 1111, hence OSR 2.0. For 98, build 1998 becomes SE with A or B
// but not with C.
INSTANTIATE_TEST_SUITE_P(
    Windows9x, Description,
    ::testing::Values(
        DescriptionCase{"w95", System::Win9x(4, 0, 950), "Microsoft Windows 95"},
        DescriptionCase{"osr1A", System::Win9x(4, 0, 950, " A "), "Microsoft Windows 95 OSR 1  A "},
        DescriptionCase{"osr1W", System::Win9x(4, 0, 1080, " W"), "Microsoft Windows 95 OSR 1  W"},
        DescriptionCase{"osr1Lowercase", System::Win9x(4, 0, 950, " a"), "Microsoft Windows 95  a"},
        DescriptionCase{"osr20", System::Win9x(4, 0, 1111, " B"), "Microsoft Windows 95 OSR 2.0  B"},
        DescriptionCase{"osr20HighWord", System::Win9x(4, 0, 0x04000457), "Microsoft Windows 95 OSR 2.0"},
        DescriptionCase{"osr21", System::Win9x(4, 3, 1212), "Microsoft Windows 95 OSR 2.1"},
        DescriptionCase{"osr21b", System::Win9x(4, 0, 1213), "Microsoft Windows 95 OSR 2.1"},
        DescriptionCase{"osr25", System::Win9x(4, 0, 1214, " C "), "Microsoft Windows 95 OSR 2.5  C "},
        DescriptionCase{"osr1214B", System::Win9x(4, 0, 1214, " B "), "Microsoft Windows 95 OSR 2.1  B "},
        DescriptionCase{"osr2x", System::Win9x(4, 0, 1081), "Microsoft Windows 95 OSR 2.x"},
        DescriptionCase{"w98", System::Win9x(4, 10, 1998), "Microsoft Windows 98"},
        DescriptionCase{"w98seB", System::Win9x(4, 10, 1998, " B"), "Microsoft Windows 98 SE  B"},
        DescriptionCase{"w98C", System::Win9x(4, 10, 1998, " C"), "Microsoft Windows 98  C"},
        DescriptionCase{"me", System::Win9x(4, 90, 3000), "Microsoft Windows Millennium"},
        DescriptionCase{"minor20", System::Win9x(4, 20, 1), "Microsoft Windows Unknown 9x"},
        DescriptionCase{"major5", System::Win9x(5, 0, 1), "Microsoft Windows Unknown 9x"}),
    [](const auto& info) { return std::string(info.param.what); });

// The description cannot show where the name ends and the service pack begins, so the two outputs
// are compared one by one here.
TEST(WindowsName, NameAndServicePackAreSeparateOutputs) {
    std::string name, servicePack;
    ASSERT_TRUE(NameWindows(System::Nt(5, 1, Ws).suite(0x0200).sp("Service Pack 3").f, name, servicePack));
    EXPECT_EQ(name, "Microsoft Windows XP Home");
    EXPECT_EQ(servicePack, "Service Pack 3");
    // Reuses the filled strings from the first call, so both must be replaced, not appended to.
    // The blanks around the letter stay in the service pack output although the name rule looks
    // past them.
    ASSERT_TRUE(NameWindows(System::Win9x(4, 10, 2222, " A ").f, name, servicePack));
    EXPECT_EQ(name, "Microsoft Windows 98 SE");
    EXPECT_EQ(servicePack, " A ");
}

TEST(WindowsName, UnidentifiedSystemsEmptyBothOutputs) {
    // Three ways to be unidentified: the version query failed, or the platform number lies just
    // below or just above the two known ones. The rest of each record is valid, so that single
    // fact must be what causes the refusal.
    System failedQueries = System::Nt(6, 1, Ws);
    failedQueries.f.versionKnown = false;
    System platform0 = System::Nt(6, 1, Ws);
    platform0.f.platform = 0;
    System platform3 = System::Win9x(4, 10, 2222);
    platform3.f.platform = 3;
    for (const System& s : {failedQueries, platform0, platform3}) {
        // On failure the outputs have to be cleared, not left alone: a caller that ignores the
        // return value must not see the name of an earlier system.
        std::string name = "stale", servicePack = "stale";
        EXPECT_FALSE(NameWindows(s.f, name, servicePack));
        EXPECT_EQ(name, "");
        EXPECT_EQ(servicePack, "");
        EXPECT_EQ(Describe(s.f), "unknown");
    }
}

// Uses 6.1 because its version word is "7". Under 6.0 a server is called "Windows Server 2008",
// and the word would be found whatever the edition.
TEST(WindowsName, ServerCodesWhoseTextLacksTheWordAreNoServer) {
    for (const std::uint32_t code : {8u, 10u, 12u, 14u, 15u, 17u, 18u, 19u, 24u, 29u}) {
        const std::string description = Describe(System::Nt(6, 1, Srv).code(code).arch(9).f);
        EXPECT_EQ(description.find("Server"), std::string::npos) << code << ": " << description;
    }
    // The counterpart: code 7 reads "Standard Server", which shows that the search can succeed and
    // that the loop above does not pass merely because the word never appears.
    EXPECT_NE(Describe(System::Nt(6, 1, Srv).code(7).f).find("Server"), std::string::npos);
}

// A few codes of the table: its first and last runs, a text that two codes share, the one that names a
// server, and the licence's own code far from the rest.
TEST(ProductTypeText, RepresentativeCodesOfTheTable) {
    // 0x20 is 32, the last code of the first run; 0x30 is 48, inside the second; 0x47 is 71, the
    // last of the third.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {1, "Ultimate"},
        {4, "Enterprise"},
        {7, "Standard Server"},
        {10, "Enterprise"},
        {24, "for Small Business"},
        {0x20, "Essential Business Server Messaging Server"},
        {0x30, "Professional"},
        {0x47, "Ultimate E"},
        {0xABCDABCD, "UNLICENSED"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(ProductTypeText(code), text) << code;
}

// The table's codes are the runs 1 to 32, 47 to 49 and 66 to 71 and 0xABCDABCD; every other code, around the
// runs and far beyond them, reads "Unknown 0x" and the code in lower-case hexadecimal without leading zeros.
TEST(ProductTypeText, CodesOutsideTheTableAreUnknownWithTheirHexadecimal) {
    // Restates the table's ranges independently of the code under test. A code added to the table
    // has to be added here as well, or its text is compared with the "Unknown" form and fails.
    const auto named = [](std::uint32_t code) {
        return (code >= 1 && code <= 32) || (code >= 47 && code <= 49) || (code >= 66 && code <= 71) ||
               code == 0xABCDABCD;
    };
    std::vector<std::uint32_t> codes;
    // Covers 0 to 4096 without gaps, so both edges of all three runs are included.
    for (std::uint32_t code = 0; code <= 0x1000; ++code) codes.push_back(code);
    // Takes the single far code together with its two neighbours, and values at the edges of the
    // signed and unsigned 32-bit ranges, where a signed conversion would change the text.
    for (const std::uint32_t code :
         {0x10000u, 0xABCDABCCu, 0xABCDABCDu, 0xABCDABCEu, 0x7FFFFFFFu, 0xFFFFFFFFu})
        codes.push_back(code);
    for (const std::uint32_t code : codes) {
        // The longest text is "Unknown 0x" with eight digits, 18 characters and the terminating
        // NUL, so 32 bytes suffice.
        char unknown[32];
        std::snprintf(unknown, sizeof unknown, "Unknown 0x%x", static_cast<unsigned>(code));
        const std::string text = ProductTypeText(code);
        if (named(code)) {
            EXPECT_FALSE(text.empty()) << code;
            // Tests the beginning only: a named code must not fall into the default form, but its
            // exact wording is left to the test above.
            EXPECT_NE(text.rfind("Unknown", 0), 0u) << code << ": " << text;
        } else {
            EXPECT_EQ(text, unknown) << code;
        }
    }
    // The examples of the rule, as written out.
    EXPECT_EQ(ProductTypeText(0), "Unknown 0x0");
    // 33 follows the end of the first run and 46 precedes the start of the second, so an error of
    // one in either bound shows here.
    EXPECT_EQ(ProductTypeText(33), "Unknown 0x21");
    EXPECT_EQ(ProductTypeText(46), "Unknown 0x2e");
    EXPECT_EQ(ProductTypeText(101), "Unknown 0x65");
    EXPECT_EQ(ProductTypeText(0xFFFFFFFF), "Unknown 0xffffffff");
}

// The server-only program goes onto a server or a domain controller whatever its edition's name, and onto a
// workstation only when its description names a server.
TEST(ServerSystem, ByTheRecordsProductTypeOrTheWordInTheDescription) {
    struct Case {
        std::uint8_t productType;
        std::uint32_t code;
        bool server;
    };
    // Both routes to a yes appear. Server with code 0 has no edition name at all and is still a
    // server by its product type, as is a domain controller with code 8, whose edition reads
    // Datacenter. A workstation with code 8 is no server, but with code 7 it is, since the text
    // "Standard Server" contains the word.
    const Case cases[] = {
        {Ws, 1, false},  {Ws, 48, false}, {Ws, 8, false},  {Ws, 7, true},  // "Standard Server" names it
        {Dc, 8, true},   {Dc, 7, true},   {Dc, 18, true},  {Srv, 7, true},  {Srv, 8, true},
        {Srv, 10, true}, {Srv, 12, true}, {Srv, 14, true}, {Srv, 15, true}, {Srv, 17, true},
        {Srv, 18, true}, {Srv, 19, true}, {Srv, 24, true}, {Srv, 29, true}, {Srv, 0, true},
    };
    // The minor versions change the version word, and under 6.0 a server's name already contains
    // "Server". Running all three shows that the answer for a server does not hang on that word.
    for (const Case& c : cases)
        for (const std::uint32_t minor : {0u, 1u, 2u})
            EXPECT_EQ(IsServerSystem(System::Nt(6, minor, c.productType).code(c.code).arch(9).f), c.server)
                << "6." << minor << ", product type " << int(c.productType) << ", code " << c.code;
    // Before version 6 the product type decides too; without the extended record only the name can tell.
    EXPECT_TRUE(IsServerSystem(System::Nt(5, 2, Srv).f));
    EXPECT_FALSE(IsServerSystem(System::Nt(5, 1, Ws).f));
    // Product type 0 says nothing here; the registry text leads to "Windows NT Server", and the
    // word in that name decides. With "WINNT" the name ends in Workstation, so the answer is no.
    EXPECT_TRUE(IsServerSystem(System::OldNt(4, 0).productOptions("LANMANNT").f));
    EXPECT_FALSE(IsServerSystem(System::OldNt(4, 0).productOptions("WINNT").f));
    EXPECT_FALSE(IsServerSystem(System::Win9x(4, 10, 2222).f));
}

// Each predicate works on a record that is only partly filled: version, platform and service pack
// must be known before it is asked, and the fact it asks for is fetched afterwards.
TEST(OsFactsNeeded, OnlyTheFactsTheRulesLookAtAreAskedFor) {
    EXPECT_TRUE(NeedsProductCode(System::Nt(6, 2, Ws).f));
    EXPECT_FALSE(NeedsProductCode(System::Nt(5, 1, Ws).f));
    // Without the extended record the product code has no influence on the name, even for version
    // 6, as the v6 row above shows; asking for it would be wasted.
    EXPECT_FALSE(NeedsProductCode(System::OldNt(6, 0).f));
    // The major version is 6 but the platform is not NT, so the platform has to be checked along
    // with the version.
    EXPECT_FALSE(NeedsProductCode(System::Win9x(6, 0, 1).f));

    EXPECT_TRUE(NeedsProductOptions(System::OldNt(4, 0).f));
    // The extended record already carries the product type, which makes the registry's text
    // unnecessary.
    EXPECT_FALSE(NeedsProductOptions(System::Nt(4, 0, Ws).f));
    EXPECT_FALSE(NeedsProductOptions(System::Win9x(4, 10, 2222).f));

    // The hotfix key matters only where it can turn a 6 into a 6a. The following lines break one
    // condition at a time: a text that already reads 6a, version 5, and a 9x system whose major
    // version and text would both match.
    EXPECT_TRUE(NeedsHotfixKey(System::Nt(4, 0, Ws).sp("Service Pack 6").f));
    EXPECT_FALSE(NeedsHotfixKey(System::Nt(4, 0, Ws).sp("Service Pack 6a").f));
    EXPECT_FALSE(NeedsHotfixKey(System::Nt(5, 0, Ws).sp("Service Pack 6").f));
    EXPECT_FALSE(NeedsHotfixKey(System::Win9x(4, 0, 950, "Service Pack 6").f));
}

}  // namespace
}  // namespace quon::osinfo
