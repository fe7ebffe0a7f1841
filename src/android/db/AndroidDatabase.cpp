/*
 * Turns the game's requests into statements on one connection and passes the answers to the
 * callers' callbacks. An accessor refuses while its statement is running; many requests then retry
 * on a timer through retryWhileBusy(), while random draws and single-question reads wait in two
 * queues that move on only when a finished request calls releaseNext(). Packs and additional data
 * are also held in memory: _packageArray is filled by getAllPackages() and emptied by
 * updatePacks(), and pack keys and pack use counts depend on it. Many failures that the caller
 * does not handle end in onError(), which logs and throws.
 */
#include "android/db/AndroidDatabase.h"

#include "android/db/Merges.h"
#include "db/vo/Ct_SubmittedStateVO.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// Waits in seconds before a refused request is tried again: SOON is a flat 0.04, SOON_SPREAD lies
// between 0.04 and 0.08, SOON_WIDELY_SPREAD between 0.04 and 0.24, LATER_SPREAD between 0.2 and
// 0.4. The random part keeps requests that were refused together from coming back at the same
// moment.
constexpr RetryDelay SOON{1.0 / 25};
constexpr RetryDelay SOON_SPREAD{1.0 / 25, 1.0 / 25};
constexpr RetryDelay SOON_WIDELY_SPREAD{1.0 / 25, 0.2};
constexpr RetryDelay LATER{0.2};
constexpr RetryDelay LATER_SPREAD{0.2, 0.2};

/// A question shown more often than this is no longer drawn.
constexpr int HIGHEST_DRAWN_USE_COUNT = 21;
// First pack ids 0 to 39 are counted; a question outside that range is left out of the text.
constexpr int COUNTED_PACK_IDS = 40;
constexpr const char* DEFAULT_PACK_KEY = "Standart";

// A linear search through the built-in rows; null when no seed has the id, so callers test the
// result.
std::shared_ptr<NG_DataVO> seedRow(int id) {
    for (const auto& seed : NG_DataData::getAll())
        if (seed->id == id)
            return seed;
    return nullptr;
}

// Entries come in ascending pack id because the map is ordered, and a pack without questions has
// no entry. If there are questions but none has a counted pack id, the text is empty.
std::string describePackCounts(const std::vector<QuestionPtr>& questions) {
    if (questions.empty())
        return "No questions found at all:(";
    std::map<int, int> counts;
    for (const QuestionPtr& question : questions)
        if (question->pack1Id >= 0 && question->pack1Id < COUNTED_PACK_IDS)
            ++counts[question->pack1Id];
    std::vector<std::string> entries;
    for (const auto& [packId, count] : counts)
        entries.push_back(fmt::format("{{{}:{}}}", packId, count));
    return fmt::format("{}", fmt::join(entries, ","));
}

// Wraps a server list as the revise step of rewriteTable(). The list moves into the function
// object because that step runs on the connection's thread, when the caller's vector may be gone.
template <class Reviewed>
auto mergingWith(std::vector<Reviewed> serverList) {
    return [serverList = std::move(serverList)](std::vector<Reviewed> rows) {
        return mergeReviews(std::move(rows), serverList);
    };
}

} // namespace

AndroidDatabase::AndroidDatabase(Host host) : _host(std::move(host)) {}

void AndroidDatabase::inits() {
    _workingCopy.open(_host.encryptionKey());
}

// An absent error stands for a row that was not found, as getRow() reports it; it is thrown as
// "Database error:null null". Control never comes back from here, so a caller must finish its own
// bookkeeping first.
void AndroidDatabase::onError(const std::optional<engine::sql::Error>& error) const {
    const std::string prefix = "Database error:";
    if (!error) {
        _host.logError("null", prefix);
        throw std::runtime_error(prefix + "null null");
    }
    _host.logError(error->what(), prefix + error->what());
    throw std::runtime_error(prefix + "[SQL error] " + error->what());
}

// Packs

void AndroidDatabase::getAllPackages(Callback<const std::vector<PackPtr>&> callback) {
    // An empty pack table leaves the cache empty, so the next call reads the table again.
    if (!_packageArray.empty())
        return callback(cachedPacks());
    const auto fillCache = [this, callback](const std::vector<PackPtr>& packs) {
        for (const PackPtr& pack : packs)
            _packageArray[pack->id] = pack;
        callback(cachedPacks());
    };
    _packs.getTableContent({*this, fillCache}, _onError);
}

// Lists the packs in ascending id. The pointers are the cached objects themselves, so a use count
// raised later by countUseOfPack() also shows in lists handed out before, as long as the cache
// still holds those objects.
std::vector<PackPtr> AndroidDatabase::cachedPacks() const {
    std::vector<PackPtr> packs;
    for (const auto& [id, pack] : _packageArray)
        packs.push_back(pack);
    return packs;
}

void AndroidDatabase::updatePacks(std::vector<PackPtr> packs, Callback<const std::vector<PackPtr>&> callback) {
    // Emptied at once, so that the next getAllPackages() reads the table and does not answer with
    // the old packs. Until the cache is filled again, getPackKey() gives the default key.
    _packageArray.clear();
    // The merge runs on the connection's thread, so it gets plain copies and never touches the
    // pack objects shared with the caller.
    std::vector<PackVO> fromServer;
    for (const PackPtr& pack : packs)
        fromServer.push_back(*pack);

    const auto merge = [fromServer](const std::vector<PackVO>& stored) { return mergePacks(stored, fromServer); };
    const auto answer = [packs, callback](const std::vector<PackVO>& merged) {
        // mergePacks() keeps the server's order and rewriteTable() answers those same rows, so
        // index i means the same pack in both lists. If the stored pack 7 has useCount 12 and the
        // server's copy has 0, the caller's object ends with 12.
        for (std::size_t i = 0; i < packs.size(); ++i)
            copyLocalFields(merged[i], *packs[i]);
        callback(packs);
    };
    _packs.rewriteTable(merge, {*this, answer}, _onError);
}

void AndroidDatabase::updatePack(PackPtr pack, Callback<> callback) {
    // The pack is read at each attempt, so a retry writes the values the object has by then, not
    // those at the time of the call.
    retryWhileBusy(*this, SOON_SPREAD, [=, this] { return _packs.updateRow(*pack, callback, _onError); });
}

void AndroidDatabase::getPackUsageLog(int packId, Callback<int, const UsageLog&> callback) {
    const auto answer = [packId, callback](const UsageLog& log) { callback(packId, log); };
    retryWhileBusy(*this, SOON, [=, this] { return _packs.getUsageLog(packId, {*this, answer}); });
}

void AndroidDatabase::getPackSuccessRate(int packId, Callback<int, double> callback) {
    const auto answer = [packId, callback](double rate) { callback(packId, rate); };
    retryWhileBusy(*this, SOON, [=, this] { return _packs.getSuccessRate(packId, {*this, answer}); });
}

std::string AndroidDatabase::getPackKey(int packId) const {
    const auto cached = _packageArray.find(packId);
    // The default key serves both a pack that is not cached and a cached pack without a codename.
    return cached == _packageArray.end() ? DEFAULT_PACK_KEY : cached->second->codename.value_or(DEFAULT_PACK_KEY);
}

// Questions in play

void AndroidDatabase::getRandomQuestionFromPack(int level, int packId, Callback<const QuestionPtr&> callback,
                                                int useCount, Callback<const std::string&> failure) {
    if (!callback.isSet())
        throw std::invalid_argument("null pointer not acceptable");
    _randomQuestionQueue.issue(attemptOf({level, packId, useCount, std::move(callback), std::move(failure)}));
}

// Makes a draw repeatable by giving the attempt its own copy of it. Both outcomes must call
// releaseNext(), or requests waiting in the queue would stay there; the failure does so before it
// throws.
Attempt AndroidDatabase::attemptOf(const Draw& draw) {
    const auto drawn = [this, draw](const QuestionPtr& question) { onDrawn(draw, question); };
    const auto failed = [this](const engine::sql::Error& error) {
        _randomQuestionQueue.releaseNext();
        throw error;
    };
    return [=, this] {
        return _questions.drawRow(draw.level, draw.packId, draw.useCount, {*this, drawn}, {*this, failed});
    };
}

// Climbs through the use counts until a question turns up. drawRow() matches the count exactly, so
// the least shown questions come first. A draw that starts at 0 and finds nothing tries 0, 1, 2
// and so on up to 21, which makes 22 draws, and then reports the failure.
void AndroidDatabase::onDrawn(Draw draw, const QuestionPtr& question) {
    _randomQuestionQueue.releaseNext();
    if (question) {
        draw.callback(question);
    } else if (draw.useCount < HIGHEST_DRAWN_USE_COUNT) {
        ++draw.useCount;
        // Appended rather than issued: the release scheduled above comes 0.05 seconds later and
        // takes the latest entry, so this draw goes ahead of requests that were already waiting.
        _randomQuestionQueue.append(attemptOf(draw));
    } else {
        draw.failure(fmt::format("no question found for: lvl {}, pack {}", draw.level, draw.packId));
    }
}

void AndroidDatabase::getQuestion(int id, Callback<const QuestionPtr&> callback, ReadFault fault) {
    const auto found = [this, callback](const QuestionPtr& question) {
        _getQuestionQueue.releaseNext();
        callback(question);
    };
    // The queue is released before onError(), whose throw would otherwise leave the waiting reads
    // stuck. A missing row also arrives here, with no error, and is raised like a database failure
    // when the caller gave no fault handler.
    const auto failed = [this, fault](const std::optional<engine::sql::Error>& error) {
        _getQuestionQueue.releaseNext();
        if (!fault.isSet())
            onError(error);
        fault(error);
    };
    _getQuestionQueue.issue([=, this] { return _questions.getRow(id, {*this, found}, {*this, failed}); });
}

// Raises the counts in memory first and then writes the question and its packs. A second pack id
// of 0 or less means that there is no second pack to count.
void AndroidDatabase::raiseQuestionCount(QuestionPtr question) {
    ++question->useCount;
    writeQuestion(question);
    countUseOfPack(question->pack1Id);
    if (question->pack2Id > 0)
        countUseOfPack(question->pack2Id);
}

// A pack that is not in the cache is passed over; it is not fetched from the table.
void AndroidDatabase::countUseOfPack(int packId) {
    if (const auto cached = _packageArray.find(packId); cached != _packageArray.end()) {
        ++cached->second->useCount;
        updatePack(cached->second);
    }
}

// The pack statistics take 1 as correct and -1 as incorrect; other values count in neither.
void AndroidDatabase::setQuestionResult(QuestionPtr question, int result) {
    question->answerResult = result;
    writeQuestion(std::move(question));
}

// Holds the shared object, not a copy of its values, so a retry also writes changes made to the
// question while the statement was busy.
void AndroidDatabase::writeQuestion(QuestionPtr question) {
    retryWhileBusy(*this, SOON,
                   [this, question = std::move(question)] { return _questions.updateRow(*question, {}, _onError); });
}

// Question updates from the game server

void AndroidDatabase::updateQuestion(QuestionVO question, Callback<> callback, Callback<> fault) {
    retryWhileBusy(*this, SOON, [=, this, question = std::move(question)] {
        return _questions.updateFromServer(question, callback, {*this, fault});
    });
}

void AndroidDatabase::deleteQuestion(int id, Callback<> callback, Fault fault) {
    retryWhileBusy(*this, SOON, [=, this] { return _questions.deleteRow(id, callback, orOnError(fault)); });
}

void AndroidDatabase::addQuestion(QuestionVO question, Callback<const QuestionVO&> callback, Fault fault) {
    retryWhileBusy(*this, LATER_SPREAD,
                   [=, this] { return _questions.insertRow(question, callback, orOnError(fault)); });
}

void AndroidDatabase::addMultipleQuestions(std::vector<QuestionVO> questions, Callback<> callback, Fault fault) {
    // A list of zero or one question is rejected before anything is stored. insertRows() is never
    // refused, so it needs no retry.
    if (questions.size() < 2)
        throw std::invalid_argument("Rows length must be at least 2");
    _questions.insertRows(std::move(questions), std::move(callback), orOnError(std::move(fault)));
}

// Challenges

void AndroidDatabase::getAllChallanges(Callback<const std::vector<ChallangePtr>&> callback) {
    retryWhileBusy(*this, SOON, [=, this] { return _challanges.getTableContent(callback, _onError); });
}

// The callback gets the same object back, by then carrying the id of its new row.
void AndroidDatabase::addChallange(ChallangePtr challange, Callback<const ChallangePtr&> callback) {
    retryWhileBusy(*this, SOON_WIDELY_SPREAD,
                   [=, this] { return _challanges.insertRowAutoInc(challange, callback, _onError); });
}

void AndroidDatabase::updateChallange(ChallangePtr challange, Callback<> callback) {
    retryWhileBusy(*this, SOON_WIDELY_SPREAD,
                   [=, this] { return _challanges.updateRow(*challange, callback, _onError); });
}

void AndroidDatabase::deleteChallange(int id, Callback<> callback) {
    retryWhileBusy(*this, SOON_WIDELY_SPREAD, [=, this] { return _challanges.deleteRow(id, callback, _onError); });
}

// Flagged questions

void AndroidDatabase::flagNewQuestion(const QuestionVO& question) {
    // The row's own id is left open here; insertRowAutoInc() sets it on this object once the row
    // exists.
    const auto flagged = std::make_shared<QuestionFlaggedVO>(
        QuestionFlaggedVO{.questionId = question.id, .state = Ct_SubmittedStateVO::NEWLY_SUBMITTED.stateId});
    retryWhileBusy(*this, SOON_SPREAD, [=, this] { return _flagged.insertRowAutoInc(flagged); });
}

void AndroidDatabase::getAllFlagged(Callback<const std::vector<QuestionFlaggedPtr>&> callback) {
    _flagged.getTableContent(std::move(callback), _onError);
}

void AndroidDatabase::deleteFlaggedQ(int id, Callback<> callback) {
    retryWhileBusy(*this, SOON, [=, this] { return _flagged.deleteRow(id, callback, _onError); });
}

void AndroidDatabase::updateFlaggedQ(QuestionFlaggedPtr flagged, Callback<> callback) {
    retryWhileBusy(*this, SOON, [=, this] { return _flagged.updateRow(*flagged, callback, _onError); });
}

void AndroidDatabase::updateAllFlaggedQ(std::vector<QuestionFlaggedVO> serverList, Callback<> callback) {
    // Server rows without a local match are added above the highest local id: with local ids 3 and
    // 8, the first one gets 9.
    _flagged.rewriteTable(mergingWith(std::move(serverList)), {*this, std::move(callback)}, _onError);
}

// Submitted questions

void AndroidDatabase::addNewSubmitted(QuestionSubmittedPtr submitted) {
    retryWhileBusy(*this, SOON, [=, this] { return _submitted.insertRowAutoInc(submitted); });
}

void AndroidDatabase::getAllSubmitted(Callback<const std::vector<QuestionSubmittedPtr>&> callback) {
    _submitted.getTableContent(std::move(callback));
}

void AndroidDatabase::deleteSubmittedQ(int id, Callback<> callback) {
    retryWhileBusy(*this, SOON, [=, this] { return _submitted.deleteRow(id, callback, _onError); });
}

void AndroidDatabase::updateSubmittedQ(QuestionSubmittedPtr submitted, Callback<> callback) {
    retryWhileBusy(*this, SOON_WIDELY_SPREAD,
                   [=, this] { return _submitted.updateRow(*submitted, callback, _onError); });
}

void AndroidDatabase::updateAllSubmittedQ(std::vector<QuestionSubmittedVO> serverList, Callback<> callback) {
    _submitted.rewriteTable(mergingWith(std::move(serverList)), {*this, std::move(callback)}, _onError);
}

// Additional data

void AndroidDatabase::loadAdditionalData(Callback<> callback) {
    const auto fillCache = [this, callback](const std::vector<NG_DataDAO::Ptr>& rows) {
        // A missing value is cached as an empty string, which getAdditionalDataRow() treats as not
        // set.
        for (const auto& row : rows)
            _ngDataCache[row->id] = row->value.value_or("");
        callback();
    };
    _additionalData.getTableContent({*this, fillCache});
}

// A non-empty cached value wins, then the seed's value, then nothing. Before loadAdditionalData()
// has filled the cache, or after an empty value was set, the seed's value comes back.
std::optional<std::string> AndroidDatabase::getAdditionalDataRow(int id) const {
    if (const auto cached = _ngDataCache.find(id); cached != _ngDataCache.end() && !cached->second.empty())
        return cached->second;
    const auto seed = seedRow(id);
    return seed ? seed->value : std::nullopt;
}

void AndroidDatabase::settAdditionalDataRow(int id, std::string value) {
    const auto seed = seedRow(id);
    // Cached before the write, so a read right after this call sees the new value. The update
    // carries the whole row, which is why the seed's name goes along with the value.
    _ngDataCache[id] = value;
    _additionalData.updateRow({.id = id, .name = seed ? seed->name : std::nullopt, .value = std::move(value)});
}

// Maintenance

void AndroidDatabase::saveDatabaseToFile(Callback<> done, Callback<const std::string&> failed) {
    _workingCopy.dump(std::move(done), std::move(failed));
}

void AndroidDatabase::clearDatabaseQuestionsAndPacks(Callback<> callback) {
    // Handed over as the callback of the questions' deletion. The caller's own callback hangs on
    // the packs' deletion, so it does not report on the challenges.
    const auto deleteTheRest = [this, callback] {
        _challanges.deleteAll();
        _packs.deleteAll(callback);
    };
    _questions.deleteAll({*this, deleteTheRest});
}

void AndroidDatabase::getPacksCount(Callback<const std::string&> callback) {
    // Counts in memory from the full question list, which is why each call reads the whole table.
    const auto answer = [callback](const std::vector<QuestionPtr>& questions) {
        callback(describePackCounts(questions));
    };
    retryWhileBusy(*this, LATER, [=, this] { return _questions.getTableContent({*this, answer}, _onError); });
}

void AndroidDatabase::printAllQuestions() {
    _questions.getTableContent({});
}

} // namespace quorvane
