// The file name of a path: the text after its last "\", "/" or the ":" of a drive.
#pragma once
#include <string_view>

namespace quon::text {

inline std::string_view FileNamePart(std::string_view path) {
    const std::size_t sep = path.find_last_of("\\/:");
    return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

}  // namespace quon::text
