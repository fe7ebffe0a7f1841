/*
 * Carries out the operator's decisions in the database and lists what still waits. Accepting and
 * rejecting both go through decide, which lets a row leave the waiting state once; an accepted
 * submission then becomes a question through Catalogue. Bans are handed to Roster, and the switch
 * for submissions is a row in Setting.
 */
#include "server/data/Moderation.h"

#include "server/data/Catalogue.h"
#include "server/data/Roster.h"

#include <fmt/core.h>

namespace server {

// The name goes into SQL text, where a table cannot be a bound parameter, and into messages. A
// third kind would count as Flag until it gets a case of its own.
const char* tableOf(Contribution kind) {
    return kind == Contribution::Submission ? "Submission" : "Flag";
}

std::vector<Moderation::WaitingSubmission> Moderation::waitingSubmissions() {
    std::vector<WaitingSubmission> waiting;
    // Sorting by type puts votes of the same type next to each other.
    for (const Row& row : _storage->all("SELECT * FROM Submission WHERE state = 'waiting' ORDER BY id"))
        waiting.push_back({row, _storage->all("SELECT * FROM Vote WHERE submissionId = ? ORDER BY type", {row["id"]})});
    return waiting;
}

engine::sql::Rows Moderation::waitingFlags() {
    // The alias keeps the question's text apart from the flag's own text column. A question marked
    // as deleted still has its row, so its flags stay in the list.
    return _storage->all("SELECT f.*, q.text AS question FROM Flag f"
                         " JOIN Question q ON q.edition = f.edition AND q.id = f.questionId"
                         " WHERE f.state = 'waiting' ORDER BY f.id");
}

int Moderation::acceptSubmission(int id, const Placement& placement) {
    // Comes first because it supplies the row and refuses an unknown or decided id. The state is
    // already changed when the checks below throw, so the caller's transaction has to undo it.
    const Row submission = decide(Contribution::Submission, id, "accepted", std::nullopt);
    const std::string edition = submission["edition"].asText();
    if (!_storage->first("SELECT 1 FROM Pack WHERE edition = ? AND id = ?", {edition, placement.packId}))
        throw std::runtime_error(fmt::format("the {} edition has no pack {}", edition, placement.packId));
    if (placement.level < LOWEST_LEVEL || placement.level > HIGHEST_LEVEL)
        throw std::runtime_error(fmt::format("a level is from {} to {}", LOWEST_LEVEL, HIGHEST_LEVEL));

    // Submission 12 becomes question 1000000012, clear of the ids in the catalogue files. It goes
    // into one pack, so pack2Id stays 0.
    const Question question{.id = COMMUNITY_ID_BASE + id,
                            .text = placement.text.value_or(submission["text"].asText()),
                            .answers = {submission["correctAnswer"].asText(), submission["answer2"].asText(),
                                        submission["answer3"].asText(), submission["answer4"].asText()},
                            .difficultyLevel = placement.level,
                            .pack1Id = placement.packId,
                            .createdById = submission["playerId"].asText()};
    Catalogue(_storage).put(edition, question);
    return question.id;
}

void Moderation::acceptFlag(int id) {
    // Records the decision alone; the flagged question is not changed.
    decide(Contribution::Flag, id, "accepted", std::nullopt);
}

void Moderation::reject(Contribution kind, int id, const std::string& reason) {
    decide(kind, id, "rejected", reason);
}

void Moderation::setBanned(const std::string& playerId, bool banned) {
    Roster roster(_storage);
    if (!roster.knows(playerId))
        throw std::runtime_error(fmt::format("no player has the id {}", playerId));
    roster.setBanned(playerId, banned);
}

bool Moderation::submissionsOpen() {
    // Without a row in Setting submissions are open, so a new database needs no preparation.
    return !_storage->first("SELECT 1 FROM Setting WHERE name = 'submissions' AND value = 'closed'");
}

void Moderation::setSubmissionsOpen(bool open) {
    _storage->run("REPLACE INTO Setting VALUES ('submissions', ?)", {open ? "open" : "closed"});
}

// Gives back the row as it was before the update, so its state still reads waiting. The reason is
// absent for an acceptance.
Row Moderation::decide(Contribution kind, int id, const char* state, const std::optional<std::string>& reason) {
    const char* table = tableOf(kind);
    const auto row = _storage->first(fmt::format("SELECT * FROM {} WHERE id = ?", table), {id});
    if (!row)
        throw std::runtime_error(fmt::format("{} {} does not exist", table, id));
    if (const std::string decided = (*row)["state"].asText(); decided != "waiting")
        throw std::runtime_error(fmt::format("{} {} is already {}", table, id, decided));
    _storage->run(fmt::format("UPDATE {} SET state = ?, rejectReason = ? WHERE id = ?", table), {state, reason, id});
    return *row;
}

} // namespace server
