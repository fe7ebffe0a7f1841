#pragma once

#include "kits/RatingKit.h"

#include <cstdint>

namespace kits {

/// Counts significant events across runs and asks for a rating when there have been enough, provided that a store
/// address is configured. "Later" starts the count again; after either other answer it never asks again.
class DesktopRating final : public RatingKit {
public:
    bool isSupported() const override { return true; }
    void initialise(RatingSetup setup) override;
    void applicationLaunched() override;
    void significantEvent() override;
    void answer(RatingAnswer answer) override;

private:
    bool isPromptDue() const;
    void write() const;

    RatingSetup _setup;
    int _events = 0;
    std::int64_t _firstLaunchMillis = 0;
    bool _settled = false;
};

} // namespace kits
