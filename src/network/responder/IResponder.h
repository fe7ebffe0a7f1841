#pragma once

#include "network/FaultReason.h"

namespace quorvane {

/// Hears how one request of the game server ended.
class IResponder {
public:
    virtual ~IResponder() = default;

    virtual void result(const std::string& reply) = 0;
    virtual void fault(const FaultReason& reason) = 0;
    virtual bool hasBeenCalled() const = 0;
};

} // namespace quorvane
