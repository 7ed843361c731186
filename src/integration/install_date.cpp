#include "integration/install_date.h"

#include <charconv>

namespace quon::integration {
namespace {

// Decimal with leading zeros up to width digits (no printf: it would pull the whole formatter into the exe).
void AppendPadded(std::string& out, int value, int width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (int n = static_cast<int>(end - digits); n < width; ++n) out += '0';
    out.append(digits, end);
}

}  // namespace

std::string FormatInstallDate(int year, int month, int day) {
    std::string text;
    AppendPadded(text, year, 4);
    AppendPadded(text, month, 2);
    AppendPadded(text, day, 2);
    return text;
}

}  // namespace quon::integration
