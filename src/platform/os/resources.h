// The program's own resources, found by name and type.
#pragma once
#include <cstddef>
#include <string>

namespace quon::platform {

// A resource's bytes where the loader mapped them with the program's image: read-only, valid as long as the
// program runs, and never copied.
struct ResourceView {
    const char* data = nullptr;
    std::size_t size = 0;
};

// The view of the whole resource; false when the program has no such resource.
bool FindResourceView(const std::string& name, const std::string& type, ResourceView& view);

}  // namespace quon::platform
