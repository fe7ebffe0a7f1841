#pragma once

#include "db/vo/PackVO.h"
#include "network/Replies.h"
#include "network/responder/BaseResponder.h"
#include "network/responder/UpdateQResponse.h"

namespace quorvane {

/// Any JSON value.
class JsonResponder final : public BaseResponder<nlohmann::json> {
    using BaseResponder::BaseResponder;
    nlohmann::json parseData(const std::string& reply) const override;
};

/// The pack list, with every pack selected.
class PackResponder final : public BaseResponder<std::vector<PackPtr>> {
    using BaseResponder::BaseResponder;
    std::vector<PackPtr> parseData(const std::string& reply) const override;
};

/// A bare list of questions.
class QuestionsArrayResponder final : public BaseResponder<std::vector<QuestionPtr>> {
    using BaseResponder::BaseResponder;
    std::vector<QuestionPtr> parseData(const std::string& reply) const override;
};

/// The changes of one pack. They can run to thousands of questions, so they are decoded aside and handed over.
class UpdateQuestionsResponder final : public BaseResponder<UpdateQResponse, UpdateQResponse&&> {
    using BaseResponder::BaseResponder;
    UpdateQResponse parseData(const std::string& reply) const override;
    bool decodesAside() const override { return true; }
};

/// The player's reports.
class FlaggedResponder final : public BaseResponder<FlaggedList> {
    using BaseResponder::BaseResponder;
    FlaggedList parseData(const std::string& reply) const override;
};

/// The player's submissions.
class SubmittedArrayResponder final : public BaseResponder<SubmittedList> {
    using BaseResponder::BaseResponder;
    SubmittedList parseData(const std::string& reply) const override;
};

/// One submission for a corrector, with the server's id in both `id` and `serverId`.
class SubmittedResponder final : public BaseResponder<QuestionSubmittedVO> {
public:
    /// The message of the parse failure when no submission is left to evaluate.
    static constexpr const char* NO_DATA_ERROR = "no-data";

    using BaseResponder::BaseResponder;

private:
    QuestionSubmittedVO parseData(const std::string& reply) const override;
};

} // namespace quorvane
