// The files that the setup carries, as the build lists them from product/payload.list: the resource that
// carries each one and the file it becomes.
#pragma once

namespace quon::test {

enum ShippedKind { kProgramFile = 0, kServerFile = 1, kModuleFile = 2 };

struct ShippedFile {
    const char* type;      // the resource type, such as "3BS"
    const char* resource;  // the resource name, such as "QNAC"
    const char* name;      // the file name, such as "qnac.3bs"
    int kind;              // a ShippedKind
};

inline constexpr ShippedFile kShippedFiles[] = {
#include "shipped/files.inc"
};

}  // namespace quon::test
