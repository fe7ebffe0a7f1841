#include "tools/baker/ShippedDatabase.h"

#include "engine/sql/Transaction.h"

namespace baker {
namespace {

using engine::sql::Database;

/// The starting pack's last update in the game's seed rows (PackData::packvo1), and so in every build: a device's first
/// update asks for everything the server has dated since, and merges what it already holds. No build has to know when
/// the server dated its questions, so none can miss one. The other packs have never been updated.
constexpr std::int64_t STARTING_PACK_UPDATE_AT = 1'424'792'199; // Unix seconds

void insertPack(Database& database, const Pack& pack, const Catalogue& catalogue, const Edition& edition) {
    const std::int64_t updateAt = pack.id == edition.startingPackId ? STARTING_PACK_UPDATE_AT : 0;
    database.run("INSERT INTO Pack(id, languageId, name, price, description, isActive, codename, selected, "
                 "questionsCount, updateAt) VALUES (?, ?, ?, ?, ?, 1, ?, 1, ?, ?)",
                 {pack.id, edition.languageId, pack.name, pack.price, pack.description, pack.codename,
                  catalogue.questionsOf(pack.id).size(), updateAt});
}

/// A row holds only two packs, and the starting pack must be one of them.
int secondPackOf(const Question& question, const Edition& edition) {
    if (question.packIds.front() != edition.startingPackId)
        return edition.startingPackId;
    return question.packIds.size() > 1 ? question.packIds[1] : 0;
}

void insertQuestion(Database& database, const Question& question, const Edition& edition) {
    const auto& [right, wrong1, wrong2, wrong3] = question.answers;
    database.run(
        "INSERT INTO Question(id, languageId, text, correctAnswer, answer2, answer3, answer4, difficultyLevel, "
        "pack1Id, pack2Id, createdById, additionalInfo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?)",
        {question.id, edition.languageId, question.text, right, wrong1, wrong2, wrong3, question.level,
         question.packIds.front(), secondPackOf(question, edition), question.additionalInfo});
}

void fill(Database database, const Catalogue& catalogue, const Edition& edition, const std::string& schema) {
    engine::sql::Transaction transaction(database);
    database.execute(schema);
    for (const Pack& pack : catalogue.packs())
        insertPack(database, pack, catalogue, edition);
    for (const Question& question : catalogue.questionsOf(edition.startingPackId))
        insertQuestion(database, question, edition);
    transaction.commit();
}

} // namespace

void writeShippedDatabase(const Path& file, const Catalogue& catalogue, const Edition& edition,
                          const std::string& schema, const std::string& key) {
    const Path draft = file.string() + ".draft";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(draft);
    fill(Database(draft, {.key = key}), catalogue, edition, schema);
    std::filesystem::rename(draft, file);
}

} // namespace baker
