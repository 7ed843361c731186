// Names for the rows of a table of cases, so that a failure says which row failed.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quon::test {

// A test name holds only letters, digits and "_": every other character becomes "_", and an empty name
// becomes "Empty".
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        name += plain ? c : '_';
    }
    return name.empty() ? "Empty" : name;
}

// A name for short texts whose punctuation is what tells the rows apart ("+1" and "-1", "2.6 " and " 2.6"):
// every character that is no letter or digit is spelled out.
inline std::string SpelledName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        switch (c) {
            case ' ':
                name += "Blank";
                break;
            case '+':
                name += "Plus";
                break;
            case '-':
                name += "Minus";
                break;
            case '.':
                name += "_";
                break;
            case '$':
                name += "Dollar";
                break;
            case '\r':
                name += "Cr";
                break;
            case '\n':
                name += "Lf";
                break;
            case '\t':
                name += "Tab";
                break;
            default: {
                const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                if (plain) {
                    name += c;
                } else {
                    name += "x";
                    name += "0123456789ABCDEF"[(static_cast<unsigned char>(c) >> 4) & 0xF];
                    name += "0123456789ABCDEF"[static_cast<unsigned char>(c) & 0xF];
                }
            }
        }
    }
    return name.empty() ? "Empty" : name;
}

// A number as four or more upper-case hexadecimal digits, as locale identifiers are written.
inline std::string HexName(unsigned value) {
    std::string digits;
    for (; value || digits.size() < 4; value >>= 4)
        digits.insert(digits.begin(), "0123456789ABCDEF"[value & 0xF]);
    return digits;
}

// The generator of tables whose rows carry their own `name`.
struct NameMember {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

// The generator of tables whose rows print themselves (a PrintTo of their own).
struct PrintedName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(::testing::PrintToString(info.param));
    }
};

}  // namespace quon::test
