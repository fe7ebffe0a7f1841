/*
 * Stores the questions of the editions and works out what a device has to fetch. Question holds
 * the current content, while PackEntry ties a question to the packs it is or was in, with the time
 * it was added and flags for what no fetch has returned yet. put and remove raise these flags;
 * fetchDelta reads and then clears them. No transaction is opened here, so grouping the statements
 * is left to the caller.
 */
#include "server/data/Catalogue.h"

namespace server {

namespace {

// A PackEntry stays when its question moves away, so the question's own pack columns tell where it
// is now.
bool isInPack(const Row& question, std::int64_t packId) {
    return !question["deleted"].asBool() &&
           (question["pack1Id"].asInt64() == packId || question["pack2Id"].asInt64() == packId);
}

} // namespace

// Leaves out updatedAt and deleted, so that put can compare content alone with ==.
Question Question::fromRow(const Row& row) {
    return {.id = row["id"].asInt(),
            .text = row["text"].asText(),
            .answers = {row["correctAnswer"].asText(), row["answer2"].asText(), row["answer3"].asText(),
                        row["answer4"].asText()},
            .difficultyLevel = row["difficultyLevel"].asInt(),
            .additionalInfo = row["additionalInfo"].asText(),
            .pack1Id = row["pack1Id"].asInt(),
            .pack2Id = row["pack2Id"].asInt(),
            .createdById = row["createdById"].asText()};
}

void Catalogue::put(std::string_view edition, const Question& question, Origin origin) {
    const auto before = find(edition, question.id);
    // A deleted question is written again even if its content is the same. REPLACE makes a new
    // row, and deleted, which it does not name, returns to the column's default.
    if (before && !(*before)["deleted"].asBool() && Question::fromRow(*before) == question)
        return;

    // The update that causes the first import ends within the same second, and must not get it all again next time.
    const std::int64_t time = _storage.now() - (origin == Origin::Initial ? 1 : 0);
    _storage->run("REPLACE INTO Question(edition, id, text, correctAnswer, answer2, answer3, answer4, difficultyLevel,"
                  " additionalInfo, pack1Id, pack2Id, createdById, updatedAt) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                  {edition, question.id, question.text, question.answers[0], question.answers[1], question.answers[2],
                   question.answers[3], question.difficultyLevel, question.additionalInfo, question.pack1Id,
                   question.pack2Id, question.createdById, time});
    // Reaches the entries that exist so far, including that of a pack the question has just left,
    // whose owners must hear of the move.
    if (before)
        markChanged(edition, question.id);
    for (const int packId : {question.pack1Id, question.pack2Id}) {
        // A pack that the question stays in keeps its entry and addedAt; otherwise a mere
        // rewording would be reported as an addition.
        if (packId != 0 && !(before && isInPack(*before, packId)))
            _storage->run("REPLACE INTO PackEntry VALUES (?, ?, ?, ?, ?, 0)",
                          {edition, packId, question.id, time, origin == Origin::Change});
    }
}

void Catalogue::remove(std::string_view edition, int questionId) {
    _storage->run("UPDATE Question SET deleted = 1, updatedAt = ? WHERE edition = ? AND id = ?",
                  {_storage.now(), edition, questionId});
    markChanged(edition, questionId);
}

Catalogue::Delta Catalogue::fetchDelta(std::string_view edition, std::int64_t packId, std::int64_t since) {
    Delta delta;
    // With since 1000, an entry added at 900 whose question was updated at 1200 is a change, and
    // one added at 1000 is new. CROSS JOIN makes SQLite go through PackEntry first, so it starts
    // from the pack and not from the whole Question table.
    for (Row& row : _storage->all("SELECT q.*, e.addedAt >= ?3 OR e.unsentAddition AS isNew FROM PackEntry e"
                                  " CROSS JOIN Question q ON q.edition = e.edition AND q.id = e.questionId"
                                  " WHERE e.edition = ?1 AND e.packId = ?2"
                                  " AND (q.updatedAt >= ?3 OR e.unsentAddition OR e.unsentChange)",
                                  {edition, packId, since})) {
        // A question that has moved to another pack is a change, not a deletion: the player may own that pack too.
        if (row["deleted"].asBool())
            delta.deletedIds.push_back(row["id"].asInt());
        else if (row["isNew"].asBool() && isInPack(row, packId))
            delta.added.push_back(std::move(row));
        else
            delta.changed.push_back(std::move(row));
    }
    // Has to follow the select, which still needs the flags. They belong to the pack and not to a
    // device, so from here on other devices depend on their since.
    _storage->run("UPDATE PackEntry SET unsentAddition = 0, unsentChange = 0"
                  " WHERE edition = ? AND packId = ? AND (unsentAddition OR unsentChange)",
                  {edition, packId});
    return delta;
}

std::optional<Row> Catalogue::find(std::string_view edition, int questionId) {
    return _storage->first("SELECT * FROM Question WHERE edition = ? AND id = ?", {edition, questionId});
}

void Catalogue::markChanged(std::string_view edition, int questionId) {
    _storage->run("UPDATE PackEntry SET unsentChange = 1 WHERE edition = ? AND questionId = ?", {edition, questionId});
}

} // namespace server
