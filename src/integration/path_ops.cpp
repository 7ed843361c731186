#include "integration/path_ops.h"

#include "text/ascii_case.h"

namespace quon::integration {
namespace {

// Paths are UTF-8: a "\\" byte is always the character "\\", never the second byte of another one.
bool EndsWithBackslash(std::string_view path) { return !path.empty() && path.back() == '\\'; }

}  // namespace

void AddBackslash(std::string& path) {
    if (!path.empty() && !EndsWithBackslash(path)) path += '\\';
}

std::string StripBackslash(const std::string& path) {
    if (EndsWithBackslash(path)) return path.substr(0, path.size() - 1);
    return path;
}

std::string ExtractFolder(const std::string& path) {
    const std::size_t end = path.find_last_of("\\:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

bool IsFullPath(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\') {
        const char drive = path[0];
        return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    }
    if (path.size() < 3 || path[0] != '\\' || path[1] != '\\' || path[2] == '\\') return false;
    return !(path.size() >= 4 && (path[2] == '?' || path[2] == '.') && path[3] == '\\');
}

bool LiesDirectlyIn(const std::string& folder, const std::string& path) {
    if (!EndsWithBackslash(folder) || path.size() <= folder.size() ||
        path.compare(0, folder.size(), folder) != 0)
        return false;
    return path.find_first_of("\\/", folder.size()) == std::string::npos;
}

bool LiesWithin(const std::string& folder, const std::string& path) {
    if (!EndsWithBackslash(folder) || path.size() <= folder.size()) return false;
    return text::EqualsIgnoringAsciiCase(std::string_view(path).substr(0, folder.size()), folder) &&
           path[folder.size()] != '\\';
}

}  // namespace quon::integration
