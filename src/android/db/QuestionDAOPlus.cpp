#include "android/db/QuestionDAOPlus.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

using QuestionSql = TableSql<QuestionData>;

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

void replaceRows(engine::sql::Database& database, std::span<const QuestionVO> questions) {
    engine::sql::Transaction transaction(database);
    for (const QuestionVO& question : questions) {
        database.run(QuestionSql::texts().deleteById, {{QuestionData::fId, question.id}});
        QuestionSql::insert(database, question);
    }
    transaction.commit();
}

} // namespace

QuestionDAOPlus::QuestionDAOPlus(engine::sql::Connection& database)
    : QuestionDAO(database), _drawStmt(database, DRAW_SQL),
      _serverUpdateStmt(database, updateText(QuestionData::TABLE_NAME, SERVER_OWNED_COLUMNS)) {}

bool QuestionDAOPlus::drawRow(int level, int packId, int useCount, engine::Callback<const QuestionPtr&> done,
                              Failure failed) {
    if (_drawStmt.isRunning())
        return false;
    const auto draw = [=, roll = engine::random()](Database&, Statement& statement) {
        const auto row =
            statement.first({{"level", level}, {"packId", packId}, {"useCount", useCount}, {"roll", roll}});
        return row ? objectOf(*row) : nullptr;
    };
    return _drawStmt.start(draw, std::move(done), std::move(failed));
}

bool QuestionDAOPlus::updateFromServer(const QuestionVO& question, engine::Callback<> done, Failure failed) {
    engine::sql::Parameters values = Sql::parameters(question);
    std::erase_if(values, [](const engine::sql::Parameter& value) {
        return value.name != QuestionData::fId && std::ranges::count(SERVER_OWNED_COLUMNS, value.name) == 0;
    });
    return _serverUpdateStmt.run(std::move(values), std::move(done), std::move(failed));
}

bool QuestionDAOPlus::insertRow(const QuestionVO& question, engine::Callback<const QuestionVO&> done, Failure failed) {
    const auto replace = [question](Database& database, Statement&) {
        replaceRows(database, {&question, 1});
        return question;
    };
    return insertRowStmt.start(replace, std::move(done), std::move(failed));
}

void QuestionDAOPlus::insertRows(std::vector<QuestionVO> questions, engine::Callback<> done, Failure failed) {
    connection.submit([questions = std::move(questions)](Database& database) { replaceRows(database, questions); },
                      std::move(done), std::move(failed));
}

} // namespace quorvane
