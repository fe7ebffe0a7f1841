#pragma once

#include "core/LocalKey.h"

namespace quorvane {

/// The meaning of the answer codes. Besides the two named ones, 1 to 3 are the stored index of the wrong answer chosen.
struct AnswerResult {
    AnswerResult() = delete;

    static constexpr int CORRECT = 0;
    static constexpr int TIME_RAN_OUT = -1;

    /// The question store only tells right (1) from not right (-1).
    static constexpr int getIntForDb(int code) { return code == CORRECT ? 1 : -1; }

    static constexpr const char* getTextKey(int code) {
        if (code == CORRECT)
            return LocalKey::CORRECT;
        return code == TIME_RAN_OUT ? "timeRanOut" : LocalKey::INCORRECT;
    }
};

} // namespace quorvane
