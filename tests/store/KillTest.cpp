/*
 * Checks that a bulk write is atomic even when the process dies in the middle of it. A forked
 * child rewrites a whole table again and again, the parent kills it after a random delay, then
 * reopens the store and looks at the rows. Each rewrite gives its rows one common mark, so a
 * half-finished one would show as two marks or a wrong row count. The test runs once for each of
 * four bulk writes.
 */
#include "tests/store/StoreTest.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace quorvane {
namespace {

constexpr int ROWS = 300;

/// A write that marks all rows of a table with the same text.
struct Rewrite {
    std::string table;
    std::string markedColumn;
    // Starts the write and returns; the caller must run the clock to see it finish.
    void (*start)(AndroidDatabase& db, const std::string& mark);
};

// GoogleTest finds this by argument lookup and uses it to name the parameter in its messages.
void PrintTo(const Rewrite& rewrite, std::ostream* out) {
    *out << rewrite.table;
}

template <class Make>
auto listOf(Make make) {
    // The call inside decltype is not evaluated; it just supplies the element type.
    std::vector<decltype(make(1))> list;
    for (int id = 1; id <= ROWS; ++id)
        list.push_back(make(id));
    return list;
}

void updatePacks(AndroidDatabase& db, const std::string& mark) {
    db.updatePacks(listOf([&](int id) { return std::make_shared<PackVO>(PackVO{.id = id, .name = mark}); }), {});
}

void insertBatch(AndroidDatabase& db, const std::string& mark) {
    db.addMultipleQuestions(listOf([&](int id) { return QuestionVO{.id = id, .text = mark}; }), {});
}

void mergeFlagged(AndroidDatabase& db, const std::string& mark) {
    // Rows are matched by serverId, so a second rewrite updates the same 300 rows instead of
    // adding more.
    db.updateAllFlaggedQ(listOf([&](int id) { return QuestionFlaggedVO{.rejectReason = mark, .serverId = id}; }), {});
}

void mergeSubmitted(AndroidDatabase& db, const std::string& mark) {
    db.updateAllSubmittedQ(listOf([&](int id) { return QuestionSubmittedVO{.rejectReason = mark, .serverId = id}; }),
                           {});
}

class Killed : public StoreTest, public testing::WithParamInterface<Rewrite> {
protected:
    // SQLite keeps this rollback journal while a transaction changes the file and removes it on
    // commit. One left behind by a dead process marks an interrupted write.
    bool isInMidWrite() const { return std::filesystem::exists(workingFile().string() + "-journal"); }

    [[noreturn]] void rewriteForEver() {
        ::alarm(60); // Should the test itself die first.
        start();
        for (int generation = 0;; ++generation) {
            GetParam().start(*db, std::to_string(generation) + std::string(200, '.'));
            run(0.1);
        }
    }

    void killAWriterAfter(std::chrono::microseconds delay) {
        db.reset(); // No thread may run across the fork.
        // A journal that outlasted the reopening was never started, and would be taken for the next write.
        std::filesystem::remove(workingFile().string() + "-journal");
        // The child never returns from rewriteForEver, so it cannot go on to run the remaining
        // tests.
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            rewriteForEver();
        // With WNOHANG, waitpid gives 0 as long as the child is alive.
        while (!isInMidWrite())
            ASSERT_EQ(::waitpid(writer, nullptr, WNOHANG), 0) << "the writer ended by itself";
        std::this_thread::sleep_for(delay);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
    }
};

TEST_P(Killed, TheStoreReopensWithAllOldRowsOrAllNew) {
    start();
    // Fills the table first. Otherwise a kill during the very first rewrite would rightly leave no
    // rows, and the checks below expect one full set.
    GetParam().start(*db, "first");
    run(0.1);

    for (int attempt = 0, hits = 0; hits < 12; ++attempt) {
        ASSERT_LT(attempt, 500) << "the kills keep missing the writes";
        // An ASSERT inside the helper leaves just the helper, so its failure has to be passed on
        // here.
        ASSERT_NO_FATAL_FAILURE(killAWriterAfter(std::chrono::microseconds(runtime.random().below(20'000))));
        // Must be asked before start(), because reopening rolls the journal back and removes it.
        // Kills that missed a write are checked as well but do not count.
        hits += isInMidWrite() ? 1 : 0;

        start();
        ASSERT_FALSE(std::filesystem::exists(workingFile().string() + ".damaged"));
        // One result row per distinct mark: 100 new and 200 old rows would give two.
        const auto marks =
            stored().all("SELECT count(*) FROM " + GetParam().table + " GROUP BY " + GetParam().markedColumn);
        ASSERT_EQ(marks.size(), 1U);
        ASSERT_EQ(marks[0][0].asInt(), ROWS);
        ASSERT_EQ(stored().first("PRAGMA integrity_check").value()[0].asText(), "ok");
    }
}

INSTANTIATE_TEST_SUITE_P(Store, Killed,
                         testing::Values(Rewrite{"Pack", "name", updatePacks}, Rewrite{"Question", "text", insertBatch},
                                         Rewrite{"QuestionFlagged", "rejectReason", mergeFlagged},
                                         Rewrite{"QuestionSubmitted", "rejectReason", mergeSubmitted}));

} // namespace
} // namespace quorvane
