// A resource's bytes are read through a view of the program's file of their own, which goes with them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/os/resources.h"

namespace quon::platform {
namespace {

std::string ImageBytes(const char* name, const char* type) {
    const HRSRC found = ::FindResourceA(nullptr, name, type);
    const char* data = static_cast<const char*>(::LockResource(::LoadResource(nullptr, found)));
    return data ? std::string(data, ::SizeofResource(nullptr, found)) : std::string();
}

bool InImage(const void* p) {
    MEMORY_BASIC_INFORMATION info{};
    return ::VirtualQuery(p, &info, sizeof info) == sizeof info && info.Type == MEM_IMAGE;
}

bool Mapped(const void* p) {
    MEMORY_BASIC_INFORMATION info{};
    return ::VirtualQuery(p, &info, sizeof info) == sizeof info && info.State != MEM_FREE;
}

TEST(ResourceViewTest, BytesComeFromAViewOfTheFileThatGoesWithThem) {
    const std::string expected = ImageBytes("PTBANK", "3BS");
    ASSERT_FALSE(expected.empty());
    const char* data = nullptr;
    {
        ResourceView view;
        ASSERT_TRUE(FindResourceView("PTBANK", "3BS", view));
        data = view.data;
        ASSERT_EQ(view.size, expected.size());
        EXPECT_EQ(std::string(view.data, view.size), expected);
        EXPECT_FALSE(InImage(view.data));
        EXPECT_TRUE(Mapped(view.data));
    }
    // The pages read leave the process with the view.
    EXPECT_FALSE(Mapped(data));
}

TEST(ResourceViewTest, AMissingResourceIsNoView) {
    ResourceView view;
    EXPECT_FALSE(FindResourceView("NOSUCHRES", "3BS", view));
}

}  // namespace
}  // namespace quon::platform
