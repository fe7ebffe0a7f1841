#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace quorvane {

struct QuestionVO;

/// The order in which the answers of a question are shown. A position counts the buttons from the top; a stored index
/// counts the question's own answers, of which the first is the correct one, and serves as the answer code.
class QuestionShuffle {
public:
    static constexpr int NUM_ANSWERS = 4;

    void init(const QuestionVO& question, engine::Random& random);

    const std::string& getAnswer(int position) const { return _answers.at(codeAt(position)); }
    int codeAt(int position) const { return _shuffled.at(position); }
    /// The position of the correct answer.
    int correctAnswer() const;
    /// The positions of up to `count` wrong answers, from the top.
    std::vector<int> topmostWrong(int count) const;

private:
    std::array<std::string, NUM_ANSWERS> _answers;
    std::array<int, NUM_ANSWERS> _shuffled{0, 1, 2, 3};
};

} // namespace quorvane
