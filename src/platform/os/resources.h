// The program's own resources, found by name and type.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/os/handles.h"

namespace quon::platform {

// A resource's bytes where the loader mapped them with the program's image: read-only, valid as long as the
// program runs, and never copied.
struct ResourceView {
    const char* data = nullptr;
    std::size_t size = 0;
};

// The view of the whole resource; false when the program has no such resource.
bool FindResourceView(const std::string& name, const std::string& type, ResourceView& view);

// Opens the program's own file and holds it until the process ends, so that it can be neither changed nor
// renamed meanwhile; called first thing at the start. A file whose headers are not the image's is not held.
void HoldOwnFile();

// Hands the size bytes at data to each, piece by piece and in order; false as soon as each refuses a piece.
// Bytes of the program's image are read through short views of the program's file as held (HoldOwnFile),
// each unmapped once handed on, so that the pages read leave the process's resident memory at once; the
// image's own pages, once touched, would stay resident as long as it runs. Where the file is not held or no
// view can be made, the rest is handed on from data itself.
bool ForEachImagePiece(const void* data, std::size_t size,
                       const std::function<bool(const void* piece, std::size_t size)>& each);
// Writes size bytes from data to file, as WriteAll does, read as ForEachImagePiece reads them. Each piece,
// once written, is shown to written (when given) while it is still mapped, so that the bytes are read once.
bool WriteImageBytes(const unique_file& file, const void* data, std::size_t size,
                     const std::function<void(const void* piece, std::size_t size)>& written = {});

}  // namespace quon::platform
