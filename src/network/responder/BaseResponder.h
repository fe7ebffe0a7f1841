#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Worker.h"
#include "network/responder/IResponder.h"

#include <memory>
#include <variant>

namespace quorvane {

/// Turns the first outcome of a request into exactly one call of the caller's callbacks and ignores any later one.
/// A subclass says how the reply text becomes a `Value`. With `Handed` an rvalue reference, the success callback
/// takes the value over instead of copying it.
template <class Value, class Handed = const Value&>
class BaseResponder : public IResponder, public std::enable_shared_from_this<BaseResponder<Value, Handed>> {
public:
    using Success = engine::Callback<Handed>;
    using Failure = engine::Callback<const FaultReason&>;

    explicit BaseResponder(Success success, Failure failure = {})
        : _success(std::move(success)), _failure(std::move(failure)) {}

    void result(const std::string& reply) final {
        if (!std::exchange(_called, true)) {
            Outcome outcome = decode(reply);
            deliver(outcome);
        }
    }

    /// Needs the responder to be held by a shared pointer when it decodes aside.
    void result(std::string reply, engine::Worker& decoder) final {
        if (!decodesAside())
            return result(reply);
        if (std::exchange(_called, true))
            return;
        decoder.run([self = this->shared_from_this(), reply = std::move(reply)]() -> std::function<void()> {
            return [self, outcome = self->decode(reply)]() mutable { self->deliver(outcome); };
        });
    }

    void fault(const FaultReason& reason) final {
        if (!std::exchange(_called, true))
            _failure(reason);
    }

    bool hasBeenCalled() const final { return _called; }

protected:
    /// Throws when the text is not what the call expects. May run on any thread.
    virtual Value parseData(const std::string& reply) const = 0;
    /// Whether replies can be long enough for their decoding to hold up a frame.
    virtual bool decodesAside() const { return false; }

private:
    using Outcome = std::variant<Value, FaultReason>;

    Outcome decode(const std::string& reply) const {
        try {
            return Outcome(std::in_place_index<0>, parseData(reply));
        } catch (const std::exception& error) {
            return Outcome(std::in_place_index<1>, FaultReason{FaultReason::Kind::Parse, error.what()});
        }
    }

    void deliver(Outcome& outcome) const {
        if (Value* value = std::get_if<0>(&outcome))
            _success(std::move(*value));
        else
            _failure(std::get<1>(outcome));
    }

    Success _success;
    Failure _failure;
    bool _called = false;
};

} // namespace quorvane
