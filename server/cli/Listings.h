#pragma once

#include "server/data/Moderation.h"

#include <string>
#include <vector>

/// What waits for a decision, as the operator reads it. The texts end without a line break.
namespace server {

std::string listSubmissions(const std::vector<Moderation::WaitingSubmission>& waiting);
std::string listFlags(const engine::sql::Rows& flags);

} // namespace server
