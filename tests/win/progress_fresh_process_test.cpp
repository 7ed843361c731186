// The progress unit in a process where it never ran before: the probe drives it there and prints what the
// windows show, one section per step.
#include <gtest/gtest.h>

#include "probes/progos/run_probe.h"

namespace quon::test {
namespace {

std::vector<std::map<std::string, std::string>> RunScenario(const char* scenario) {
    const ProbeResult run = RunProbe(QUON_PROGRESS_PROBE, scenario);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << "the probe hung:\n" << run.output;
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find("done"), std::string::npos) << run.output;
    return run.Sections();
}

TEST(ProgressFreshProcess, CallsBeforeTheFirstShowAreHarmlessAndTheWindowTakesShowProgressTexts) {
    const auto sections = RunScenario("before-show");
    ASSERT_EQ(sections.size(), 2u);
    // Text, position, hide and range before any ShowProgress: no thread, no class, no window, no hang.
    EXPECT_EQ(sections[0].at("class"), "0");
    EXPECT_EQ(sections[0].at("window"), "0");
    EXPECT_EQ(sections[0].at("thread"), "0");
    EXPECT_EQ(sections[0].at("threads"), "0");
    // The window then comes up with ShowProgress's texts; the early title, status text and position left no
    // trace.
    const auto& shown = sections[1];
    EXPECT_EQ(shown.at("window"), "1");
    EXPECT_EQ(shown.at("title"), "shown title");
    EXPECT_EQ(shown.at("status"), "");
    EXPECT_EQ(shown.at("max"), "5");
    EXPECT_EQ(shown.at("pos"), "0");
    EXPECT_EQ(shown.at("windowthread"), shown.at("thread"));
    EXPECT_EQ(shown.at("threads"), "1");
}

TEST(ProgressFreshProcess, SecondShowBeforeTheWindowExistsStartsNoSecondThread) {
    const auto sections = RunScenario("double-show");
    ASSERT_EQ(sections.size(), 1u);
    const auto& shown = sections[0];
    EXPECT_EQ(shown.at("window"), "1");
    EXPECT_NE(shown.at("thread"), "0");
    EXPECT_EQ(shown.at("threads"), "1");
    EXPECT_EQ(shown.at("windowthread"), shown.at("thread"));
    // The later call wins, and its texts reach the window rather than racing the thread that makes it.
    EXPECT_EQ(shown.at("title"), "second title");
    EXPECT_EQ(shown.at("status"), "second text");
    EXPECT_EQ(shown.at("max"), "9");
}

TEST(ProgressFreshProcess, RangeReturnsWhenTheWindowCannotBeMade) {
    const auto sections = RunScenario("class-taken");
    ASSERT_EQ(sections.size(), 2u) << "class registration in the probe failed";
    EXPECT_EQ(sections[0].at("window"), "0");
    EXPECT_NE(sections[0].at("thread"), "0");  // the thread ran and ended without a window
    // A later ShowProgress starts no second thread and SetProgressRange does not wait for one.
    EXPECT_EQ(sections[1].at("window"), "0");
    EXPECT_EQ(sections[1].at("thread"), sections[0].at("thread"));
    EXPECT_EQ(sections[1].at("threads"), "1");
}

}  // namespace
}  // namespace quon::test
