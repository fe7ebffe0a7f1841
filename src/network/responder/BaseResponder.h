#pragma once

#include "engine/runtime/Callback.h"
#include "network/responder/IResponder.h"

#include <optional>

namespace quorvane {

/// Turns the first outcome of a request into exactly one call of the caller's callbacks and ignores any later one.
/// A subclass says how the reply text becomes a `Value`.
template <class Value>
class BaseResponder : public IResponder {
public:
    using Success = engine::Callback<const Value&>;
    using Failure = engine::Callback<const FaultReason&>;

    explicit BaseResponder(Success success, Failure failure = {})
        : _success(std::move(success)), _failure(std::move(failure)) {}

    void result(const std::string& reply) final {
        if (std::exchange(_called, true))
            return;
        std::optional<Value> value;
        try {
            value.emplace(parseData(reply));
        } catch (const std::exception& error) {
            _failure({FaultReason::Kind::Parse, error.what()});
            return;
        }
        _success(*value);
    }

    void fault(const FaultReason& reason) final {
        if (!std::exchange(_called, true))
            _failure(reason);
    }

    bool hasBeenCalled() const final { return _called; }

protected:
    /// Throws when the text is not what the call expects.
    virtual Value parseData(const std::string& reply) const = 0;

private:
    Success _success;
    Failure _failure;
    bool _called = false;
};

} // namespace quorvane
