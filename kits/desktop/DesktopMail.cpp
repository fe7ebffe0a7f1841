/*
 * Builds a mailto address from recipient, subject and body and has the device open it. Line breaks
 * are adapted to each part before the encoding.
 */
#include "kits/desktop/DesktopMail.h"

#include "engine/http/Request.h"
#include "engine/runtime/Runtime.h"

namespace kits {
namespace {

using engine::http::percentEncode;

/// RFC 6068 wants the "@" as it is, and everything else that could start another field encoded.
std::string encodeRecipient(std::string_view to) {
    // Splits at the last "@", so an earlier one belongs to the name and is encoded.
    const auto at = to.rfind('@');
    return at == to.npos ? percentEncode(to) : percentEncode(to.substr(0, at)) + '@' + percentEncode(to.substr(at + 1));
}

// Dropping each '\r' makes both styles of line break alike: "a\r\nb" and "a\nb" both become "a b"
// for a subject.
std::string withLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string result;
    for (const char character : text)
        if (character == '\n')
            result += lineBreak;
        else if (character != '\r')
            result += character;
    return result;
}

} // namespace

void DesktopMail::compose(const std::string& to, const std::string& subject, const std::string& body) {
    engine::runtime().device().openUrl(
        engine::http::withQuery("mailto:" + encodeRecipient(withLineBreaks(to, "")),
                                {{"subject", withLineBreaks(subject, " ")}, {"body", withLineBreaks(body, "\r\n")}}));
}

} // namespace kits
