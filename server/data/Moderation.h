#pragma once

#include "server/data/Storage.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

enum class Contribution { Submission, Flag };

/// The name of the table that holds this kind.
const char* tableOf(Contribution kind);

/// The operator's decisions on what players contribute. Used inside a transaction; an id that is unknown or already
/// decided throws std::runtime_error with one line.
class Moderation {
public:
    struct WaitingSubmission {
        Row submission;
        engine::sql::Rows votes;
    };

    struct Placement {
        int packId = 0;
        int level = 0;
        /// Replaces the author's wording.
        std::optional<std::string> text = {};
    };

    explicit Moderation(Storage& storage) : _storage(storage) {}

    std::vector<WaitingSubmission> waitingSubmissions();
    /// Each with the text of its question in the column "question".
    engine::sql::Rows waitingFlags();

    /// Gives the id of the new question.
    int acceptSubmission(int id, const Placement& placement);
    void acceptFlag(int id);
    void reject(Contribution kind, int id, const std::string& reason);

    void setBanned(const std::string& playerId, bool banned);

    bool submissionsOpen();
    void setSubmissionsOpen(bool open);

private:
    Row decide(Contribution kind, int id, const char* state, const std::optional<std::string>& reason);

    Storage& _storage;
};

} // namespace server
