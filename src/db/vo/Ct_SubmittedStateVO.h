#pragma once

namespace quorvane {

/// The review states of submitted and flagged questions, as their `state` field stores them.
class Ct_SubmittedStateVO {
public:
    static const Ct_SubmittedStateVO NEWLY_SUBMITTED; ///< Not sent yet; the player may edit it.
    static const Ct_SubmittedStateVO SEND;            ///< Sent and waiting for its review.
    static const Ct_SubmittedStateVO EDITTED;         ///< Handed back; the player may edit it again.
    static const Ct_SubmittedStateVO CONFIRMED;
    static const Ct_SubmittedStateVO REJECTED;

    const int stateId;
    const char* const name;

    Ct_SubmittedStateVO(const Ct_SubmittedStateVO&) = delete;
    Ct_SubmittedStateVO& operator=(const Ct_SubmittedStateVO&) = delete;
    constexpr bool operator==(const Ct_SubmittedStateVO& other) const { return stateId == other.stateId; }

private:
    constexpr Ct_SubmittedStateVO(int id, const char* stateName) : stateId(id), name(stateName) {}
};

inline constexpr Ct_SubmittedStateVO Ct_SubmittedStateVO::NEWLY_SUBMITTED{1, "NEWLY_SUBMITTED"};
inline constexpr Ct_SubmittedStateVO Ct_SubmittedStateVO::SEND{2, "SEND"};
inline constexpr Ct_SubmittedStateVO Ct_SubmittedStateVO::EDITTED{3, "EDITTED"};
inline constexpr Ct_SubmittedStateVO Ct_SubmittedStateVO::CONFIRMED{4, "CONFIRMED"};
inline constexpr Ct_SubmittedStateVO Ct_SubmittedStateVO::REJECTED{5, "REJECTED"};

} // namespace quorvane
