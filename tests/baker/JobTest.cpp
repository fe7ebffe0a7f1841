/*
 * Bakes two small files through runJobs and counts the jobs that ran after each change to a source
 * or an output. Every bake() builds its jobs anew but passes the same ledger path, so each step of
 * the test depends on the ones before it.
 */
#include "tools/baker/Job.h"

#include "tests/baker/Workshop.h"

namespace baker {
namespace {

class JobTest : public Workshop {
protected:
    Job copying(const std::string& name) const {
        const Path input = folder / name;
        const Path output = folder / "out" / name;
        return {{input}, {output}, [=] {
                    if (readSource(input) == "broken")
                        throw BakeError(input, "is broken");
                    engine::writeFileAtomically(output, readSource(input));
                }};
    }

    Outcome bake() const { return runJobs({copying("a"), copying("b")}, folder / "ledger"); }
};

TEST_F(JobTest, RunsOnlyWhatChangedWentMissingOrFailed) {
    write("a", "1");
    write("b", "1");
    EXPECT_EQ(bake().jobsRun, 2);

    write("a", "1");
    EXPECT_EQ(bake().jobsRun, 0);

    // Going back to "1" must run the job again, because out/a holds "2" by then.
    for (const char* content : {"2", "1"}) {
        write("a", content);
        EXPECT_EQ(bake().jobsRun, 1);
        EXPECT_EQ(readSource(folder / "out/a"), content);
    }

    std::filesystem::remove(folder / "out/b");
    EXPECT_EQ(bake().jobsRun, 1);

    write("b", "broken");
    // The second attempt shows that a failed job runs again although its source has not changed.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bake().errors, testing::ElementsAre(testing::EndsWith("b: is broken")));
}

} // namespace
} // namespace baker
