#include "integration/path_ops.h"

#include "text/lead_bytes.h"

namespace quon::integration {
namespace {

// Calls visit(start, length) for each character of path, first to last.
template <typename Visit>
void ForEachChar(std::string_view path, Visit visit) {
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t length = text::IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size() ? 2 : 1;
        visit(i, length);
        i += length;
    }
}

bool EndsWithBackslash(std::string_view path) {
    const std::size_t last = LastCharStart(path);
    return last != std::string_view::npos && last == path.size() - 1 && path[last] == '\\';
}

}  // namespace

std::size_t LastCharStart(std::string_view path) {
    std::size_t last = std::string_view::npos;
    ForEachChar(path, [&last](std::size_t start, std::size_t) { last = start; });
    return last;
}

std::size_t FindLastSeparator(std::string_view path, std::string_view separators, std::size_t end) {
    std::size_t found = std::string_view::npos;
    ForEachChar(path, [&](std::size_t start, std::size_t length) {
        if (start < end && length == 1 && separators.find(path[start]) != std::string_view::npos) found = start;
    });
    return found;
}

void AddBackslash(std::string& path) {
    if (!path.empty() && !EndsWithBackslash(path)) path += '\\';
}

std::string StripBackslash(const std::string& path) {
    if (EndsWithBackslash(path)) return path.substr(0, path.size() - 1);
    return path;
}

std::string ExtractFolder(const std::string& path) {
    const std::size_t end = FindLastSeparator(path, "\\:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

bool IsFullPath(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\') {
        const char drive = path[0];
        return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    }
    return path.size() >= 3 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
}

}  // namespace quon::integration
