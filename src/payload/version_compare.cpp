#include "payload/version_compare.h"

#include <cstdint>

#include "lang/number_text.h"

namespace quon::payload {
namespace {

// One side of the comparison: the text not yet read, and whether its last part has been taken.
struct VersionText {
    std::string_view rest;
    bool ended = false;
};

enum class Part { kRead, kUnreadable };

// Takes the next part: the text before the first dot when the dot stands at the second character or later;
// without a dot the whole rest is the last part, and after it every part is 0. A dot at the first character
// means an empty part, which the number rule refuses.
Part TakePart(VersionText& v, std::int32_t& value) {
    if (v.ended) {
        value = 0;
        return Part::kRead;
    }
    const std::size_t dot = v.rest.find('.');
    std::string_view part;
    if (dot == std::string_view::npos) {
        part = v.rest;
        v.rest = {};
        v.ended = true;
    } else {
        part = v.rest.substr(0, dot);
        v.rest.remove_prefix(dot + 1);
    }
    return lang::TryParseNumber(part, value) ? Part::kRead : Part::kUnreadable;
}

// What remains after three parts is one number; a dotted rest (a fifth part) fails the number rule.
Part TakeRest(VersionText& v, std::int32_t& value) {
    if (v.ended) {
        value = 0;
        return Part::kRead;
    }
    v.ended = true;
    return lang::TryParseNumber(v.rest, value) ? Part::kRead : Part::kUnreadable;
}

}  // namespace

bool IsOlderVersion(std::string_view newVersion, std::string_view installedVersion) {
    if (newVersion.empty() || installedVersion.empty()) return false;
    VersionText a{newVersion};
    VersionText b{installedVersion};
    for (int pass = 0; pass < 3; ++pass) {
        std::int32_t installed = 0, fresh = 0;
        if (TakePart(b, installed) != Part::kRead) return false;
        if (TakePart(a, fresh) != Part::kRead) return true;
        if (installed != fresh) return installed > fresh;
    }
    std::int32_t installed = 0, fresh = 0;
    if (TakeRest(b, installed) != Part::kRead) return false;
    if (TakeRest(a, fresh) != Part::kRead) return true;
    return installed > fresh;
}

}  // namespace quon::payload
