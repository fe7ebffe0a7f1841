/*
 * Reads and checks what several services take from a request: edition, token, player, record id,
 * record fields and query limit. Each function stands alone, keeps no state, and either returns a
 * usable value or throws a Refusal with the status to answer.
 */
#include "server/api/Conventions.h"

#include "server/data/Secrets.h"

#include <algorithm>

namespace server {

namespace {

constexpr std::size_t MIN_TOKEN_LENGTH = 32;
constexpr std::size_t MAX_TOKEN_LENGTH = 128;
constexpr std::size_t MIN_ID_LENGTH = 16;
constexpr std::size_t MAX_ID_LENGTH = 64;
constexpr std::size_t MAX_RECORD_BYTES = 32 * 1024;
constexpr std::int64_t MAX_QUERY_LIMIT = 50;

// Both bounds are inclusive, and one character outside the set fails the whole text.
bool isAlphanumeric(std::string_view text, std::size_t minLength, std::size_t maxLength) {
    return text.size() >= minLength && text.size() <= maxLength &&
           text.find_first_not_of(LETTERS_AND_DIGITS) == std::string_view::npos;
}

} // namespace

const Edition& editionOf(const Request& request) {
    const auto found = std::ranges::find(EDITIONS, request.capture("edition"), &Edition::code);
    if (found == EDITIONS.end())
        throw Refusal(Status::NotFound, "No such edition");
    // Refers to the entry in EDITIONS itself, so it does not depend on the request's lifetime.
    return *found;
}

std::string bearerToken(const Request& request) {
    constexpr std::string_view SCHEME = "Bearer ";
    const std::string header = request.header("authorization");
    // A missing header or another scheme leaves an empty token, which the minimum length then
    // refuses.
    std::string token = header.starts_with(SCHEME) ? header.substr(SCHEME.size()) : "";
    if (!isAlphanumeric(token, MIN_TOKEN_LENGTH, MAX_TOKEN_LENGTH))
        throw Refusal(Status::Unauthorized, "The token is missing or malformed");
    return token;
}

std::string playerIdField(const Json& body) {
    return fields::text(body, "playerId", MAX_ID_LENGTH);
}

// Returns its own argument, so the result lives no longer than the string passed in.
const std::string& checkedRecordId(const std::string& id) {
    if (!isAlphanumeric(id, MIN_ID_LENGTH, MAX_ID_LENGTH))
        throw Refusal(Status::BadRequest, "A record's id is 16 to 64 letters and digits");
    return id;
}

Json ownFields(Json record, std::span<const fields::Field> known) {
    if (!record.is_object())
        throw Refusal(Status::BadRequest, "A record must be a JSON object");
    // Removed before the check and the measuring, so these names neither reach the stored record
    // nor count towards its size.
    for (const char* name : {"id", "ownerId", "authType", "authId"})
        record.erase(name);
    fields::check(record, known);
    // Measures the record as it is written out again, not as it was sent: 32768 bytes pass, 32769
    // do not.
    if (record.dump().size() > MAX_RECORD_BYTES)
        throw Refusal(Status::TooLarge, "The record is too large");
    return record;
}

std::int64_t queryLimit(const Request& request) {
    const std::int64_t limit = request.integerVariable("limit", MAX_QUERY_LIMIT);
    // The cap below would let a negative number through, which SQLite takes as no limit. A request
    // for 200 gets 50.
    if (limit < 1)
        throw Refusal(Status::BadRequest, "\"limit\" must be at least 1");
    return std::min(limit, MAX_QUERY_LIMIT);
}

} // namespace server
