#pragma once

#include "tools/baker/Files.h"

#include <functional>

namespace baker {

/// One independent piece of the bake. Jobs run side by side, so `run` shares nothing with other jobs.
struct Job {
    std::vector<Path> inputs;
    std::vector<Path> outputs; ///< At least one.
    std::function<void()> run;
};

struct Outcome {
    int jobsRun = 0;
    std::vector<std::string> errors; ///< Each fault once, though it may have stopped several jobs.
};

/// Runs the jobs that are out of date on all cores. A job is up to date when its outputs exist and the names and
/// contents of its inputs are what the file `ledger` recorded after its last success. Contents rather than times
/// decide, so that switching branches does not bake everything again. `sharedInputs` count for every job.
Outcome runJobs(const std::vector<Job>& jobs, const Path& ledger, const std::vector<Path>& sharedInputs = {});

} // namespace baker
