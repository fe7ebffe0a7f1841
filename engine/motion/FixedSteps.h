#pragma once

namespace engine {

/// Turns frames of any length into steps of a sixtieth of a second, for what must look the same on every display.
class FixedSteps {
public:
    static constexpr double STEP_SECONDS = 1.0 / 60;

    /// How many steps are due after a frame of that length.
    int advance(double seconds) {
        int due = 0;
        // Rounding to the nearest step keeps a display of about 60 Hz at exactly one step a frame.
        for (_owedSeconds += seconds; _owedSeconds > STEP_SECONDS / 2; _owedSeconds -= STEP_SECONDS)
            ++due;
        return due;
    }

private:
    double _owedSeconds = 0;
};

} // namespace engine
