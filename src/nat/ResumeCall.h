#pragma once

#include "kits/SocialKit.h"

namespace quorvane {

/// Why a social operation failed; nothing when the player refused a permission.
using SocialReason = std::optional<std::string>;
using SocialFailure = engine::Callback<const SocialReason&>;

/// What to do once a sign-in or a permission request has ended: usually, to run the operation that needed it again.
/// Only the first outcome counts, also among copies.
class ResumeCall {
public:
    using Result = std::optional<kits::SocialSession>;

    /// Drops the outcome.
    ResumeCall() = default;
    ResumeCall(engine::Callback<const Result&> call, SocialFailure failure)
        : _functions(std::make_shared<Functions>(Functions{std::move(call), std::move(failure)})) {}

    void callSuccess(const Result& result = {}) const { take().call(result); }
    void fail(const SocialReason& reason = {}) const { take().failure(reason); }

private:
    struct Functions {
        engine::Callback<const Result&> call;
        SocialFailure failure;
    };

    Functions take() const { return _functions ? std::exchange(*_functions, {}) : Functions{}; }

    std::shared_ptr<Functions> _functions;
};

} // namespace quorvane
