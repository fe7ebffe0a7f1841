/*
 * Serves a game edition's catalogue: it lists packs, sends what changed in a pack, looks up
 * questions by id, finds similar ones and adds up usage counts. Each handler gets its edition
 * through importedEdition(), which refreshes the catalogue's import before the handler's first
 * query. Where a call has parameters or a body, their presence, shape and size are checked ahead
 * of that refresh. Questions leave updates() and batch() in one shape, which questionsToJson()
 * builds.
 */
#include "server/api/QuestionApi.h"

#include "server/api/Conventions.h"
#include "server/data/Words.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

// Counts distinct ids, as the check sees a set: 1,500 ids of which 600 differ are accepted.
constexpr std::size_t MAX_BATCH_IDS = 1000;
/// Each entry costs two statements while every other request waits, and a log holds no more than a pack's questions.
constexpr std::size_t MAX_USAGE_ENTRIES = 10'000;
constexpr std::size_t MAX_DUPLICATES = 5;
/// A question counts as similar from this overlap of words on; having the same correct answer adds the bonus.
constexpr double SIMILAR_OVERLAP = 0.6;
// With the bonus, an overlap of 0.4 scores 0.7 and counts as similar, while one of 0.2 stays at
// 0.5 and does not.
constexpr double SAME_ANSWER_BONUS = 0.3;

// The column names double as JSON keys, so the rows must hold every column named here. The use
// count and the answer result go out as 0, whatever the Usage table holds.
Json questionsToJson(const engine::sql::Rows& rows, const Edition& edition) {
    Json list = Json::array();
    for (const Row& row : rows) {
        Json question{{"languageId", edition.languageId}, {"useCount", 0}, {"answerResult", 0}};
        for (const char* name : {"id", "difficultyLevel", "pack1Id", "pack2Id", "updatedAt"})
            question[name] = row[name].asInt64();
        for (const char* name :
             {"text", "correctAnswer", "answer2", "answer3", "answer4", "additionalInfo", "createdById"})
            question[name] = row[name].asText();
        list.push_back(std::move(question));
    }
    return list;
}

} // namespace

void QuestionApi::addRoutes(Router& router) {
    router.add("GET", "/api/{edition}/packs", this, &QuestionApi::packs);
    router.add("GET", "/api/{edition}/questions", this, &QuestionApi::updates);
    router.add("POST", "/api/{edition}/questions/batch", this, &QuestionApi::batch);
    router.add("GET", "/api/{edition}/questions/duplicates", this, &QuestionApi::duplicates);
    router.add("POST", "/api/{edition}/questions/usage", this, &QuestionApi::recordUsage);
}

Response QuestionApi::packs(const Request& request) {
    const Edition& edition = importedEdition(request);
    Json list = Json::array();
    // A pack entry alone does not count. Its question must also be undeleted and still name the
    // pack in pack1Id or pack2Id, or the count would include questions that have left the pack.
    // SQLite keeps the order of a CROSS JOIN, so it walks the pack's entries and looks up the
    // question of each.
    for (const Row& row : _storage->all("SELECT p.*, (SELECT count(*) FROM PackEntry e"
                                        "  CROSS JOIN Question q ON q.edition = e.edition AND q.id = e.questionId"
                                        "  WHERE e.edition = p.edition AND e.packId = p.id"
                                        "  AND NOT q.deleted AND p.id IN (q.pack1Id, q.pack2Id)) AS questionsCount"
                                        " FROM Pack p WHERE p.edition = ? ORDER BY p.id",
                                        {edition.code})) {
        // A device adopts "updateAt" for a pack it does not know yet, so anything but 0 would hide its questions.
        list.push_back({{"id", row["id"].asInt()},
                        {"languageId", edition.languageId},
                        {"name", row["name"].asText()},
                        {"price", row["price"].asDouble()},
                        {"description", row["description"].asText()},
                        {"isActive", true},
                        {"codename", row["codename"].asText()},
                        {"selected", true},
                        {"questionsCount", row["questionsCount"].asInt()},
                        {"useCount", 0},
                        {"updateAt", 0}});
    }
    return Response::json({{"packs", std::move(list)}});
}

Response QuestionApi::updates(const Request& request) {
    const std::int64_t packId = request.integerVariable("packId");
    // Without "since" the changes are counted from 0; "packId" has no such fallback.
    const std::int64_t since = request.integerVariable("since", 0);
    const Edition& edition = importedEdition(request);
    // An unknown pack is no error: a player may own one that has been withdrawn, and a refusal would end the update.
    const Catalogue::Delta delta = _catalogue.fetchDelta(edition.code, packId, since);
    // New and changed questions are sent whole, deleted ones as bare ids.
    return Response::json({{"newQuestions", questionsToJson(delta.added, edition)},
                           {"updatedQuestions", questionsToJson(delta.changed, edition)},
                           {"deletedQuestions", delta.deletedIds}});
}

Response QuestionApi::batch(const Request& request) {
    const Json body = request.jsonObject();
    // The set drops repeated ids and sorts the rest: for [7, 3, 7] the answer holds question 3,
    // then 7. Callers must match by id, not by position.
    const auto ids = fields::required(body, {"ids", fields::Type::IntegerList}).get<std::set<int>>();
    if (ids.size() > MAX_BATCH_IDS)
        throw Refusal(Status::TooLarge, "Too many ids");

    const Edition& edition = importedEdition(request);
    engine::sql::Rows found;
    // An id without a question is left out silently, so the answer may be shorter than the list
    // asked for, or empty.
    for (const int id : ids) {
        if (auto row = _catalogue.find(edition.code, id))
            found.push_back(std::move(*row));
    }
    return Response::json(questionsToJson(found, edition));
}

// Scores every undeleted question and waiting submission of the edition against the given text,
// and answers with the texts of the best matches, best first. The correct answer in "a1" is
// optional and can only raise a score.
Response QuestionApi::duplicates(const Request& request) {
    const auto text = request.variable("q");
    if (!text)
        throw Refusal(Status::BadRequest, "\"q\" must be given");
    const Words words = plainWords(*text);
    const Words answer = plainWords(request.variable("a1").value_or(""));

    std::vector<std::pair<double, std::string>> similar;
    // UNION folds rows that agree in both text and answer, so a submission that equals a question
    // is scored once.
    for (const Row& row :
         _storage->all("SELECT text, correctAnswer FROM Question WHERE edition = ?1 AND NOT deleted UNION"
                       " SELECT text, correctAnswer FROM Submission WHERE edition = ?1 AND state = 'waiting'",
                       {importedEdition(request).code})) {
        double score = overlap(words, plainWords(row["text"].asText()));
        // The bonus of 0.3 could not reach 0.6 by itself, so the answer is not even split into
        // words when the texts share none. The test for an empty answer keeps a call without "a1"
        // from matching rows whose answer yields no words.
        if (score > 0 && !answer.empty() && answer == plainWords(row["correctAnswer"].asText()))
            score += SAME_ANSWER_BONUS;
        if (score >= SIMILAR_OVERLAP)
            similar.emplace_back(score, row["text"].asText());
    }
    // Pairs compare by score first; equal scores fall back to the text, in descending order.
    std::ranges::sort(similar, std::greater());
    // Taking the smaller size matters, as resize() also grows: two matches would otherwise be
    // filled up to five with empty texts.
    similar.resize(std::min(similar.size(), MAX_DUPLICATES));

    Json texts = Json::array();
    for (const auto& [score, question] : similar)
        texts.push_back(question);
    return Response::json(texts);
}

Response QuestionApi::recordUsage(const Request& request) {
    // An empty body counts as an empty log and is answered as done.
    const Json entries = request.body.empty() ? Json::array() : request.json();
    if (!entries.is_array())
        throw Refusal(Status::BadRequest, "The body must be a JSON array");
    if (entries.size() > MAX_USAGE_ENTRIES)
        throw Refusal(Status::TooLarge, "Too many entries");

    const Edition& edition = importedEdition(request);
    for (const Json& entry : entries) {
        const int id = fields::integer(entry, "id");
        const int result = fields::integer(entry, "r");
        // The result is added to "correct" as it is, so any other number would spoil the count.
        if (result != 0 && result != 1)
            throw Refusal(Status::BadRequest, "\"r\" must be 0 or 1");
        // Questions that came from another server are passed over, or the device would send its log for ever.
        _storage->run("INSERT OR IGNORE INTO Usage(edition, questionId)"
                      " SELECT edition, id FROM Question WHERE edition = ? AND id = ?",
                      {edition.code, id});
        // The insert above makes sure that a known question has a row to update. For a new
        // question, the entries {"id": 7, "r": 1} and {"id": 7, "r": 0} add 2 to "answered" and 1
        // to "correct". For an unknown id neither statement touches a row.
        _storage->run("UPDATE Usage SET answered = answered + 1, correct = correct + ?"
                      " WHERE edition = ? AND questionId = ?",
                      {result, edition.code, id});
    }
    return Response::done();
}

// Handlers here call this in place of editionOf(), as a query made before the refresh could read
// an outdated catalogue.
const Edition& QuestionApi::importedEdition(const Request& request) {
    const Edition& edition = editionOf(request);
    _catalogueImport.refresh(edition.code);
    return edition;
}

} // namespace server
