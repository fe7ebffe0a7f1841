/*
 * Times single draws and whole batches of questions against a store of a hundred thousand, and
 * records the longest frame that either causes. FullStore::complete() issues a request, then
 * advances the runtime until the callback reports; timeFrame() measures each of those steps.
 * StoreDraw also runs the draw's SQL directly, to show what the layers above it add.
 */
#include "tests/store/StoreRig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int STORED_QUESTIONS = 100'000;
constexpr int BATCH_QUESTIONS = 5'000;
constexpr int FIRST_PACK = 7;
constexpr int PACKS = 12;
constexpr int LEVELS = 6;

template <class Function>
double millisecondsOf(Function&& function) {
    const Clock::time_point start = Clock::now();
    function();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<QuestionVO> makeQuestions(int count) {
    std::vector<QuestionVO> questions;
    for (int id = 1; id <= count; ++id)
        questions.push_back({.id = id,
                             .text = "A question of about the usual length, and its number is " + std::to_string(id),
                             .correctAnswer = "The correct answer",
                             .difficultyLevel = id / PACKS % LEVELS,
                             .pack1Id = FIRST_PACK + id % PACKS,
                             .pack2Id = id % 5 == 0 ? FIRST_PACK + (id + 1) % PACKS : 0,
                             .answer2 = "The first wrong answer",
                             .answer3 = "The second wrong answer",
                             .answer4 = "The third wrong answer"});
    return questions;
}

/// A full store on the real clock, where a frame never waits for the database.
class FullStore : public StoreRig {
public:
    FullStore() : StoreRig(false) {
        create();
        db->inits();
        complete([&](const auto& done) { db->addMultipleQuestions(makeQuestions(STORED_QUESTIONS), done); });
        // Filling the store went through complete() as well; its frames are not to count.
        longestFrameMs = 0;
    }

    /// Issues a request and runs frames, a pause apart, until it has answered.
    template <class Issue>
    void complete(Issue issue, std::chrono::milliseconds pause = {}) {
        bool done = false;
        // Issuing the request counts as a frame. `done` is captured by reference, which holds
        // because this method stays until it is set.
        timeFrame([&] { issue(engine::Callback<>(*this, [&done] { done = true; })); });
        while (!done) {
            // Outside timeFrame(), so a pause never lengthens a frame.
            std::this_thread::sleep_for(pause);
            timeFrame([&] { runtime.advance(FRAME_SECONDS); });
        }
    }

    double longestFrameMs = 0;

private:
    template <class Work>
    void timeFrame(Work work) {
        longestFrameMs = std::max(longestFrameMs, millisecondsOf(work));
    }
};

/// Targets: `longest_frame_ms` at most 4, `times_bare_sql` at most 1.5. The two kinds of draw take turns, so that
/// other load on the machine weighs on both alike.
void StoreDraw(benchmark::State& state) {
    FullStore store;
    engine::sql::Database bare = store.stored();
    double storeMs = 0;
    double bareMs = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const int level = store.runtime.random().below(LEVELS);
        const int packId = FIRST_PACK + store.runtime.random().below(PACKS);
        const double drawMs = millisecondsOf([&] {
            store.complete([&](const auto& done) {
                store.db->getRandomQuestionFromPack(level, packId, {store, done});
            });
        });
        // Manual time is in seconds, and leaves out both the choice of level and pack and the bare
        // query.
        state.SetIterationTime(drawMs / 1000);
        storeMs += drawMs;
        bareMs += millisecondsOf([&] {
            bare.first(QuestionDAOPlus::DRAW_SQL,
                       {{"level", level}, {"packId", packId}, {"useCount", 0}, {"roll", engine::random()}});
        });
    }
    state.counters["longest_frame_ms"] = store.longestFrameMs;
    // A ratio of totals: 300 ms against 200 ms gives 1.5.
    state.counters["times_bare_sql"] = storeMs / bareMs;
}
BENCHMARK(StoreDraw)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Target: `longest_frame_ms` at most 4. The list is handed over, as a question update does with a reply's.
void StoreBatch(benchmark::State& state) {
    FullStore store;
    for ([[maybe_unused]] const auto iteration : state) {
        // Built anew each time because the request moves it away; the ids 1 to 5000 repeat ones
        // already stored. The building and the pauses are part of the reported time, though not of
        // the longest frame.
        std::vector<QuestionVO> batch = makeQuestions(BATCH_QUESTIONS);
        store.complete([&](const auto& done) { store.db->addMultipleQuestions(std::move(batch), done); },
                       std::chrono::milliseconds(1));
    }
    state.counters["longest_frame_ms"] = store.longestFrameMs;
}
BENCHMARK(StoreBatch)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane
