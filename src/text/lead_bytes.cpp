/*
 * Keeps one process-wide predicate; while it is null, IsLeadByte answers false for every byte.
 */
#include "text/lead_bytes.h"

namespace quon::text {
namespace {

LeadBytePredicate leadBytePredicate = nullptr;

}  // namespace

void SetLeadBytePredicate(LeadBytePredicate isLeadByte) { leadBytePredicate = isLeadByte; }

bool IsLeadByte(unsigned char c) { return leadBytePredicate && leadBytePredicate(c); }

}  // namespace quon::text
