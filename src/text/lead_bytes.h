// Text in the ANSI code page may be in a double-byte one (Shift-JIS, GB2312) whose second bytes can look like
// ASCII ("\" is 0x5C): a byte counts as a character of its own only where no lead byte comes before it.
#pragma once

namespace quon::text {

// Tells which bytes begin a two-byte character; by default none do. The program entry installs the
// system code page's own at start.
using LeadBytePredicate = bool (*)(unsigned char);
void SetLeadBytePredicate(LeadBytePredicate isLeadByte);

bool IsLeadByte(unsigned char c);

}  // namespace quon::text
