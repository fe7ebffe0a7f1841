/*
 * Draws random questions and stores question updates without losing what the player's device
 * recorded. New questions are inserted whole; for stored ones, merge() falls back to an update
 * limited to the server-owned columns. The single and the list insert share merge(), each inside a
 * transaction.
 */
#include "android/db/QuestionDAOPlus.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

using QuestionSql = TableSql<QuestionData>;

// Both the update's text and its values are derived from this list, so they stay in step. A column
// added here is overwritten by each server update; useCount and answerResult must stay out.
constexpr auto SERVER_OWNED_COLUMNS = std::to_array<std::string_view>({
    QuestionData::fText,
    QuestionData::fCorrectAnswer,
    QuestionData::fDifficultyLevel,
    QuestionData::fPack1Id,
    QuestionData::fPack2Id,
    QuestionData::fCreatedById,
    QuestionData::fUpdatedAt,
    QuestionData::fAnswer2,
    QuestionData::fAnswer3,
    QuestionData::fAnswer4,
    QuestionData::fAdditionalInfo,
});

const std::string& serverUpdateSql() {
    // Built once on first use; the reference stays valid for the constructor and for merge() on
    // the connection's thread.
    static const std::string text = updateText(QuestionData::TABLE_NAME, SERVER_OWNED_COLUMNS);
    return text;
}

engine::sql::Parameters serverOwnedValues(const QuestionVO& question) {
    engine::sql::Parameters values = QuestionSql::parameters(question);
    std::erase_if(values, [](const engine::sql::Parameter& value) {
        // The id is kept although it is not in the list, because the update needs it to find its
        // row.
        return value.name != QuestionData::fId && std::ranges::count(SERVER_OWNED_COLUMNS, value.name) == 0;
    });
    return values;
}

/// A question that is stored already keeps its language, use count and answer result, as in a server update: an update
/// may bring as new what came with the shipped database, or what an earlier update stored and its time did not record.
void merge(engine::sql::Database& database, engine::sql::Statement& insertIfNew, const QuestionVO& question) {
    // A result of 0 means that the id was already stored. A question stored with useCount 5 and
    // sent again with a new text gets the text and keeps the 5.
    if (insertIfNew.run(QuestionSql::parameters(question)) == 0)
        database.run(serverUpdateSql(), serverOwnedValues(question));
}

} // namespace

QuestionDAOPlus::QuestionDAOPlus(engine::sql::Connection& database)
    : QuestionDAO(database), _drawStmt(database, DRAW_SQL), _serverUpdateStmt(database, serverUpdateSql()),
      _mergeStmt(database, QuestionSql::texts().insertIfNew) {}

bool QuestionDAOPlus::drawRow(int level, int packId, int useCount, engine::Callback<const QuestionPtr&> done,
                              Failure failed) {
    if (_drawStmt.isRunning())
        return false;
    // The random number is drawn here, outside the work for the connection. With 7 candidates, a
    // roll of 0.5 gives offset 3, the fourth candidate; with none, no row comes back and the
    // answer is null.
    const auto draw = [=, roll = engine::random()](Database&, Statement& statement) {
        const auto row =
            statement.first({{"level", level}, {"packId", packId}, {"useCount", useCount}, {"roll", roll}});
        return row ? objectOf(*row) : nullptr;
    };
    return _drawStmt.start(draw, std::move(done), std::move(failed));
}

bool QuestionDAOPlus::updateFromServer(const QuestionVO& question, engine::Callback<> done, Failure failed) {
    return _serverUpdateStmt.run(serverOwnedValues(question), std::move(done), std::move(failed));
}

bool QuestionDAOPlus::insertRow(const QuestionVO& question, engine::Callback<const QuestionVO&> done, Failure failed) {
    const auto store = [question](Database& database, Statement& insertIfNew) {
        engine::sql::Transaction transaction(database);
        merge(database, insertIfNew, question);
        transaction.commit();
        // Answers the question as it was passed in; for one already stored, the row may hold a
        // different use count or answer result.
        return question;
    };
    return _mergeStmt.start(store, std::move(done), std::move(failed));
}

void QuestionDAOPlus::insertRows(std::vector<QuestionVO> questions, engine::Callback<> done, Failure failed) {
    const auto store = [questions = std::move(questions)](Database& database) {
        engine::sql::Transaction transaction(database);
        // One prepared statement serves the whole list, and the commit comes only after the last
        // question.
        engine::sql::Statement& insertIfNew = database.prepared(QuestionSql::texts().insertIfNew);
        for (const QuestionVO& question : questions)
            merge(database, insertIfNew, question);
        transaction.commit();
    };
    connection.submit(store, std::move(done), std::move(failed));
}

} // namespace quorvane
