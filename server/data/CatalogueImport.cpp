/*
 * Brings an edition's packs and questions in line with its JSON file. refresh compares the file's
 * fingerprint with the one kept in Setting and stops if they agree. Otherwise the whole file is
 * read into memory before store writes anything, so a broken file leaves the earlier catalogue as
 * it was. Questions go through Catalogue, which notes the changes for later fetches, while packs
 * are simply replaced.
 */
#include "server/data/CatalogueImport.h"

#include "server/data/Catalogue.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace server {

namespace {

namespace fs = std::filesystem;

struct Pack {
    int id;
    std::string codename;
    std::string name;
    std::string description;
    double price;
};

struct CatalogueFile {
    std::vector<Pack> packs;
    std::vector<Question> questions;
};

// Size and modification time stand for the content, which spares reading the file at each call.
// The error_code overloads do not throw for a missing file but return fixed error values, so a
// file that disappears counts as changed.
std::string fingerprintOf(const fs::path& file) {
    std::error_code missing;
    return fmt::format("{} {}", fs::file_size(file, missing),
                       fs::last_write_time(file, missing).time_since_epoch().count());
}

Question readQuestion(const nlohmann::json& source) {
    const auto packs = source.at("packs").get<std::vector<int>>();
    // The key may be absent or null; both end as an empty text.
    const auto info = source.value("additionalInfo", nlohmann::json());
    // Levels in the file start at 0, so 0 becomes 1 and 5 becomes 6, the highest.
    Question question{.id = source.at("id"),
                      .text = source.at("text"),
                      .answers = source.at("answers"),
                      .difficultyLevel = source.at("level").get<int>() + LOWEST_LEVEL,
                      .additionalInfo = info.is_null() ? "" : info.get<std::string>(),
                      .pack1Id = packs.empty() ? 0 : packs[0],
                      .pack2Id = packs.size() > 1 ? packs[1] : 0};
    // An empty list of packs is caught here too, through the pack1Id of 0.
    if (question.id <= 0 || question.id >= COMMUNITY_ID_BASE || question.pack1Id <= 0 ||
        question.difficultyLevel < LOWEST_LEVEL || question.difficultyLevel > HIGHEST_LEVEL)
        throw std::runtime_error(fmt::format("question {} has a bad id, pack or level", question.id));
    return question;
}

// One missing key or bad question throws and discards the whole file; refresh adds the path to the
// message.
CatalogueFile readFile(const fs::path& path) {
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error("cannot open it");
    const auto source = nlohmann::json::parse(stream);
    CatalogueFile file;
    for (const auto& pack : source.at("packs"))
        file.packs.push_back(
            {pack.at("id"), pack.at("codename"), pack.at("name"), pack.at("description"), pack.at("price")});
    for (const auto& question : source.at("questions"))
        file.questions.push_back(readQuestion(question));
    return file;
}

void store(Storage& storage, std::string_view edition, const CatalogueFile& file, Catalogue::Origin origin) {
    // Deleting first also drops the packs that the file no longer has.
    storage->run("DELETE FROM Pack WHERE edition = ?", {edition});
    for (const Pack& pack : file.packs)
        storage->run("REPLACE INTO Pack VALUES (?, ?, ?, ?, ?, ?)",
                     {edition, pack.id, pack.codename, pack.name, pack.description, pack.price});

    // Begins with the live imported questions and loses those the file still has. With 1, 2 and 3
    // stored and 2, 3 and 4 in the file, 1 is left and gets removed. The id limit keeps accepted
    // submissions out of this.
    std::set<int> dropped;
    for (const Row& row : storage->all("SELECT id FROM Question WHERE edition = ? AND id < ? AND NOT deleted",
                                       {edition, COMMUNITY_ID_BASE}))
        dropped.insert(row["id"].asInt());

    Catalogue catalogue(storage);
    for (const Question& question : file.questions) {
        catalogue.put(edition, question, origin);
        dropped.erase(question.id);
    }
    for (const int id : dropped)
        catalogue.remove(edition, id);
}

} // namespace

void CatalogueImport::refresh(std::string_view edition) {
    const fs::path path = _folder / fmt::format("{}.json", edition);
    const std::string setting = fmt::format("catalogue {}", edition);
    const std::string fingerprint = fingerprintOf(path);
    const auto imported = _storage->first("SELECT value FROM Setting WHERE name = ?", {setting});
    if (imported && (*imported)["value"].asText() == fingerprint)
        return;

    std::optional<CatalogueFile> file;
    try {
        file = readFile(path);
    } catch (const std::exception& error) {
        const std::string problem = fmt::format("cannot import {}: {}", path.string(), error.what());
        // Throws before the fingerprint is saved, so the next call tries again.
        if (!imported)
            throw std::runtime_error(problem);
        fmt::print(stderr, "Companion server: {}; the earlier catalogue stays\n", problem);
    }
    if (file)
        store(_storage, edition, *file, imported ? Catalogue::Origin::Change : Catalogue::Origin::Initial);
    // Saved after a failed import as well, so the same broken file is not parsed and reported
    // again at each call; a corrected one has a new fingerprint.
    _storage->run("REPLACE INTO Setting VALUES (?, ?)", {setting, fingerprint});
}

} // namespace server
