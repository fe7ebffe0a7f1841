#pragma once

#include "tests/store/StoreRig.h"

#include <gmock/gmock.h>

namespace quorvane {

/// The fixture of the store's tests. An uncaught error that a test has not taken out fails it.
class StoreTest : public testing::Test, public StoreRig {
protected:
    void TearDown() override { EXPECT_THAT(uncaught, testing::IsEmpty()); }

    std::vector<std::string> takeUncaught() { return std::exchange(uncaught, {}); }

    engine::Callback<> counting(int& calls) {
        return {*this, [&calls] { ++calls; }};
    }

    void ship(const std::vector<QuestionVO>& questions) {
        engine::sql::Database database = shipped();
        for (const QuestionVO& question : questions)
            TableSql<QuestionData>::insert(database, question);
    }

    template <class Table>
    std::vector<typename Table::VO> rowsOf() {
        engine::sql::Database database = stored();
        return TableSql<Table>::readAll(database);
    }

    /// Makes the insert of one row fail, as a full disk would.
    void refuseInsert(const std::string& table, int id) {
        stored().execute("CREATE TRIGGER Refuse" + table + " BEFORE INSERT ON " + table +
                         " WHEN new.id = " + std::to_string(id) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
};

} // namespace quorvane
