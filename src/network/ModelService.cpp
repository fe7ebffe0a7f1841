/*
 * Translates each operation into a path, a query or JSON body, and a responder that decodes the
 * reply for the caller's callbacks. All requests pass through `get` or `post`, which add the
 * acting player's credentials, send the request through `_rest` and hand the running call to
 * `limitTime`. The responder is shared between the request and the timer, and its record of having
 * been called decides whether the timer still has to report a failure.
 */
#include "network/ModelService.h"

#include "core/Game.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "flx/UserProxy.h"
#include "network/responder/Decoding.h"
#include "network/responder/Responders.h"
#include "network/serialize/Serializer.h"

using engine::http::percentEncode;
using nlohmann::json;
using std::make_shared;
using std::to_string;

namespace quorvane {
namespace {

// These replace the default time of single GET calls. `post` takes no time of its own, so sending
// a submission gets the default and not the 14 seconds, which apply to fetching one and to asking
// for the state.
constexpr double QUESTION_UPDATE_TIMEOUT_SECONDS = 40;
constexpr double SUBMISSION_TIMEOUT_SECONDS = 14;
constexpr double SOCIAL_LOOKUP_TIMEOUT_SECONDS = 12;
constexpr double PLAYER_INFO_TIMEOUT_SECONDS = 8;

std::string body(const json& value) {
    return Serializer::serialize(value);
}

template <class T>
T field(const json& object, const char* key) {
    // Value-initialized, so a number is 0 and an optional is empty wherever the read leaves it
    // alone.
    T value{};
    DbRecord(object).read(key, value);
    return value;
}

std::optional<std::string> text(const json& object, const char* key) {
    return field<std::optional<std::string>>(object, key);
}

std::optional<bool> flag(const json& object, const char* key) {
    // Keeps an absent key apart from false. `contains` is also false when the reply is not an
    // object, so such a reply gives nothing.
    return object.contains(key) ? std::optional(field<bool>(object, key)) : std::nullopt;
}

int serverId(const json& reply) {
    return field<int>(reply, "id");
}

// A reply that is not an array gives an empty list, not a failure. Elements of other types are
// skipped, because their conversion to a string would throw: "a", 5, "b" gives "a", "b".
std::vector<std::string> texts(const json& reply) {
    std::vector<std::string> list;
    if (reply.is_array())
        for (const json& element : reply)
            if (element.is_string())
                list.push_back(element);
    return list;
}

std::vector<OwnAd> ads(const json& reply) {
    std::vector<OwnAd> list;
    // The key must be tested first, since the const `operator[]` may not be used with a key that
    // is absent. Without an array the list is empty, and an ad without one of its addresses gets
    // an empty string there.
    if (reply.contains("ads") && reply["ads"].is_array())
        for (const json& ad : reply["ads"])
            list.push_back({field<int>(ad, "id"), field<int>(ad, "maxViews"), text(ad, "url").value_or(""),
                            text(ad, "redirect_android").value_or(""), text(ad, "redirect_iOS").value_or("")});
    return list;
}

} // namespace

template <class Value, class Pick>
ModelService::ResponderPtr ModelService::picking(Pick pick, Success<Value> success, Failure failure) {
    // `pick` runs when the reply has been decoded. Its result is a temporary that lives until
    // `success` returns, so a receiver that needs it longer must copy it.
    const Success<json> decoded{*this, [pick, success](const json& reply) { success(pick(reply)); }};
    return make_shared<JsonResponder>(decoded, std::move(failure));
}

ModelService::ResponderPtr ModelService::ignoringReply(Done success, Failure failure) {
    return make_shared<JsonResponder>(Success<json>{*this, [success] { success(); }}, std::move(failure));
}

void ModelService::getAllPacks(Success<std::vector<PackPtr>> success, Failure failure) {
    get("/packs", {}, make_shared<PackResponder>(success, failure));
}

void ModelService::getUpdatedQuestionsFromPack(int packId, int since, engine::Callback<UpdateQResponse&&> success,
                                               Failure failure) {
    get("/questions", {{"since", to_string(since)}, {"packId", to_string(packId)}},
        make_shared<UpdateQuestionsResponder>(success, failure), QUESTION_UPDATE_TIMEOUT_SECONDS);
}

void ModelService::getQuestionBatch(const std::vector<int>& ids, Success<std::vector<QuestionPtr>> success,
                                    Failure failure) {
    post("/questions/batch", body({{"ids", ids}}), make_shared<QuestionsArrayResponder>(success, failure));
}

void ModelService::postUsageLog(const IQuorvaneDatabase::UsageLog& rows, Done success, Failure failure) {
    // Starts as an array, because a default json is null and a log without rows would then be sent
    // as null. A log that is absent altogether is sent as an empty body instead.
    json list = json::array();
    for (const UsageLogEntry& row : rows.value_or(std::vector<UsageLogEntry>()))
        list.push_back({{"id", row.id}, {"r", row.r}});
    post("/questions/usage/", rows ? body(list) : "", ignoringReply(success, failure));
}

// The player id serves twice: in the path, encoded so that a slash in it cannot add a segment, and
// as the player whose credentials the call carries.
void ModelService::getAllUserSubmitted(const std::string& playerId, Success<SubmittedList> success, Failure failure) {
    get("/submittedQuestions/" + percentEncode(playerId), {}, make_shared<SubmittedArrayResponder>(success, failure),
        DEFAULT_TIMEOUT_SECONDS, playerId);
}

void ModelService::getRandomSubmitted(const std::string& playerId, Success<QuestionSubmittedVO> success,
                                      Failure failure) {
    get("/submittedQuestions/toeval/" + percentEncode(playerId), {}, make_shared<SubmittedResponder>(success, failure),
        SUBMISSION_TIMEOUT_SECONDS, playerId);
}

void ModelService::getSubmittedState(Success<bool> success, Failure failure) {
    // The default stands in for a missing flag, not for a failed call, which goes to `failure`.
    const auto isOpen = [](const json& reply) { return flag(reply, "open").value_or(true); };
    get("/submittedQuestions/state/", {}, picking(isOpen, success, failure), SUBMISSION_TIMEOUT_SECONDS);
}

void ModelService::getDuplicates(const QuestionSubmittedVO& question, Success<std::vector<std::string>> success,
                                 Failure failure) {
    // All five fields are sent every time, with an empty string for a text that the question
    // lacks.
    const engine::http::Fields query{{"q", question.text.value_or("")},
                                     {"a1", question.correctAnswer.value_or("")},
                                     {"a2", question.answer2.value_or("")},
                                     {"a3", question.answer3.value_or("")},
                                     {"a4", question.answer4.value_or("")}};
    get("/questions/duplicates", query, picking(texts, success, failure));
}

void ModelService::postSubmittedQuestion(const QuestionSubmittedVO& question, Success<int> success, Failure failure) {
    // The credentials are those of the player named in the submission; the current player stands
    // in when it names none.
    post("/submittedQuestions", Serializer::serialize(question), picking(serverId, success, failure),
         question.playerId.value_or(currentPlayer()));
}

void ModelService::postCloseSubmitted(int serverId, const OptionalText& authorId, Done success, Failure failure) {
    // The author is not part of the path or the body, which is empty; the id serves to choose the
    // credentials.
    post("/submittedQuestions/close/" + to_string(serverId), "", ignoringReply(success, failure),
         authorId.value_or(currentPlayer()));
}

void ModelService::postQuestionEval(int serverId, std::string_view type, const std::string& playerId,
                                    const OptionalText& altText, Done success, Failure failure) {
    json vote = {{"type", type}, {"playerId", playerId}};
    // The key is left out when there is no alternative text. An empty text that is present is
    // still sent.
    if (altText)
        vote["altText"] = *altText;
    post("/submittedQuestions/eval/" + to_string(serverId), body(vote), ignoringReply(success, failure), playerId);
}

void ModelService::getAllUserFlagged(const std::string& playerId, Success<FlaggedList> success, Failure failure) {
    get("/flaggedQuestions/" + percentEncode(playerId), {}, make_shared<FlaggedResponder>(success, failure),
        DEFAULT_TIMEOUT_SECONDS, playerId);
}

void ModelService::postFlaggedQuestions(const QuestionFlaggedVO& flagged, Success<int> success, Failure failure) {
    // Chooses the credentials as `postSubmittedQuestion` does, from the report's own player first.
    post("/flaggedQuestions", Serializer::serialize(flagged), picking(serverId, success, failure),
         flagged.playerId.value_or(currentPlayer()));
}

void ModelService::postCloseFlagged(int serverId, const OptionalText& authorId, Done success, Failure failure) {
    post("/flaggedQuestions/close/" + to_string(serverId), "", ignoringReply(success, failure),
         authorId.value_or(currentPlayer()));
}

void ModelService::getPlayerInfo(const std::string& playerId, Success<PlayerInfo> success, Failure failure) {
    const auto info = [](const json& reply) {
        // Both flags stay optional, so that the receiver can tell a flag the server left out from
        // one that is false.
        return PlayerInfo{flag(reply, "ban"), flag(reply, "waitingChallenges")};
    };
    get("/players/" + percentEncode(playerId), {}, picking(info, success, failure), PLAYER_INFO_TIMEOUT_SECONDS,
        playerId);
}

void ModelService::getRandomPlayer(Success<OptionalText> success, Failure failure) {
    const auto playerId = [](const json& reply) { return text(reply, "playerId"); };
    // Told who asks, the server draws nobody of this installation's.
    get("/players/random", {}, picking(playerId, success, failure), DEFAULT_TIMEOUT_SECONDS, currentPlayer());
}

void ModelService::getUserByFacebookId(const std::string& socialId, Success<OptionalText> success, Failure failure) {
    // The player id comes under "floxId" here, but under "playerId" in the reply to
    // `getRandomPlayer`. This call names no acting player and so carries no credentials.
    const auto playerId = [](const json& reply) { return text(reply, "floxId"); };
    get("/players/facebook/" + percentEncode(socialId), {}, picking(playerId, success, failure),
        SOCIAL_LOOKUP_TIMEOUT_SECONDS);
}

void ModelService::postPlayerUpdate(const std::string& playerId, bool waitingChallenges, Done success,
                                    Failure failure) {
    // The player may be the opponent, to whom a challenge has just been handed.
    post("/players", body({{"playerId", playerId}, {"waitingChallenges", waitingChallenges}}),
         ignoringReply(success, failure), currentPlayer());
}

void ModelService::postPlayerFacebook(const std::string& playerId, const std::string& socialId, Done success,
                                      Failure failure) {
    // Shares its path with `postPlayerUpdate`; the keys in the body tell the two apart. The
    // credentials here are those of the player being linked, not of the current one.
    post("/players", body({{"playerId", playerId}, {"facebookId", socialId}}), ignoringReply(success, failure),
         playerId);
}

void ModelService::postPushToken(const std::string& playerId, const std::string& token, Platform platform, Done success,
                                 Failure failure) {
    // Any platform other than `ANDROID` is sent as "ios".
    const char* system = platform == Platform::ANDROID ? "android" : "ios";
    post("/players/pushtoken", body({{"playerId", playerId}, {"token", token}, {"platform", system}}),
         ignoringReply(success, failure), playerId);
}

void ModelService::postNotifyUser(const std::string& playerId, bool newGame, Done success, Failure failure) {
    // `playerId` is the one to be notified, so it goes into the body while the credentials are the
    // current player's.
    post("/players/notify", body({{"playerId", playerId}, {"newGame", newGame}}), ignoringReply(success, failure),
         currentPlayer());
}

void ModelService::postPokeUser(const std::string& playerId, Done success, Failure failure) {
    // Two players are involved: the id is that of the player to be reminded, the name and the
    // credentials are the current player's.
    post("/players/poke", body({{"playerId", playerId}, {"challengerName", _game.userProxy().currentUser().name}}),
         ignoringReply(success, failure), currentPlayer());
}

void ModelService::getAd(Success<std::vector<OwnAd>> success, Failure failure) {
    // The stage size and the language are read at the time of the call, so each request reflects
    // their present values.
    const engine::http::Fields query{{"screenWidth", to_string(engine::stage().stageWidth())},
                                     {"screenHeight", to_string(engine::stage().stageHeight())},
                                     {"lang", Game::LANG->shorthand}};
    get("/ads", query, picking(ads, success, failure));
}

void ModelService::get(const std::string& path, const engine::http::Fields& query, const ResponderPtr& responder,
                       double timeoutSeconds, const std::string& actingAs) {
    // The request is sent first, because the timer needs the call that this returns in order to
    // close it.
    limitTime(_rest.doRestCallGet(path, responder, query, proofOf(actingAs)), responder, timeoutSeconds);
}

void ModelService::post(const std::string& path, std::string content, const ResponderPtr& responder,
                        const std::string& actingAs) {
    limitTime(_rest.doRestPostJson(path, responder, std::move(content), proofOf(actingAs)), responder,
              DEFAULT_TIMEOUT_SECONDS);
}

engine::http::Fields ModelService::proofOf(const std::string& playerId) {
    // An empty id stands for a call without credentials, as in `getAllPacks`, which passes no
    // player. The same holds when `currentPlayer` returns an empty id.
    return playerId.empty() ? engine::http::Fields() : _game.backend().credentials(playerId);
}

std::string ModelService::currentPlayer() const {
    return _game.userProxy().id();
}

void ModelService::limitTime(engine::http::Call call, const ResponderPtr& responder, double timeoutSeconds) {
    // The timer is not stopped by a reply; it fires regardless and then checks the responder. If
    // player information arrives after 3 seconds, the timer still fires at 8 and returns at once.
    // A request closed by `cancelLastCall` without an answer is reported here as a timeout. The
    // lambda is mutable because it closes its own copy of the call.
    engine::delayedCall(*this, timeoutSeconds, [call, responder]() mutable {
        if (responder->hasBeenCalled())
            return;
        // Closed before the fault is reported, so that the failure callback runs with the request
        // already given up.
        call.close();
        responder->fault({FaultReason::Kind::Timeout, "Timeout"});
    });
}

} // namespace quorvane
