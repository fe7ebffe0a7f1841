#pragma once

#include "server/data/Edition.h"
#include "server/http/Fields.h"

#include <string>

/// What the services read from a request in the same way. Each function throws a Refusal when it is not there.
namespace server {

/// Of the path's "{edition}".
const Edition& editionOf(const Request& request);

/// Of the Authorization header.
std::string bearerToken(const Request& request);

/// The "playerId" of a game-server call, which need not be known to the backend.
std::string playerIdField(const Json& body);

/// An id that a device made for a record.
const std::string& checkedRecordId(const std::string& id);

/// A record's own fields, checked, without those that the server keeps apart.
Json ownFields(Json record, std::span<const fields::Field> known);

/// The "limit" of a query.
std::int64_t queryLimit(const Request& request);

} // namespace server
