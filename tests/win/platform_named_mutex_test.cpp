// The claim that keeps a second setup from running beside the first, as Windows answers for the name.
#include "platform/os/named_mutex.h"

#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/os/errors.h"

namespace quon::platform {
namespace {

// A name of this test process's own: a claim is held until the process ends.
std::string OwnName(const char* what) {
    return std::string("Global\\QuonTest") + what + std::to_string(::GetCurrentProcessId());
}

TEST(NamedMutex, AFreeNameIsClaimedOnceAndThenHeld) {
    const std::string name = OwnName("Free");
    EXPECT_TRUE(ClaimNamedMutex(name));
    EXPECT_FALSE(ClaimNamedMutex(name));
    // The handle of the claim stays open: the mutex exists for others to find.
    HANDLE found = ::OpenMutexW(SYNCHRONIZE, FALSE, std::wstring(name.begin(), name.end()).c_str());
    EXPECT_NE(found, nullptr);
    if (found) ::CloseHandle(found);
}

// One that another user made, which this process may not open, is held all the same.
TEST(NamedMutex, AMutexThatMayNotBeOpenedIsHeldByAnother) {
    const std::string name = OwnName("Denied");
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(D;;GA;;;WD)", SDDL_REVISION_1,
                                                                       &descriptor, nullptr));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    HANDLE other = ::CreateMutexW(&attributes, FALSE, std::wstring(name.begin(), name.end()).c_str());
    ::LocalFree(descriptor);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(ClaimNamedMutex(name));
    ::CloseHandle(other);
}

// The name taken by an object of another kind: no claim can be made and none is assumed; the refusal is
// raised with its reason.
TEST(NamedMutex, ANameTakenByAnotherKindOfObjectRaises) {
    const std::string name = OwnName("Event");
    HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, std::wstring(name.begin(), name.end()).c_str());
    ASSERT_NE(event, nullptr);
    try {
        ClaimNamedMutex(name);
        ADD_FAILURE() << "no error raised";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "CreateMutexW");
    }
    ::CloseHandle(event);
}

}  // namespace
}  // namespace quon::platform
