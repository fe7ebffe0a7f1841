#pragma once

#include "network/FaultReason.h"

namespace engine {
class Worker;
}

namespace quorvane {

/// Hears how one request of the game server ended.
class IResponder {
public:
    virtual ~IResponder() = default;

    virtual void result(const std::string& reply) = 0;
    /// As result(), except that a responder whose replies can be large decodes them on `decoder`, so that no frame
    /// waits for that; its callbacks then run between two later frames. The request counts as answered at once.
    virtual void result(std::string reply, engine::Worker& decoder) = 0;
    virtual void fault(const FaultReason& reason) = 0;
    virtual bool hasBeenCalled() const = 0;
};

} // namespace quorvane
