// The links of an earlier installation that a run replaces (its menu folders and its Desktop link), kept as
// bytes so that a run that cannot finish its own links puts the earlier ones back as they were.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace quon::integration {

class MenuBackup {
public:
    // Reads every file of each folder (a folder that is not there is remembered as absent) and each single
    // file. Paths that are not full paths are passed over; a file that cannot be read (or is larger than a
    // link file can be) is not kept.
    MenuBackup(const std::vector<std::string>& folders, const std::vector<std::string>& files);
    // Removes what this run made in those places and writes the earlier files back. False when one of them
    // could not be written back, or a single file was there and could not be kept (it is left as it is).
    bool Restore() const;

private:
    struct Folder {
        std::string path;  // with its final "\"
        bool existed = false;
        std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    };
    struct File {
        std::string path;
        bool existed = false;
        bool kept = false;  // its bytes were read
        std::string bytes;
    };
    std::vector<Folder> folders_;
    std::vector<File> files_;
};

}  // namespace quon::integration
