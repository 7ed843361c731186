/*
 * Times a command from just before its launch; ms is untouched if the start fails, but set after a
 * timeout or non-zero exit code.
 */
#include "bench_process.h"

#include "bench_clock.h"

namespace quon::bench {

bool TimeCommand(const std::string& commandLine, double& ms) {
    Process p;
    const Stopwatch watch;
    if (!p.StartCommand(commandLine)) return false;
    const bool ended = p.WaitForExit(120000);
    ms = watch.Ms();
    return ended && p.ExitCode() == 0;
}

}  // namespace quon::bench
