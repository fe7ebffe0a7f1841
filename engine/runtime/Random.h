#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// The source of chance for play: the same seed gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// Uniform in [0, count).
    int below(int count) { return static_cast<int>(next() * count); }

    /// Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }

    template <class Sequence>
    void shuffle(Sequence& items) {
        for (int i = static_cast<int>(items.size()); i > 1; --i)
            std::swap(items[i - 1], items[below(i)]);
    }

private:
    std::uint64_t _state;
};

} // namespace engine
