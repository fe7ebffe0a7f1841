/*
 * Checks and normalizes mail addresses, and sends plain-text mail. send() composes one message
 * with its headers and passes it either to an SMTP transfer or to a file in the outbox, depending
 * on whether an SMTP URL is set. The recipient goes into the header unescaped, so it has to pass
 * isMailAddress() first; mailboxOf() relies on the same check for its single "@". Sending changes
 * no member, so the mailer needs no lock.
 */
#include "server/mail/Mailer.h"

#include "engine/http/Curl.h"
#include "engine/runtime/Files.h"
#include "server/data/Secrets.h"

#include <fmt/chrono.h>
#include <openssl/evp.h>
#include <unicode/idna.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace server {

namespace {

namespace fs = std::filesystem;

// Limits the whole transfer, not just the connecting, and so how long a slow mail server can hold
// up the caller of send().
constexpr long SMTP_TIMEOUT_SECONDS = 10;

/// Any space, line or paragraph separator, format character (such as a zero-width space or a direction mark), control
/// character, or other character that is drawn as nothing (such as a variation selector or a filler); malformed UTF-8
/// counts as one too.
bool hasBlankOrInvisible(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        // Moves the offset past the character, and yields a negative value for malformed UTF-8.
        U8_NEXT(bytes, offset, length, character);
        if (character < 0 || u_isspace(character) || u_isUWhiteSpace(character) ||
            u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            return true;
        // The categories catch what the tests above let through, such as U+0001, a control
        // character that is neither white space nor ignorable.
        switch (u_charType(character)) {
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_FORMAT_CHAR:
        case U_CONTROL_CHAR: return true;
        default: break;
        }
    }
    return false;
}

/// Mail headers are ASCII, so a text beyond it travels as an encoded word.
std::string headerText(const std::string& text) {
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return text;
    // Base64 makes four characters of every three bytes begun: 5 bytes give 4 * (7 / 3) = 8
    // characters. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
    // terminator.
    std::string encoded(4 * ((text.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    return "=?UTF-8?B?" + encoded + "?=";
}

// The blank line ends the headers. Lines end in a bare "\n" here; the SMTP transfer turns them
// into CRLF, while an outbox file keeps them.
std::string compose(const Mail& mail, const std::string& from) {
    return fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\nFrom: Quorvane <{}>\nTo: {}\nSubject: {}\n"
                       "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n"
                       "Content-Transfer-Encoding: 8bit\n\n{}",
                       fmt::gmtime(std::time(nullptr)), from, mail.to, headerText(mail.subject), mail.body);
}

// libcurl calls this until it returns 0, which ends the message. The view behind the pointer
// shrinks with each call: 100 bytes through a buffer of 64 go out as 64, 36 and 0.
std::size_t readMessage(char* buffer, std::size_t size, std::size_t count, void* remainder) {
    auto& rest = *static_cast<std::string_view*>(remainder);
    const std::size_t length = rest.copy(buffer, size * count);
    rest.remove_prefix(length);
    return length;
}

} // namespace

bool isMailAddress(std::string_view text) {
    // Takes the byte as unsigned, since where char is signed the bytes of letters beyond ASCII
    // would be negative and count as below the space. Those bytes pass here and are judged by
    // hasBlankOrInvisible().
    const auto isForbidden = [](unsigned char byte) {
        return byte <= ' ' || byte == 0x7F ||
               std::string_view("<>()[],;:\\\"").find(static_cast<char>(byte)) != std::string_view::npos;
    };
    return std::ranges::count(text, '@') == 1 && !text.starts_with('@') && !text.ends_with('@') &&
           std::ranges::none_of(text, isForbidden) && !hasBlankOrInvisible(text);
}

// For example, the local part "ABC+tag" becomes "abc", and the domain "HOST." becomes "host".
std::string mailboxOf(std::string_view address) {
    const auto typed =
        icu::UnicodeString::fromUTF8(icu::StringPiece(address.data(), static_cast<std::int32_t>(address.size())));
    // Sought before folding, which would turn a full-width U+FF20 into a second "@".
    const std::int32_t at = typed.lastIndexOf(u'@');
    // Full-width letters, ligatures and the like count as the letters they stand for, in any case.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    // Falls back to plain case folding when the normalizer is unavailable or fails. It reads the
    // outer status by reference, so it must not be called once that is reused for the domain names
    // below.
    const auto fold = [&](const icu::UnicodeString& text) {
        UErrorCode folded = U_ZERO_ERROR;
        const icu::UnicodeString result = U_SUCCESS(status) ? folding->normalize(text, folded) : text;
        return U_SUCCESS(status) && U_SUCCESS(folded) ? result : icu::UnicodeString(text).foldCase();
    };
    icu::UnicodeString local = fold(icu::UnicodeString(typed, 0, at));
    // Comes after folding, so that a full-width plus sign starts a tag too.
    if (const std::int32_t tag = local.indexOf(u'+'); tag >= 0)
        local.truncate(tag);
    // A domain in any script, and with any of the dots that stand for a full stop, counts as its ASCII form, as
    // converted here; nothing is looked up.
    const icu::UnicodeString written(typed, at + 1);
    icu::UnicodeString domain = fold(written);
    status = U_ZERO_ERROR;
    const std::unique_ptr<icu::IDNA> names(
        icu::IDNA::createUTS46Instance(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE, status));
    // If there is no converter, or it fails or yields nothing, the folded domain stands.
    if (U_SUCCESS(status)) {
        icu::UnicodeString ascii;
        icu::IDNAInfo info;
        names->nameToASCII(written, ascii, info, status);
        if (U_SUCCESS(status) && !ascii.isEmpty())
            domain = ascii;
    }
    while (domain.endsWith(u"."))
        domain.truncate(domain.length() - 1);

    std::string mailbox;
    (local + u"@" + domain).toUTF8String(mailbox);
    return mailbox;
}

void Mailer::send(const Mail& mail) const {
    const std::string message = compose(mail, _smtp.from);
    if (_smtp.url.empty())
        writeToOutbox(mail.to, message);
    else
        sendBySmtp(mail.to, message);
}

// Throws when the transfer fails. Without a user, encryption is tried but not demanded; with one,
// the transfer fails rather than go on unencrypted.
void Mailer::sendBySmtp(const std::string& recipient, std::string_view message) const {
    const engine::http::Curl& curl = engine::http::Curl::get();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl.easyInit(), curl.easyCleanup);
    // libcurl does not copy this list, so it has to live until the transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl.slistAppend(nullptr, recipient.c_str()), curl.slistFreeAll);
    // libcurl's setter is variadic and reads numbers as long, hence the 1L and the cast; a plain
    // int would be undefined behaviour.
    const auto set = [&](CURLoption option, auto value) { curl.easySetopt(transfer.get(), option, value); };
    set(CURLOPT_URL, _smtp.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    set(CURLOPT_MAIL_FROM, _smtp.from.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_CRLF, 1L);
    set(CURLOPT_READFUNCTION, &readMessage);
    set(CURLOPT_READDATA, &message);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT, SMTP_TIMEOUT_SECONDS);
    // A password never travels in the clear.
    set(CURLOPT_USE_SSL, static_cast<long>(_smtp.user.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    if (!_smtp.user.empty()) {
        set(CURLOPT_USERNAME, _smtp.user.c_str());
        set(CURLOPT_PASSWORD, _smtp.password.c_str());
    }
    if (const CURLcode result = curl.easyPerform(transfer.get()); result != CURLE_OK)
        throw std::runtime_error(fmt::format("cannot send mail: {}", curl.easyStrerror(result)));
}

void Mailer::writeToOutbox(const std::string& recipient, std::string_view message) const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The microseconds since the epoch put the files in order of time, and the random part keeps
    // apart mails written in the same microsecond.
    const fs::path file = _outbox / fmt::format("{}-{}.eml", now / std::chrono::microseconds(1), randomText(4));
    // Whoever can read a login mail can use its link.
    engine::writeFileAtomically(file, message, engine::FileAccess::OwnerOnly);
    fmt::print(stderr, "Mail to {} is in {}\n", recipient, file.string());
}

} // namespace server
