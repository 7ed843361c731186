#include "integration/install_date.h"

#include <cstdio>

namespace quon::integration {

std::string FormatInstallDate(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

}  // namespace quon::integration
