#pragma once

#include <string>

namespace quorvane {

class Ct_LanguageVO;

/// The beginning of a player's letter to support.
struct SupportMail {
    std::string subject;
    std::string body;

    static SupportMail compose(const Ct_LanguageVO& edition, const std::string& playerId);
};

} // namespace quorvane
