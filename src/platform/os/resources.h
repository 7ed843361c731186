// The program's own resources, found by name and type.
#pragma once
#include <cstddef>
#include <string>

#include "platform/os/handles.h"

namespace quon::platform {

// A resource's bytes, read-only and never copied, valid as long as the view lives. They are read through a
// view of the program's file that holds this resource alone and goes with it, so that the pages its reader
// touched leave the process's resident memory then; the image's own pages would stay resident for as long
// as the program runs. Where no such view can be made, they are the bytes the loader mapped with the image.
struct ResourceView {
    const char* data = nullptr;
    std::size_t size = 0;
    unique_view file;  // empty when data lies in the image
};

// The view of the whole resource; false when the program has no such resource.
bool FindResourceView(const std::string& name, const std::string& type, ResourceView& view);

}  // namespace quon::platform
