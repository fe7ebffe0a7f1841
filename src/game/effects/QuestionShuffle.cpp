/*
 * Shuffles a question's answers and translates between button positions and answer codes. init()
 * must run before the texts are read; the other methods search or index the order it made.
 */
#include "game/effects/QuestionShuffle.h"

#include "db/vo/QuestionVO.h"
#include "engine/runtime/Random.h"
#include "game/AnswerResult.h"

#include <algorithm>

namespace quorvane {

void QuestionShuffle::init(const QuestionVO& question, engine::Random& random) {
    _answers = {question.correctAnswer.value_or(""), question.answer2.value_or(""), question.answer3.value_or(""),
                question.answer4.value_or("")};
    // Starting from the plain order keeps each code in the list exactly once, since the loop only
    // swaps.
    _shuffled = {0, 1, 2, 3};
    // The 24 orders are not equally likely, but the correct answer is at each position equally often.
    for (int& entry : _shuffled)
        std::swap(entry, _shuffled.at(random.below(NUM_ANSWERS)));
}

int QuestionShuffle::correctAnswer() const {
    return static_cast<int>(std::ranges::find(_shuffled, AnswerResult::CORRECT) - _shuffled.begin());
}

// For the order 2, 0, 3, 1 the correct answer is at position 1, so a count of 2 gives positions 0
// and 2. A count above 3 still gives 3.
std::vector<int> QuestionShuffle::topmostWrong(int count) const {
    std::vector<int> positions;
    for (int position = 0; position < NUM_ANSWERS && std::ssize(positions) < count; ++position)
        if (position != correctAnswer())
            positions.push_back(position);
    return positions;
}

} // namespace quorvane
