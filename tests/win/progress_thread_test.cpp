// The platform's thread: runs its body at once on a new thread and frees itself when the body returns.
#include "platform/os/thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/os/handles.h"

namespace quon::platform {
namespace {

struct Trace {
    unique_handle freed{::CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    DWORD bodyThread = 0;
    std::string events;
};

class TracedThread : public TThread {
public:
    TracedThread(Trace& trace, bool throws) : trace_(trace), throws_(throws) {}
    ~TracedThread() override {
        trace_.events += "freed;";
        ::SetEvent(trace_.freed.get());
    }

protected:
    void Execute() override {
        trace_.bodyThread = ::GetCurrentThreadId();
        trace_.events += "body;";
        if (throws_) throw std::runtime_error("body failed");
        trace_.events += "returned;";
    }

private:
    Trace& trace_;
    bool throws_;
};

TEST(ProgressThreadClass, BodyRunsAtOnceOnItsOwnThreadThenTheObjectFreesItself) {
    Trace trace;
    const DWORD id = TThread::Start(std::make_unique<TracedThread>(trace, false));
    ASSERT_NE(id, 0u);
    EXPECT_NE(id, ::GetCurrentThreadId());
    // Nothing resumes the thread: it was started running.
    ASSERT_EQ(::WaitForSingleObject(trace.freed.get(), 10000), WAIT_OBJECT_0);
    EXPECT_EQ(trace.bodyThread, id);
    EXPECT_EQ(trace.events, "body;returned;freed;");
}

TEST(ProgressThreadClass, ExceptionInTheBodyEndsOnlyTheBody) {
    Trace trace;
    ASSERT_NE(TThread::Start(std::make_unique<TracedThread>(trace, true)), 0u);
    ASSERT_EQ(::WaitForSingleObject(trace.freed.get(), 10000), WAIT_OBJECT_0);
    EXPECT_EQ(trace.events, "body;freed;");  // caught at the thread's border; the object is still freed
}

}  // namespace
}  // namespace quon::platform
