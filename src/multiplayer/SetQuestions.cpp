/*
 * Collects a set of questions in two stages that share one `Gathering`, kept alive by the
 * callbacks that capture it. Each id is first looked up in the database, and whatever is still
 * absent after the last answer is requested in a single batch. Completeness is then judged by the
 * slots alone, whichever way the batch ended.
 */
#include "multiplayer/SetQuestions.h"

#include "core/Game.h"
#include "db/IQuorvaneDatabase.h"
#include "network/ModelService.h"

#include <algorithm>

namespace quorvane {
namespace {

using Questions = std::vector<QuestionPtr>;

struct Gathering {
    std::vector<int> ids;
    engine::Callback<const Questions&> done;
    engine::Callback<> failed;
    // Declared after `ids`, because members are initialized in order and the size is read from
    // there.
    Questions slots = Questions(ids.size());
    int lookupsAnswered = 0;

    void fill(const QuestionPtr& question) {
        // Goes on after a match, since an id may occur twice: for ids 7, 3, 7, question 7 fills
        // slots 0 and 2.
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == question->id)
                slots[i] = question;
    }

    std::vector<int> missingIds() const {
        std::vector<int> missing;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (!slots[i])
                missing.push_back(ids[i]);
        return missing;
    }

    void report() const {
        if (missingIds().empty())
            done(slots);
        else
            failed();
    }
};

void getMissingQuestions(const std::shared_ptr<Gathering>& set) {
    const std::vector<int> missing = set->missingIds();
    if (missing.empty())
        return set->report();
    const auto fetched = [set](const Questions& questions) {
        for (const QuestionPtr& question : questions)
            set->fill(question);
        set->report();
    };
    Game& game = Game::getInstance();
    game.modelService().getQuestionBatch(missing, {game, fetched}, {game, [set] { set->report(); }});
}

} // namespace

void gatherSetQuestions(std::vector<int> ids, engine::Callback<const Questions&> done, engine::Callback<> failed,
                        engine::Callback<int> found) {
    const auto set = std::make_shared<Gathering>(Gathering{std::move(ids), std::move(done), std::move(failed)});
    // Finds and misses both count, so the last answer, whichever it is, starts the second stage.
    // Without ids there would be no answer, and neither outcome would be reported.
    const auto lookedUp = [set] {
        if (++set->lookupsAnswered == std::ssize(set->ids))
            getMissingQuestions(set);
    };
    const auto take = [set, lookedUp, found = std::move(found)](const QuestionPtr& question) {
        set->fill(question);
        // The counter rises only in `lookedUp`, hence the 1 added for this lookup. Misses count
        // too: a find after one miss reports 2.
        found(set->lookupsAnswered + 1);
        lookedUp();
    };
    Game& game = Game::getInstance();
    for (const int id : set->ids)
        game.db().getQuestion(id, {game, take}, {game, lookedUp});
}

} // namespace quorvane
