#pragma once

namespace quorvane {

/// A hidden gesture: a number of taps in a row in one zone of the screen.
class TapSeries {
public:
    explicit TapSeries(int length) : _length(length) {}

    /// Counts a tap in the zone, or starts over after one elsewhere. True for the tap that completes the series.
    bool count(bool isInZone) {
        _taps = isInZone ? _taps + 1 : 0;
        return _taps == _length;
    }

private:
    int _length;
    int _taps = 0;
};

} // namespace quorvane
