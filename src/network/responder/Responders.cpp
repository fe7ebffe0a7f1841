/*
 * Turns the game server's JSON replies into value objects. The parseData() methods parse the text
 * and pass its elements through the decoding helpers; what these throw becomes a Parse fault in
 * BaseResponder. Submissions and reports share one path, contribution(), which maps the state text
 * and copies the server's id.
 */
#include "network/responder/Responders.h"

#include "db/vo/Ct_SubmittedStateVO.h"
#include "network/responder/Decoding.h"

using nlohmann::json;

namespace quorvane {
namespace {

using State = Ct_SubmittedStateVO;

/// A submission or a report. The two differ in what the state text "confirmed" means.
template <class Contribution>
Contribution contribution(const json& element, const State& whenConfirmed) {
    auto result = decoding::valueObject<Contribution>(element);
    // A missing state becomes JSON null. Null or a value that is no string equals none of the
    // texts below and ends as EDITTED, where reading it as a string would throw.
    const json text = element.value("state", json());
    // For a submission "accepted" gives CONFIRMED but "confirmed" gives EDITTED; for a report both
    // give CONFIRMED.
    result.state = text == "waiting"     ? State::SEND.stateId
                   : text == "rejected"  ? State::REJECTED.stateId
                   : text == "accepted"  ? State::CONFIRMED.stateId
                   : text == "confirmed" ? whenConfirmed.stateId
                                         : State::EDITTED.stateId;
    result.serverId = result.id;
    return result;
}

template <class Contribution>
std::vector<Contribution> contributions(const json& reply, const char* key, const State& whenConfirmed) {
    constexpr int NO_LOCAL_ROW = -1;
    std::vector<Contribution> list;
    // The id is overwritten after contribution() has copied it: an element with id 57 ends with
    // serverId 57 and id -1.
    for (const json& element : decoding::elements(reply, key))
        list.emplace_back(contribution<Contribution>(element, whenConfirmed)).id = NO_LOCAL_ROW;
    return list;
}

} // namespace

json JsonResponder::parseData(const std::string& reply) const {
    return json::parse(reply);
}

std::vector<PackPtr> PackResponder::parseData(const std::string& reply) const {
    const json decoded = json::parse(reply);
    std::vector<PackPtr> packs;
    for (const json& element : decoding::elements(decoded, "packs"))
        packs.emplace_back(std::make_shared<PackVO>(decoding::valueObject<PackVO>(element)))->selected = true;
    return packs;
}

std::vector<QuestionPtr> QuestionsArrayResponder::parseData(const std::string& reply) const {
    const json decoded = json::parse(reply);
    std::vector<QuestionPtr> questions;
    for (const json& element : decoding::elements(decoded))
        questions.push_back(std::make_shared<QuestionVO>(decoding::question(element)));
    return questions;
}

UpdateQResponse UpdateQuestionsResponder::parseData(const std::string& reply) const {
    return UpdateQResponse::parse(json::parse(reply));
}

FlaggedList FlaggedResponder::parseData(const std::string& reply) const {
    const json decoded = json::parse(reply);
    FlaggedList list;
    list.flaggedQuestions = contributions<QuestionFlaggedVO>(decoded, "flaggedQuestions", State::CONFIRMED);
    // The flag stays empty when the server does not send the key, so "not told" differs from "not
    // banned".
    if (decoded.contains("userIsBanned"))
        DbRecord(decoded).read("userIsBanned", list.ban.emplace());
    return list;
}

SubmittedList SubmittedArrayResponder::parseData(const std::string& reply) const {
    return {contributions<QuestionSubmittedVO>(json::parse(reply), "submittedQuestions", State::EDITTED)};
}

QuestionSubmittedVO SubmittedResponder::parseData(const std::string& reply) const {
    // Tested before parsing, because an empty object would pass requireObject(). The message
    // reaches the failure callback as the text of a Parse fault.
    if (reply == "{}")
        throw std::runtime_error(NO_DATA_ERROR);
    return contribution<QuestionSubmittedVO>(json::parse(reply), State::EDITTED);
}

} // namespace quorvane
