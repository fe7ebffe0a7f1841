#pragma once

#include <cctype>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>

namespace support {

/// What a browser sends when the one button of a page's form is pressed.
struct FormSubmission {
    std::string method;
    /// As written in the page.
    std::string action;
    /// The fields, encoded as a form's body.
    std::string body;
};

namespace detail {

inline std::string unescapeHtml(const std::string& text) {
    static const std::regex ENTITY("&(amp|lt|gt|quot|#39);");
    std::string plain;
    auto rest = text.cbegin();
    for (std::sregex_iterator found(text.begin(), text.end(), ENTITY), end; found != end; ++found) {
        plain.append(rest, (*found)[0].first);
        const std::string name = (*found)[1];
        plain += name == "amp" ? '&' : name == "lt" ? '<' : name == "gt" ? '>' : name == "quot" ? '"' : '\'';
        rest = (*found)[0].second;
    }
    return plain.append(rest, text.cend());
}

/// The value of an attribute in the text of one tag, quoted or not.
inline std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern("\\s" + name + "\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))", std::regex::icase);
    std::smatch found;
    if (!std::regex_search(tag, found, pattern))
        return std::nullopt;
    for (int group = 1; group <= 3; ++group) {
        if (found[group].matched)
            return unescapeHtml(found[group]);
    }
    return std::nullopt;
}

inline std::string formEncode(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            encoded += static_cast<char>(c);
        } else if (c == ' ') {
            encoded += '+';
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

} // namespace detail

/// Reads the first form of a page with its named inputs; none when the page has no form.
inline std::optional<FormSubmission> readForm(const std::string& page) {
    static const std::regex FORM("<form\\b[^>]*>([\\s\\S]*?)</form>", std::regex::icase);
    static const std::regex INPUT("<input\\b[^>]*>", std::regex::icase);
    std::smatch form;
    if (!std::regex_search(page, form, FORM))
        return std::nullopt;
    const std::string tag = form.str(0).substr(0, form.str(0).find('>') + 1);
    FormSubmission submission{.method = detail::attribute(tag, "method").value_or("get"),
                              .action = detail::attribute(tag, "action").value_or(""),
                              .body = ""};
    const std::string inside = form[1];
    for (std::sregex_iterator input(inside.begin(), inside.end(), INPUT), end; input != end; ++input) {
        const auto name = detail::attribute(input->str(), "name");
        if (!name)
            continue;
        if (!submission.body.empty())
            submission.body += '&';
        submission.body +=
            detail::formEncode(*name) + '=' + detail::formEncode(detail::attribute(input->str(), "value").value_or(""));
    }
    return submission;
}

} // namespace support
