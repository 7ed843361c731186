// The rules that name a Windows version and edition from the facts it reports.
#pragma once
#include <cstdint>
#include <string>

#include "osinfo/os_facts.h"

namespace quon::osinfo {

// The text of a GetProductInfo product type code ("Unknown 0x65" for one not in the table).
std::string ProductTypeText(std::uint32_t code);

// Name and service pack of the system; both are emptied first. False when it cannot be identified.
bool NameWindows(const OsFacts& facts, std::string& name, std::string& servicePack);

// "unknown" for a system not identified, else the name followed by the service pack when that is not blank.
std::string FormatOsDescription(bool identified, const std::string& name, const std::string& servicePack);

// Whether the setup installs the server-only program: the description names a server, or the version record
// says the system is a server or a domain controller (many server editions' names lack the word).
bool IsServerSystem(const OsFacts& facts);

}  // namespace quon::osinfo
