/*
 * Takes in players' questions and flags, hands waiting questions to other players for a vote, and
 * lets the author close a contribution that has been decided. Submissions and flags lie in two
 * tables with common columns, so the shared steps take a Contribution kind and get the table from
 * tableOf. Submitting, voting and flagging pass through contributor, which also turns away the
 * banned and enrols the player; calls with the player in their path pass through pathPlayer, which
 * checks only who is asking. The state of a contribution is read here but never set.
 */
#include "server/api/CommunityApi.h"

#include "server/api/Conventions.h"
#include "server/data/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {

namespace {

constexpr std::size_t MAX_QUESTION_LENGTH = 256;
constexpr std::size_t MAX_ANSWER_LENGTH = 25;
constexpr std::size_t MAX_COMMENT_LENGTH = 434;
constexpr std::size_t MAX_VERDICT_LENGTH = 16;
// A vote must match one of these exactly, and the list is also quoted in the refusal.
constexpr std::array<std::string_view, 4> VERDICTS{"correct", "rephrase", "poor", "spam"};
/// None chosen, typo, error, other.
constexpr std::array FLAG_TYPES{0, 1, 2, 5};

/// As many as the game's own screens let a player have waiting for a decision.
constexpr int MAX_WAITING_SUBMISSIONS = 10;
constexpr int MAX_WAITING_FLAGS = 15;
constexpr int MAX_WAITING_FLAGS_OF_GUEST = 6;

/// For this long a submission counts as just handed out. The game fetches the next one while the last is on screen.
constexpr std::int64_t HANDOUT_SECONDS = 600;

// The columns that both tables share. Without a reason for rejection, the JSON carries a null, so
// the key is there in either case.
Json contributionToJson(const Row& row) {
    const auto reason = row["rejectReason"].asOptionalText();
    return {{"id", row["id"].asInt()},
            {"text", row["text"].asText()},
            {"playerId", row["playerId"].asText()},
            {"state", row["state"].asText()},
            {"rejectReason", reason ? Json(*reason) : Json()},
            {"isClosed", row["isClosed"].asBool()}};
}

// Needs a row of Submission, as the language and the answers are not columns that the two kinds
// share.
Json submissionToJson(const Row& row) {
    Json submission = contributionToJson(row);
    submission["languageId"] = row["languageId"].asInt();
    for (const char* name : {"correctAnswer", "answer2", "answer3", "answer4"})
        submission[name] = row[name].asText();
    return submission;
}

Json flagToJson(const Row& row) {
    Json flag = contributionToJson(row);
    flag["questionId"] = row["questionId"].asInt();
    flag["type"] = row["type"].asInt();
    return flag;
}

} // namespace

void CommunityApi::addRoutes(Router& router) {
    router.add("GET", "/api/{edition}/submittedQuestions/state", this, &CommunityApi::submissionState);
    router.add("POST", "/api/{edition}/submittedQuestions", this, &CommunityApi::submit);
    router.add("GET", "/api/{edition}/submittedQuestions/{player}", this, &CommunityApi::submissionsOfPlayer);
    router.add("GET", "/api/{edition}/submittedQuestions/toeval/{player}", this, &CommunityApi::handOutSubmission);
    router.add("POST", "/api/{edition}/submittedQuestions/eval/{id}", this, &CommunityApi::vote);
    // One method closes both kinds. Binding the kind as the first argument leaves a handler that
    // takes just the request.
    router.add("POST", "/api/{edition}/submittedQuestions/close/{id}",
               std::bind_front(&CommunityApi::close, this, Contribution::Submission));
    router.add("POST", "/api/{edition}/flaggedQuestions", this, &CommunityApi::flag);
    router.add("GET", "/api/{edition}/flaggedQuestions/{player}", this, &CommunityApi::flagsOfPlayer);
    router.add("POST", "/api/{edition}/flaggedQuestions/close/{id}",
               std::bind_front(&CommunityApi::close, this, Contribution::Flag));
}

Response CommunityApi::submissionState(const Request& request) {
    // Called only for its refusal of an unknown edition; whether submissions are open is asked for
    // all editions together.
    editionOf(request);
    return Response::json({{"open", Moderation(_storage).submissionsOpen()}});
}

Response CommunityApi::submit(const Request& request) {
    const Edition& edition = editionOf(request);
    const Json body = request.jsonObject();
    const auto answer = [&](const char* name) { return fields::text(body, name, MAX_ANSWER_LENGTH); };
    const std::string author = contributor(request, body);
    // Comes after contributor, so the count is made for a player whom the request may speak for.
    requireRoomFor(Contribution::Submission, author, MAX_WAITING_SUBMISSIONS);
    _storage->run("INSERT INTO Submission(edition, playerId, languageId, text, correctAnswer, answer2, answer3,"
                  " answer4) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {edition.code, author, fields::integer(body, "languageId"),
                   fields::text(body, "text", MAX_QUESTION_LENGTH), answer("correctAnswer"), answer("answer2"),
                   answer("answer3"), answer("answer4")});
    // Read right after its insert, since a later insert on the same connection would replace the
    // value.
    const std::int64_t id = _storage->lastInsertRowId();
    if (!Moderation(_storage).submissionsOpen())
        throw Refusal(Status::Forbidden, "Submissions are closed");
    // The operator will need the edition's packs to place it.
    _catalogueImport.refresh(edition.code);
    return Response::json({{"id", id}});
}

// Lists the player's submissions in every state, closed ones too, in the order they were made.
Response CommunityApi::submissionsOfPlayer(const Request& request) {
    Json list = Json::array();
    for (const Row& row : _storage->all("SELECT * FROM Submission WHERE playerId = ? AND edition = ? ORDER BY id",
                                        {pathPlayer(request), editionOf(request).code}))
        list.push_back(submissionToJson(row));
    return Response::json({{"submittedQuestions", std::move(list)}});
}

// Picks at random among the edition's waiting submissions, leaving out the player's own, those
// they have voted on, and those handed to them within the last HANDOUT_SECONDS. With the clock at
// 10000, a handout later than 9400 still counts. The window holds for this player alone: others
// may get the same submission meanwhile, and it can return to this one if they let it pass without
// a vote.
Response CommunityApi::handOutSubmission(const Request& request) {
    const std::string& corrector = pathPlayer(request);
    const auto row = _storage->first(
        "SELECT * FROM Submission s WHERE state = 'waiting' AND edition = ?1 AND playerId <> ?2"
        " AND NOT EXISTS (SELECT 1 FROM Vote v WHERE v.submissionId = s.id AND v.playerId = ?2)"
        " AND id NOT IN (SELECT submissionId FROM LastHandout h WHERE h.playerId = ?2 AND handedAt > ?3)"
        " ORDER BY random() LIMIT 1",
        {editionOf(request).code, corrector, _storage.now() - HANDOUT_SECONDS});
    // Having nothing to hand out is an ordinary outcome, not a refusal. A player who asks again at
    // once while a single submission is waiting ends up here.
    if (!row)
        return Response::done();
    // Noted at once, so that fetching the next submission passes over this one before any vote on
    // it has arrived.
    _storage->run("REPLACE INTO LastHandout VALUES (?, ?, ?)", {corrector, (*row)["id"], _storage.now()});
    return Response::json(submissionToJson(*row));
}

// Stores the vote and nothing more; the submission stays in its state however many votes it
// gathers.
Response CommunityApi::vote(const Request& request) {
    const Json body = request.jsonObject();
    const std::string verdict = fields::text(body, "type", MAX_VERDICT_LENGTH);
    if (std::ranges::count(VERDICTS, verdict) == 0)
        throw Refusal(Status::BadRequest, fmt::format("\"type\" must be one of {}", fmt::join(VERDICTS, ", ")));
    // Read before contributor runs, so that a malformed body is refused before the player is
    // enrolled.
    const auto altText = fields::optionalText(body, "altText", MAX_QUESTION_LENGTH);
    const std::string corrector = contributor(request, body);

    const Row submission = addressed(Contribution::Submission, request);
    if (submission["playerId"].asText() == corrector)
        throw Refusal(Status::Forbidden, "Nobody votes on their own submission");
    // A second vote is refused rather than ignored, since the game pays a coin for each that succeeds.
    if (_storage->run("INSERT OR IGNORE INTO Vote VALUES (?, ?, ?, ?)",
                      {submission["id"], corrector, verdict, altText}) == 0)
        throw Refusal(Status::Conflict, "This player has voted on it already");
    return Response::done();
}

Response CommunityApi::flag(const Request& request) {
    const Edition& edition = editionOf(request);
    const Json body = request.jsonObject();
    const std::string comment = fields::text(body, "text", MAX_COMMENT_LENGTH);
    const int questionId = fields::integer(body, "questionId");
    const int type = fields::integer(body, "type");
    if (std::ranges::count(FLAG_TYPES, type) == 0)
        throw Refusal(Status::BadRequest, fmt::format("\"type\" must be one of {}", fmt::join(FLAG_TYPES, ", ")));
    const std::string playerId = contributor(request, body);
    const bool isGuest = _accounts.find(edition.code, playerId).value()["authType"].asText() == "guest";
    // A guest with 6 waiting flags is refused a seventh, while other players may have 15 waiting.
    requireRoomFor(Contribution::Flag, playerId, isGuest ? MAX_WAITING_FLAGS_OF_GUEST : MAX_WAITING_FLAGS);

    // Refreshed before the lookup, so that the question is sought in the catalogue as it stands
    // after the import. The limit is checked earlier, which spares the refresh for a flag that
    // would be refused anyway.
    _catalogueImport.refresh(edition.code);
    if (!Catalogue(_storage).find(edition.code, questionId))
        throw Refusal(Status::NotFound, "No such question");
    _storage->run("INSERT INTO Flag(edition, playerId, questionId, type, text) VALUES (?, ?, ?, ?, ?)",
                  {edition.code, playerId, questionId, type, comment});
    return Response::json({{"id", _storage->lastInsertRowId()}});
}

// A banned player can still read this list, and learns of the ban from it, because pathPlayer does
// not look at the standing.
Response CommunityApi::flagsOfPlayer(const Request& request) {
    const std::string& playerId = pathPlayer(request);
    Json list = Json::array();
    for (const Row& row : _storage->all("SELECT * FROM Flag WHERE playerId = ? AND edition = ? ORDER BY id",
                                        {playerId, editionOf(request).code}))
        list.push_back(flagToJson(row));
    return Response::json({{"userIsBanned", _roster.standing(playerId).banned}, {"flaggedQuestions", std::move(list)}});
}

Response CommunityApi::close(Contribution kind, const Request& request) {
    // The path names only the contribution, so its row has to be loaded before it is known whom
    // the request must act as. An unknown id is therefore reported as not found, whoever asks.
    const Row row = addressed(kind, request);
    _accounts.requireActingAs(request, row["playerId"].asText());
    if (row["state"].asText() == "waiting")
        throw Refusal(Status::Conflict, "It has not been decided yet");
    // Closing again succeeds: the game pays only once it hears the reply, and the first one may have been lost.
    _storage->run(fmt::format("UPDATE {} SET isClosed = 1 WHERE id = ?", tableOf(kind)), {row["id"]});
    return Response::done();
}

// The order matters: enrolling comes last, so a request that is refused for its player or for a
// ban leaves the roster unchanged.
std::string CommunityApi::contributor(const Request& request, const Json& body) {
    std::string playerId = playerIdField(body);
    _accounts.requireActingAs(request, playerId);
    if (_roster.standing(playerId).banned)
        throw Refusal(Status::Forbidden, "This player is banned");
    _roster.enrol(playerId);
    return playerId;
}

// Counts over all editions together, and only what is still waiting, so each decision makes room
// again. With a limit of 10, a player with 9 waiting passes and one with 10 is refused.
void CommunityApi::requireRoomFor(Contribution kind, const std::string& playerId, int maxWaiting) {
    // A count yields one row even when nothing matches, so there is a value to take.
    const int waiting =
        _storage
            ->first(fmt::format("SELECT count(*) FROM {} WHERE playerId = ? AND state = 'waiting'", tableOf(kind)),
                    {playerId})
            .value()[0]
            .asInt();
    if (waiting >= maxWaiting)
        throw Refusal(Status::TooManyRequests,
                      fmt::format("At most {} of a player's {} may wait for a decision", maxWaiting,
                                  kind == Contribution::Submission ? "questions" : "flags"));
}

// The edition is part of the lookup, so an id that belongs to another edition is not found. SQL
// cannot bind a table name as a parameter, which is why it is formatted in from the kind, while
// the id and edition are bound.
Row CommunityApi::addressed(Contribution kind, const Request& request) {
    auto row = _storage->first(fmt::format("SELECT * FROM {} WHERE id = ? AND edition = ?", tableOf(kind)),
                               {request.integerCapture("id"), editionOf(request).code});
    if (!row)
        throw Refusal(Status::NotFound, fmt::format("{} not found", tableOf(kind)));
    // The row sits inside the optional, so without the explicit move it would be copied.
    return std::move(*row);
}

// Gives back a reference, which must not be kept beyond the request.
const std::string& CommunityApi::pathPlayer(const Request& request) {
    const std::string& playerId = request.capture("player");
    _accounts.requireActingAs(request, playerId);
    return playerId;
}

} // namespace server
