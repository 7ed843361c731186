// The platform's thread: runs its body at once on a new thread and frees itself when the body returns; its
// join throws again, on the joining thread, a programming error that ended the body.
#include "platform/os/thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/os/errors.h"
#include "platform/os/handles.h"

namespace quon::platform {
namespace {

enum class BodyEnd { Returns, PlatformError, LogicError };

struct Trace {
    unique_handle freed{::CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    DWORD bodyThread = 0;
    std::string events;
};

class TracedThread : public TThread {
public:
    TracedThread(Trace& trace, BodyEnd end) : trace_(trace), end_(end) {}
    ~TracedThread() override {
        trace_.events += "freed;";
        ::SetEvent(trace_.freed.get());
    }

protected:
    void Execute() override {
        trace_.bodyThread = ::GetCurrentThreadId();
        trace_.events += "body;";
        if (end_ == BodyEnd::PlatformError) throw FileError("the disk refused");
        if (end_ == BodyEnd::LogicError) throw std::logic_error("a handler's mistake");
        trace_.events += "returned;";
    }

private:
    Trace& trace_;
    BodyEnd end_;
};

TEST(ProgressThreadClass, BodyRunsAtOnceOnItsOwnThreadThenTheObjectFreesItself) {
    Trace trace;
    auto end = std::make_shared<TThreadEnd>();
    const DWORD id = TThread::Start(std::make_unique<TracedThread>(trace, BodyEnd::Returns), end);
    ASSERT_NE(id, 0u);
    EXPECT_NE(id, ::GetCurrentThreadId());
    // Nothing resumes the thread: it was started running.
    ASSERT_EQ(::WaitForSingleObject(trace.freed.get(), 10000), WAIT_OBJECT_0);
    EXPECT_NO_THROW(end->Join());
    EXPECT_TRUE(end->Ended());
    EXPECT_EQ(trace.bodyThread, id);
    EXPECT_EQ(trace.events, "body;returned;freed;");
}

TEST(ProgressThreadClass, PlatformErrorEndsOnlyTheBody) {
    Trace trace;
    auto end = std::make_shared<TThreadEnd>();
    ASSERT_NE(TThread::Start(std::make_unique<TracedThread>(trace, BodyEnd::PlatformError), end), 0u);
    EXPECT_NO_THROW(end->Join());
    EXPECT_EQ(trace.events, "body;freed;");  // stopped at the thread's border; the object is still freed
}

TEST(ProgressThreadClass, ProgrammingErrorGoesOnFromTheJoinOnTheJoiningThread) {
    Trace trace;
    auto end = std::make_shared<TThreadEnd>();
    ASSERT_NE(TThread::Start(std::make_unique<TracedThread>(trace, BodyEnd::LogicError), end), 0u);
    EXPECT_THROW(end->Join(), std::logic_error);
    EXPECT_EQ(trace.events, "body;freed;");
    EXPECT_NO_THROW(end->Join());  // thrown once
}

}  // namespace
}  // namespace quon::platform
