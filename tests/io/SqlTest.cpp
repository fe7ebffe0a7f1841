/*
 * Tests the SQL layer on a fresh database in memory: values bound by position or name, errors for
 * parameters that do not match, and nested transactions.
 */
#include "engine/sql/Transaction.h"

#include <gmock/gmock.h>

namespace engine::sql {
namespace {

class Sql : public testing::Test {
protected:
    // The value column has no declared type, so SQLite stores what is bound without converting it.
    Sql() { database.execute("CREATE TABLE Item(id INTEGER PRIMARY KEY, value)"); }

    void insert(int id) { database.run("INSERT INTO Item(id) VALUES (?)", {id}); }
    // Without rows group_concat yields NULL, which is read here as an empty text.
    std::string ids() { return database.first("SELECT group_concat(id) FROM Item").value()[0].asText(); }

    Database database{":memory:"};
};

TEST_F(Sql, ValuesComeBackAsTheyWereBound) {
    // Null must stay different from an empty text, and the length is given so that the text does
    // not end at its null byte.
    for (const Value& value : {Value(), Value(""), Value(std::string("a\0b", 3)), Value(1LL << 40), Value(0.1)}) {
        database.run("REPLACE INTO Item VALUES (:id, :value)", {{"value", value}, {"id", 1}});
        EXPECT_EQ(database.first("SELECT * FROM Item").value()["value"], value);
    }
}

TEST_F(Sql, AForgottenOrMisspeltParameterIsAnErrorAndNotANull) {
    // SQLite itself would take an unbound parameter as NULL and insert the row.
    EXPECT_THROW(database.run("INSERT INTO Item VALUES (:id, :value)", {{"id", 1}}), Error);
    EXPECT_THROW(database.run("INSERT INTO Item VALUES (:id, :value)", {{"id", 1}, {"valeu", 2}}), Error);
    EXPECT_EQ(ids(), "");
}

TEST_F(Sql, OnlyWhatEveryEnclosingTransactionCommitsIsKept) {
    {
        Transaction outer(database);
        insert(1);
        {
            // Destroyed without a commit, it undoes only item 2; the failed second insert does not
            // harm the outer transaction.
            const Transaction abandoned(database);
            insert(2);
            EXPECT_THROW(insert(2), Error);
        }
        insert(3);
        outer.commit();
    }
    {
        const Transaction abandoned(database);
        Transaction inner(database);
        insert(4);
        // This commit only hands item 4 to the enclosing transaction, which is abandoned and takes
        // it along.
        inner.commit();
    }
    EXPECT_EQ(ids(), "1,3");
}

} // namespace
} // namespace engine::sql
