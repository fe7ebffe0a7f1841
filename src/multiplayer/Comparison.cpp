/*
 * Compares the player's answers with the opponent's and then advances the stored challenge.
 * Whether the context says both had the same questions decides which answers and start count are
 * read, and which of the two closing steps settle() takes. Both steps change the record and the
 * row in place, after which the row goes to the database and the cache is saved.
 */
#include "multiplayer/Comparison.h"

#include "db/IQuorvaneDatabase.h"
#include "multiplayer/ChallengeCache.h"

#include <utility>

namespace quorvane {

Comparison::Comparison(ChallangeContext context, const std::vector<int>& playerAnswers)
    : _context(std::move(context)), _playerAnswers(playerAnswers), _isReceiver(_context.sameQuestions()),
      _wasRestarted((_isReceiver ? _context.floxChallange->numStarts : _context.floxChallange->numStartsLastTime) > 1),
      _bout(playerAnswers, _isReceiver ? _context.floxChallange->answers : _context.floxChallange->answersForLastTime) {
}

void Comparison::settle(IQuorvaneDatabase& db) {
    // The flag is set before the work, so a repeated call cannot count the score twice.
    if (std::exchange(_isSettled, true))
        return;
    if (_isReceiver)
        closeReceivedSet(*_context.floxChallange, *_context.challange());
    else
        takeNextSet(*_context.floxChallange, *_context.challange());
    db.updateChallange(_context.challange());
    ChallengeCache::getInstance().save();
}

void Comparison::closeReceivedSet(Challenge& record, ChallangeVOPlus& row) const {
    record.updateScore(_bout.correctNum(), _bout.incorrectNum());
    record.answersForLastTime = _playerAnswers;
    // The count moves along with the answers, so the sender's comparison can still tell a restart:
    // 2 starts here become 2 in numStartsLastTime, and the next set begins at 0.
    record.numStartsLastTime = std::exchange(record.numStarts, 0);
    record.questions.clear();
    record.answers.clear();
    row.setQuestionsA(std::vector<int>());
    row.setAnswersA(std::vector<int>());
}

void Comparison::takeNextSet(Challenge& record, ChallangeVOPlus& row) {
    record.answersForLastTime.clear();
    record.numStartsLastTime = 0;
    row.setQuestionsA(record.questions);
    row.setAnswersA(std::vector<int>());
}

} // namespace quorvane
