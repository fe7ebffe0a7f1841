/*
 * Runs the jobs whose fingerprint is not in the ledger or whose outputs are gone. Worker threads
 * take jobs from a shared counter and collect fingerprints and errors under one mutex; the new
 * ledger is written once they have all ended.
 */
#include "tools/baker/Job.h"

#include "engine/runtime/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

namespace baker {
namespace {

std::string fingerprint(std::string seed, const std::vector<Path>& files) {
    const std::hash<std::string> hash;
    for (const Path& file : files)
        seed += fmt::format("\n{} {}", file.string(), hash(readSource(file)));
    return fmt::format("{:016x}", hash(seed));
}

// A missing ledger gives an empty set, so every job runs.
std::set<std::string> readLedger(const Path& ledger) {
    std::ifstream stream(ledger);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Leaving the function destroys the vector, which joins the threads; the caller may then read the
// results without the lock.
void onAllCores(const std::function<void()>& work) {
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

} // namespace

Outcome runJobs(const std::vector<Job>& jobs, const Path& ledger, const std::vector<Path>& sharedInputs) {
    const std::string shared = fingerprint("", sharedInputs);
    const std::set<std::string> doneBefore = readLedger(ledger);
    // Should this run be interrupted, the old entries would vouch for outputs that it has already replaced.
    std::filesystem::remove(ledger);

    std::atomic<std::size_t> next = 0;
    std::atomic<int> jobsRun = 0;
    std::mutex mutex;
    std::set<std::string> done;
    std::set<std::string> errors;
    onAllCores([&] {
        // Each index goes to exactly one worker, because the increment is atomic.
        for (std::size_t i = 0; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            try {
                // The first output keeps apart jobs with equal inputs, such as one sheet in two
                // densities.
                const std::string print = fingerprint(shared + job.outputs.front().string(), job.inputs);
                const auto exists = [](const Path& file) { return std::filesystem::exists(file); };
                if (!doneBefore.contains(print) || !std::ranges::all_of(job.outputs, exists)) {
                    ++jobsRun;
                    job.run();
                }
                const std::lock_guard lock(mutex);
                done.insert(print);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                // A failed job leaves no fingerprint, so the next run tries it again.
                errors.insert(error.what());
            }
        }
    });

    engine::writeFileAtomically(ledger, fmt::format("{}\n", fmt::join(done, "\n")));
    return {jobsRun, {errors.begin(), errors.end()}};
}

} // namespace baker
