#pragma once

#include "android/db/PackDAOPlus.h"
#include "android/db/QuestionDAOPlus.h"
#include "android/db/Scheduling.h"
#include "android/db/WorkingCopy.h"
#include "db/IQuorvaneDatabase.h"

#include <functional>
#include <map>

namespace quorvane {

/// The question store on an encrypted SQL file: the shipped "database.db" of the application folder, worked on as a
/// copy in the storage folder. It keeps the packs that all screens share, and makes a request wait when its statement
/// is busy. Creating it touches no file.
class AndroidDatabase final : public IQuorvaneDatabase, public engine::Owner {
public:
    /// What the store needs of the game. Both are asked only when needed, so they may rely on services made later.
    struct Host {
        std::function<std::string()> encryptionKey;
        /// Writes to the backend's error log.
        std::function<void(const std::string& error, const std::string& message)> logError;
        /// Empty for "database.db" of the application folder.
        std::string shippedFile = {};
    };

    explicit AndroidDatabase(Host host);

    void loadAdditionalData(Callback<> callback) override;
    std::optional<std::string> getAdditionalDataRow(int id) const override;
    void settAdditionalDataRow(int id, std::string value) override;

    void getAllPackages(Callback<const std::vector<PackPtr>&> callback) override;
    void updatePacks(std::vector<PackPtr> packs, Callback<const std::vector<PackPtr>&> callback) override;
    void updatePack(PackPtr pack, Callback<> callback = {}) override;
    void getPackUsageLog(int packId, Callback<int, const UsageLog&> callback) override;

    void getAllChallanges(Callback<const std::vector<ChallangePtr>&> callback) override;
    void addChallange(ChallangePtr challange, Callback<const ChallangePtr&> callback) override;
    void updateChallange(ChallangePtr challange, Callback<> callback = {}) override;
    void deleteChallange(int id, Callback<> callback = {}) override;

    void getRandomQuestionFromPack(int level, int packId, Callback<const QuestionPtr&> callback, int useCount = 0,
                                   Callback<const std::string&> failure = {}) override;
    void getQuestion(int id, Callback<const QuestionPtr&> callback, ReadFault fault = {}) override;
    void updateQuestion(QuestionVO question, Callback<> callback, Callback<> fault = {}) override;
    void deleteQuestion(int id, Callback<> callback, Fault fault = {}) override;
    void addQuestion(QuestionVO question, Callback<const QuestionVO&> callback, Fault fault = {}) override;
    void addMultipleQuestions(std::vector<QuestionVO> questions, Callback<> callback, Fault fault = {}) override;
    void raiseQuestionCount(QuestionPtr question) override;
    void getPackSuccessRate(int packId, Callback<int, double> callback) override;
    void setQuestionResult(QuestionPtr question, int result) override;

    void flagNewQuestion(const QuestionVO& question) override;
    void getAllFlagged(Callback<const std::vector<QuestionFlaggedPtr>&> callback) override;
    void deleteFlaggedQ(int id, Callback<> callback) override;
    void updateFlaggedQ(QuestionFlaggedPtr flagged, Callback<> callback) override;
    void updateAllFlaggedQ(std::vector<QuestionFlaggedVO> serverList, Callback<> callback) override;

    void addNewSubmitted(QuestionSubmittedPtr submitted) override;
    void getAllSubmitted(Callback<const std::vector<QuestionSubmittedPtr>&> callback) override;
    void deleteSubmittedQ(int id, Callback<> callback) override;
    void updateSubmittedQ(QuestionSubmittedPtr submitted, Callback<> callback) override;
    void updateAllSubmittedQ(std::vector<QuestionSubmittedVO> serverList, Callback<> callback) override;

    void inits() override;

    std::string getPackKey(int packId) const override;

    /// Copies the database into the home folder as "db_dump_<Unix time>.db". Requests made meanwhile wait. `failed` is
    /// told why the copy could not be made; without it a failure is an uncaught error.
    void saveDatabaseToFile(Callback<> done = {}, Callback<const std::string&> failed = {});
    /// Deletes all questions, challenges and packs. The pack cache stays until the next updatePacks().
    void clearDatabaseQuestionsAndPacks(Callback<> callback);
    /// The number of questions per first pack, as "{7:120},{8:95}".
    void getPacksCount(Callback<const std::string&> callback);
    /// Reads every question and discards it, so that a damaged table shows as an uncaught error.
    void printAllQuestions();

private:
    struct Draw {
        int level;
        int packId;
        int useCount;
        Callback<const QuestionPtr&> callback;
        Callback<const std::string&> failure;
    };

    /// Logs the failure and raises it as an uncaught error.
    [[noreturn]] void onError(const std::optional<engine::sql::Error>& error) const;
    Fault orOnError(Fault fault) const {
        if (fault.isSet())
            return fault;
        return _onError;
    }

    Attempt attemptOf(const Draw& draw);
    void onDrawn(Draw draw, const QuestionPtr& question);
    void writeQuestion(QuestionPtr question);
    void countUseOfPack(int packId);
    std::vector<PackPtr> cachedPacks() const;

    Host _host;
    Fault _onError{*this, [this](const engine::sql::Error& error) { onError(error); }};

    engine::sql::Connection _connection;
    WorkingCopy _workingCopy{_connection, _host.shippedFile, _onError};
    PackDAOPlus _packs{_connection};
    QuestionDAOPlus _questions{_connection};
    QuestionFlaggedDAO _flagged{_connection};
    QuestionSubmittedDAO _submitted{_connection};
    NG_DataDAO _additionalData{_connection};
    ChallangeDAO _challanges{_connection};

    RequestQueue _randomQuestionQueue;
    RequestQueue _getQuestionQueue;
    std::map<int, PackPtr> _packageArray;
    std::map<int, std::string> _ngDataCache;
};

} // namespace quorvane
