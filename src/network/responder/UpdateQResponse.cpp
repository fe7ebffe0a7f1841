/*
 * Sorts a pack's update reply into new, changed and deleted questions; a missing or null list
 * counts as empty, and one malformed element fails the whole reply.
 */
#include "network/responder/UpdateQResponse.h"

#include "network/responder/Decoding.h"

namespace quorvane {

UpdateQResponse UpdateQResponse::parse(const nlohmann::json& reply) {
    UpdateQResponse changes;
    for (const auto& element : decoding::elements(reply, "newQuestions"))
        changes.newQuestions.push_back(decoding::question(element));
    for (const auto& element : decoding::elements(reply, "updatedQuestions"))
        changes.updatedQuestions.push_back(decoding::question(element));
    for (const auto& element : decoding::elements(reply, "deletedQuestions")) {
        // Without this test get<int>() would turn 12.7 into 12 and name another question.
        if (!element.is_number_integer())
            throw std::runtime_error("A deleted question's id is not a whole number");
        changes.deletedQuestions.push_back(element.get<int>());
    }
    return changes;
}

} // namespace quorvane
