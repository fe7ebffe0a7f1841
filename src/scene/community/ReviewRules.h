#pragma once

#include "db/vo/QuestionSubmittedVO.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvane {

class Settings;

// States are ids of Ct_SubmittedStateVO.
bool isEditableState(int state);
const char* stateIcon(int state);
/// Submitted and flagged questions word the first state differently.
const char* stateLabelKey(int state, const char* newKey);

/// The text key of the first check that the question fails, or null. One space at the end of its text is dropped first.
const char* checkQuestion(QuestionSubmittedVO& question);
/// The same for the comment on a flag.
const char* checkComment(std::string_view comment);

/// "1) first\n\n2) second\n\n"
std::string numberedList(const std::vector<std::string>& texts);
bool differBeyondWhitespace(std::string_view first, std::string_view second);

// A corrector's daily count belongs to the local date of the given Unix time.
bool isDailyLimitReached(const Settings& settings, std::int64_t now);
void countQuestionShown(Settings& settings, std::int64_t now);

} // namespace quorvane
