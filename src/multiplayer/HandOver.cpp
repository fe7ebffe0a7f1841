#include "multiplayer/HandOver.h"

#include "core/Game.h"
#include "db/IQuorvaneDatabase.h"
#include "engine/runtime/NamedStore.h"
#include "flx/UserProxy.h"
#include "multiplayer/ChallangeState.h"
#include "multiplayer/ChallengeCache.h"
#include "multiplayer/ChallengeRules.h"
#include "multiplayer/NotificationService.h"
#include "network/ModelService.h"
#include "utils/QuorUtils.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace quorvane {
namespace {

constexpr int MAX_RETRIES = 2;
/// The record id of the latest first set for each opponent, noted before any reply.
constexpr const char* FIRST_SENDS_STORE = "first-sends";

std::string firstSendKey(Game& game, const ChallangeVOPlus& row) {
    return game.userProxy().id() + ":" + row.opponentId.value_or("");
}

/// The id of a first set that the backend may have although it never said so; empty when there is none. Sending under
/// the same id again keeps a second try from starting a second challenge.
std::string unconfirmedId(const std::string& key) {
    const nlohmann::json id = engine::NamedStore(FIRST_SENDS_STORE).read()[key];
    return id.is_string() && !ChallengeCache::getInstance().getChallenge(id.get<std::string>()) ? id.get<std::string>()
                                                                                                : "";
}

void noteFirstSend(const std::string& key, const std::string& recordId) {
    const engine::NamedStore store(FIRST_SENDS_STORE);
    nlohmann::json ids = store.read();
    ids[key] = recordId;
    store.write(ids);
}

void warnAboutGaps(kits::Backend& backend, const GamePackage& round) {
    if (round.questions.empty())
        backend.logWarning("progress.gamePackage.questions null");
    if (!round.helpGame)
        backend.logWarning("progress.gamePackage helpGame null");
}

} // namespace

HandOver::HandOver(Game& game, ChallangeContext& context, const GameProgress& progress)
    : _game(game), _context(context), _record(recordToSend()) {
    warnAboutGaps(game.backend(), progress.gamePackage);
    // A row that still holds the player's own last set has closed no set of the opponent's this turn: the record came
    // without a whole set to answer. Its answers of the last time are then older ones, which the opponent would take
    // for answers to the set they sent last.
    if (holdsOwnLastSet(*context.challange())) {
        _record->answersForLastTime.clear();
        _record->numStartsLastTime = 0;
    }
    _record->player = game.userProxy().id();
    _record->questions = progress.gamePackage.questionIds();
    _record->answers = progress.answers;
    _record->helpId = progress.gamePackage.helpId;
    // A peer wrote the count. At the largest one it stays there: a count that ran over would be older than the
    // backend's, which would refuse the set.
    if (_record->numRounds < std::numeric_limits<int>::max())
        ++_record->numRounds;
}

ChallengePtr HandOver::recordToSend() const {
    const std::string floxId = _context.challange()->floxId.value_or("");
    if (floxId.size() > 1) {
        if (const ChallengePtr cached = ChallengeCache::getInstance().getChallenge(floxId))
            return std::make_shared<Challenge>(*cached);
        _game.backend().logWarning("Challenge not found:" + floxId);
    }
    auto record = std::make_shared<Challenge>();
    record->id = unconfirmedId(firstSendKey(_game, *_context.challange()));
    record->week = QuorUtils::getWeek(QuorUtils::getUnixTime());
    return record;
}

void HandOver::send(const std::optional<std::string>& message, engine::Callback<> done, kits::Backend::Failed failed) {
    _done = std::move(done);
    _failed = std::move(failed);
    if (message)
        _record->message = message;
    _record->ownerId = _context.challange()->opponentId.value_or("");
    _record->flipScore();
    save();
    if (_record->numRounds == 1)
        noteFirstSend(firstSendKey(_game, *_context.challange()), _record->id);
}

void HandOver::sendAgain() {
    save();
}

void HandOver::save() {
    _game.backend().save(*_record, {*this, [this] { saveComplete(); }},
                         {*this, [this](const kits::BackendError& error) { saveFailed(error); }});
}

void HandOver::saveComplete() {
    _context.challange()->lastUpdateAt = QuorUtils::getUnixTime();
    storeAsSent();
    _game.notifs().sendChallangeNotification(_record->ownerId, true);
    _game.backend().logEvent("Challenge sent");
}

void HandOver::saveFailed(const kits::BackendError& error) {
    if (_saveAttemps < MAX_RETRIES) {
        ++_saveAttemps;
        save();
    } else if (error.status == kits::BackendError::FORBIDDEN) {
        // Either an earlier save went through and only its reply was lost, or the backend refused this turn; the stored
        // record tells which. Without it nothing shows that the set arrived, so the turn stays the player's.
        _game.backend().load<Challenge>(
            _record->id, {*this, [this, error](const ChallengePtr& stored) { adoptEarlierSend(stored, error); }},
            {*this, [this, error](const kits::BackendError&) { _failed(error); }});
    } else {
        _failed(error);
    }
}

void HandOver::adoptEarlierSend(const ChallengePtr& stored, const kits::BackendError& refusal) {
    // Still the player's own: no save of this turn went through, and the backend keeps the set it had. The turn stays
    // the player's, to be played again.
    if (stored->ownerId == _game.userProxy().id())
        return _failed(refusal);
    // The opponent answers the set of that save and not this one, so this one must never be compared with their
    // answers.
    if (stored->ownerId == _record->ownerId) {
        _record = stored;
    } else {
        _record->questions.clear();
        _record->answers.clear();
    }
    storeAsSent();
}

void HandOver::storeAsSent() {
    _game.modelService().postPlayerUpdate(_record->ownerId, true);

    ChallengeCache& cache = ChallengeCache::getInstance();
    cache.addCache({_record});
    cache.save();
    _context.floxChallange = _record;

    const ChallangePtr& row = _context.challange();
    row->floxId = _record->id;
    row->state = ChallangeState::WAITING;
    row->setQuestionsA(_record->questions);
    row->setAnswersA(_record->answers);
    if (row->id > 0) {
        _game.db().updateChallange(row, _done);
        return;
    }
    _game.db().addChallange(row, {*this, [this] { _done(); }});
    // The opponent is about to look up this player's name and avatar.
    _game.userProxy().currentUser().saveQueued();
}

} // namespace quorvane
