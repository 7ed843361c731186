// The rights of a folder as the system reads them back: its DACL's grants, in order. Wine keeps a folder's
// rights as its Unix mode and reads them back as grants to SYSTEM, the owner and, for everyone else,
// Everyone (S-1-1-0).
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quon::test {

struct Grant {
    std::string sid;  // in its string form; "?" for an entry that is no grant
    ACCESS_MASK mask;
    BYTE flags;
};

inline bool operator==(const Grant& a, const Grant& b) {
    return a.sid == b.sid && a.mask == b.mask && a.flags == b.flags;
}
inline void PrintTo(const Grant& g, std::ostream* os) {
    *os << g.sid << " " << std::hex << g.mask << " " << int(g.flags);
}

// SYSTEM and Administrators full control, Users read and execute (0x1200a9), on the folder and all below it.
extern const std::vector<Grant> kProgramFilesRights;

std::vector<Grant> Grants(PSECURITY_DESCRIPTOR descriptor, bool* isProtected);
std::vector<Grant> FolderGrants(const std::string& folder, bool* isProtected);
bool GrantsEveryone(const std::vector<Grant>& grants);

// Whether a folder that the setup made has the product's rights as far as this system shows them: read back
// whole and protected, or, where only the Unix mode is kept (Wine), granting Everyone nothing while a folder
// made without rights of its own grants Everyone reading.
::testing::AssertionResult HasProductRights(const std::string& folder);

}  // namespace quon::test
