#pragma once

#include <set>
#include <string>
#include <string_view>

namespace server {

using Words = std::set<std::string>;

/// The distinct words of a text, without case, accents and punctuation.
Words plainWords(std::string_view text);

/// The share of all their words that the two have in common, from 0 to 1; 0 when both are empty.
double overlap(const Words& left, const Words& right);

} // namespace server
