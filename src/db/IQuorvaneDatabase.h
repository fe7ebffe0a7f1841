#pragma once

#include "db/vo/ChallangeVOPlus.h"
#include "db/vo/PackVO.h"
#include "db/vo/QuestionFlaggedVO.h"
#include "db/vo/QuestionSubmittedVO.h"
#include "db/vo/QuestionVO.h"
#include "engine/runtime/Callback.h"
#include "engine/sql/Error.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

/// The last answer to one question, as the game server wants it reported.
struct UsageLogEntry {
    int id = 0; ///< Of the question.
    int r = 0;  ///< 1 correct, -1 wrong or too late.

    bool operator==(const UsageLogEntry&) const = default;
};

/// The one gateway to the local database of packs, questions, challenges, and flagged and submitted questions.
///
/// Operations return at once and report in a later frame; a write is carried out even when its caller is gone by then.
/// An object passed by pointer is read when its statement starts, which may be later than the call. Every read makes
/// new objects, except that all callers share the same packs. A failure that has no fault callback to go to becomes an
/// uncaught error.
///
/// The operations marked "whole table" must not overlap a read of the same whole table: they would be dropped.
class IQuorvaneDatabase {
public:
    template <class... Args>
    using Callback = engine::Callback<Args...>;
    using Fault = Callback<const engine::sql::Error&>;
    /// Receives no error when there is simply no such row.
    using ReadFault = Callback<const std::optional<engine::sql::Error>&>;
    using UsageLog = std::optional<std::vector<UsageLogEntry>>;

    virtual ~IQuorvaneDatabase() = default;

    /// Whole table.
    virtual void loadAdditionalData(Callback<> callback) = 0;
    /// The loaded text unless it is empty, else that of the seed row.
    virtual std::optional<std::string> getAdditionalDataRow(int id) const = 0;
    virtual void settAdditionalDataRow(int id, std::string value) = 0;

    /// In ascending id. Answers before it returns when the packs are cached; otherwise whole table.
    virtual void getAllPackages(Callback<const std::vector<PackPtr>&> callback) = 0;
    /// Replaces all packs and empties the cache. A pack that was stored takes over its `useCount`, `selected` and
    /// `updateAt`. Whole table.
    virtual void updatePacks(std::vector<PackPtr> packs, Callback<const std::vector<PackPtr>&> callback) = 0;
    virtual void updatePack(PackPtr pack, Callback<> callback = {}) = 0;
    /// Answers the pack id and the answered questions whose first pack it is; no list when there are none.
    virtual void getPackUsageLog(int packId, Callback<int, const UsageLog&> callback) = 0;

    virtual void getAllChallanges(Callback<const std::vector<ChallangePtr>&> callback) = 0;
    /// Sets the object's `id` before it calls back.
    virtual void addChallange(ChallangePtr challange, Callback<const ChallangePtr&> callback) = 0;
    virtual void updateChallange(ChallangePtr challange, Callback<> callback = {}) = 0;
    virtual void deleteChallange(int id, Callback<> callback = {}) = 0;

    /// One of the least-used questions of that level and pack, among those used from `useCount` to 21 times. Draws that
    /// have to wait are served latest first.
    virtual void getRandomQuestionFromPack(int level, int packId, Callback<const QuestionPtr&> callback,
                                           int useCount = 0, Callback<const std::string&> failure = {}) = 0;
    /// Reads that have to wait are served latest first.
    virtual void getQuestion(int id, Callback<const QuestionPtr&> callback, ReadFault fault = {}) = 0;
    /// Rewrites what the game server owns; the language, use count and answer result stay. A failure goes to `fault`
    /// alone.
    virtual void updateQuestion(QuestionVO question, Callback<> callback, Callback<> fault = {}) = 0;
    virtual void deleteQuestion(int id, Callback<> callback, Fault fault = {}) = 0;
    /// Stores a new question whole. A stored question of the same id is merged as by `updateQuestion`: an update may
    /// bring as new what the device has already, and what the player did with it must stay.
    virtual void addQuestion(QuestionVO question, Callback<const QuestionVO&> callback, Fault fault = {}) = 0;
    /// The same for all of at least two questions, or for none of them; throws when there are fewer. Move a long
    /// list in: copying thousands of questions takes milliseconds of the frame.
    virtual void addMultipleQuestions(std::vector<QuestionVO> questions, Callback<> callback, Fault fault = {}) = 0;
    /// Counts one showing in the question and in those of its packs that are cached.
    virtual void raiseQuestionCount(QuestionPtr question) = 0;
    /// Answers the pack id and the share of correct answers among its answered questions; 1 when there are none.
    virtual void getPackSuccessRate(int packId, Callback<int, double> callback) = 0;
    /// `result` is 1 for correct, -1 for wrong or too late.
    virtual void setQuestionResult(QuestionPtr question, int result) = 0;

    virtual void flagNewQuestion(const QuestionVO& question) = 0;
    /// Whole table.
    virtual void getAllFlagged(Callback<const std::vector<QuestionFlaggedPtr>&> callback) = 0;
    virtual void deleteFlaggedQ(int id, Callback<> callback) = 0;
    virtual void updateFlaggedQ(QuestionFlaggedPtr flagged, Callback<> callback) = 0;
    /// Takes over the verdicts of known rows and adds the unknown ones, by `serverId`. Whole table.
    virtual void updateAllFlaggedQ(std::vector<QuestionFlaggedVO> serverList, Callback<> callback) = 0;

    /// The object's `id` is set once the row exists.
    virtual void addNewSubmitted(QuestionSubmittedPtr submitted) = 0;
    /// Whole table.
    virtual void getAllSubmitted(Callback<const std::vector<QuestionSubmittedPtr>&> callback) = 0;
    virtual void deleteSubmittedQ(int id, Callback<> callback) = 0;
    virtual void updateSubmittedQ(QuestionSubmittedPtr submitted, Callback<> callback) = 0;
    /// Takes over the verdicts of known rows and adds the unknown ones, by `serverId`. Whole table.
    virtual void updateAllSubmittedQ(std::vector<QuestionSubmittedVO> serverList, Callback<> callback) = 0;

    /// Opens the database in the background, once. Operations that arrive before it is open wait for it.
    virtual void inits() = 0;

    /// The `codename` of the cached pack, else "Standart".
    virtual std::string getPackKey(int packId) const = 0;
};

} // namespace quorvane
