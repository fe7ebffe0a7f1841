#pragma once

#include "core/Platform.h"
#include "db/IQuorvaneDatabase.h"
#include "network/Replies.h"
#include "network/Rest.h"
#include "network/responder/UpdateQResponse.h"

namespace quorvane {

class Game;

/// One operation for each call of the game server. Every call returns at once, has a timeout of its own, is never
/// retried, and ends in exactly one of its two callbacks. A call goes on when the owner of its callbacks is disposed.
/// A call that speaks for a player, or reads what is theirs, carries the backend's proof that this installation acts as
/// that player: the one it names, or the current one when it names an opponent or nobody.
class ModelService : public engine::Owner {
public:
    template <class Value>
    using Success = engine::Callback<const Value&>;
    using Done = engine::Callback<>;
    using Failure = engine::Callback<const FaultReason&>;
    using OptionalText = std::optional<std::string>;

    explicit ModelService(Game& game) : _game(game) {}

    void getAllPacks(Success<std::vector<PackPtr>> success, Failure failure = {});
    /// `since` is the Unix time of the pack's last update, 0 for never. The changes are handed over to `success`.
    void getUpdatedQuestionsFromPack(int packId, int since, engine::Callback<UpdateQResponse&&> success,
                                     Failure failure = {});
    /// The questions come in any order.
    void getQuestionBatch(const std::vector<int>& ids, Success<std::vector<QuestionPtr>> success, Failure failure = {});
    /// In the rows, `r` is 1 for a correct answer and 0 for any other.
    void postUsageLog(const IQuorvaneDatabase::UsageLog& rows, Done success, Failure failure = {});

    void getAllUserSubmitted(const std::string& playerId, Success<SubmittedList> success, Failure failure = {});
    /// Fails with SubmittedResponder::NO_DATA_ERROR when no submission is left to evaluate.
    void getRandomSubmitted(const std::string& playerId, Success<QuestionSubmittedVO> success, Failure failure = {});
    /// Answers whether submissions are open, which they are unless the server says otherwise.
    void getSubmittedState(Success<bool> success, Failure failure = {});
    /// Answers the texts of similar questions.
    void getDuplicates(const QuestionSubmittedVO& question, Success<std::vector<std::string>> success,
                       Failure failure = {});
    /// Answers the server's id of the submission.
    void postSubmittedQuestion(const QuestionSubmittedVO& question, Success<int> success, Failure failure = {});
    /// Speaks as the author, who may be a guest that this installation held before a login; by default the current
    /// player.
    void postCloseSubmitted(int serverId, const OptionalText& authorId, Done success, Failure failure = {});
    /// `type` is a CorrectorValue.
    void postQuestionEval(int serverId, std::string_view type, const std::string& playerId, const OptionalText& altText,
                          Done success, Failure failure = {});

    void getAllUserFlagged(const std::string& playerId, Success<FlaggedList> success, Failure failure = {});
    /// Answers the server's id of the report.
    void postFlaggedQuestions(const QuestionFlaggedVO& flagged, Success<int> success, Failure failure = {});
    /// As `postCloseSubmitted`.
    void postCloseFlagged(int serverId, const OptionalText& authorId, Done success, Failure failure = {});

    void getPlayerInfo(const std::string& playerId, Success<PlayerInfo> success, Failure failure = {});
    /// Answers a player id, or nothing when the server names none.
    void getRandomPlayer(Success<OptionalText> success, Failure failure = {});
    /// Answers the id of the linked player, or nothing when the server names none.
    void getUserByFacebookId(const std::string& socialId, Success<OptionalText> success, Failure failure = {});
    void postPlayerUpdate(const std::string& playerId, bool waitingChallenges, Done success = {}, Failure failure = {});
    void postPlayerFacebook(const std::string& playerId, const std::string& socialId, Done success = {},
                            Failure failure = {});
    void postPushToken(const std::string& playerId, const std::string& token, Platform platform, Done success,
                       Failure failure = {});
    void postNotifyUser(const std::string& playerId, bool newGame, Done success = {}, Failure failure = {});
    /// Reminds the opponent in the current player's name.
    void postPokeUser(const std::string& playerId, Done success = {}, Failure failure = {});

    void getAd(Success<std::vector<OwnAd>> success, Failure failure = {});

    /// Closes the latest request. Its failure callback hears of a timeout when the call's time is up.
    void cancelLastCall() { _rest.cancelLastCall(); }
    const std::string& lastUrl() const { return _rest.lastUrl(); }

private:
    using ResponderPtr = Rest::ResponderPtr;
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 28;

    /// `actingAs` is the player whose proof the call carries; empty for none.
    void get(const std::string& path, const engine::http::Fields& query, const ResponderPtr& responder,
             double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS, const std::string& actingAs = {});
    void post(const std::string& path, std::string content, const ResponderPtr& responder,
              const std::string& actingAs = {});
    engine::http::Fields proofOf(const std::string& playerId);
    std::string currentPlayer() const;
    void limitTime(engine::http::Call call, const ResponderPtr& responder, double timeoutSeconds);

    /// Responders for any JSON reply: one hands on what `pick` finds in it, the other only that it came.
    template <class Value, class Pick>
    ResponderPtr picking(Pick pick, Success<Value> success, Failure failure);
    ResponderPtr ignoringReply(Done success, Failure failure);

    Game& _game;
    Rest _rest;
};

} // namespace quorvane
