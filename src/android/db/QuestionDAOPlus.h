#pragma once

#include "android/db/Accessors.h"

namespace quorvane {

/// The question accessor, with the random draw and the writes of a question update.
class QuestionDAOPlus final : public QuestionDAO {
public:
    /// Counts the candidates in the indexes and reads only the one that ":roll", in [0, 1), picks.
    static constexpr const char* DRAW_SQL =
        "WITH Candidate AS (SELECT id FROM Question"
        " WHERE difficultyLevel = :level AND (pack1Id = :packId OR pack2Id = :packId) AND useCount = :useCount) "
        "SELECT * FROM Question WHERE id = (SELECT id FROM Candidate"
        " LIMIT 1 OFFSET (SELECT CAST(:roll * count(*) AS INTEGER) FROM Candidate));";

    explicit QuestionDAOPlus(engine::sql::Connection& database);

    /// Answers null when no question of that level and pack has exactly that use count.
    bool drawRow(int level, int packId, int useCount, engine::Callback<const QuestionPtr&> done, Failure failed);

    /// Rewrites the columns that the game server owns.
    bool updateFromServer(const QuestionVO& question, engine::Callback<> done, Failure failed);

    /// Stores a new question whole; of a stored one, rewrites only the columns that the game server owns.
    bool insertRow(const QuestionVO& question, engine::Callback<const QuestionVO&> done, Failure failed);
    /// The same for a whole list, in one transaction; never refused.
    void insertRows(std::vector<QuestionVO> questions, engine::Callback<> done, Failure failed);

private:
    engine::sql::AsyncStatement _drawStmt;
    engine::sql::AsyncStatement _serverUpdateStmt;
    engine::sql::AsyncStatement _mergeStmt;
};

} // namespace quorvane
