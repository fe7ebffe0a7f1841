/*
 * Reduces the player's text to plain lower-case letters and searches it for the stems of the
 * current edition. Each edition has one entry that holds its accent table and its stems, and
 * fold() uses that table before the search.
 */
#include "utils/SwearWordsFilter.h"

#include "core/Game.h"
#include "engine/runtime/Unicode.h"

namespace unicode = engine::unicode;

namespace quorvane {
namespace {

struct WordList {
    const Ct_LanguageVO& edition;
    // The two strings run in parallel: the letter at an index here is replaced by the one at the
    // same index in plain, so both need the same length and order.
    std::u32string_view accented;
    std::u32string_view plain;
    /// Stems match inside words, so one that hides in an innocent word ("sekunda", "Picasso") must stay out.
    std::vector<std::string_view> stems;
};

// Stems are compared with folded text, so they have to be in lower case and without the accents of
// their list; others would never match.
const WordList LISTS[] = {
    {Ct_LanguageVO::CZECH, U"ěščřžýáíéúůňďťó", U"escrzyaieuundto",
     {"kurv", "kokot", "curak", "hovno", "hovna", "prdel", "zmrd", "debil", "srack", "jebat", "jebnut", "mrdat",
      "mrdka", "sukat", "buzna", "buzik", "kreten", "hajzl", "posrat", "nasrat", "picovin"}},
    {Ct_LanguageVO::POLISH, U"ąćęłńóśźż", U"acelnoszz",
     {"kurwa", "kurwy", "kurwi", "chujow", "chujnia", "jebac", "jeban", "jebie", "pierdol", "pierdal", "pizda",
      "pizdy", "cipka", "kutas", "gowno", "skurwysyn", "dziwka", "debil", "kretyn", "zasran", "fiut"}},
    {Ct_LanguageVO::GERMAN, U"äöü", U"aou",
     {"arschloch", "scheiss", "wichser", "wichsen", "fotze", "ficken", "ficker", "fickt", "hurensohn", "nutte",
      "schlampe", "drecksau", "mistkerl", "mistvieh", "kacke", "pisser", "pissen", "verpiss", "bumsen", "pimmel",
      "vollidiot", "titten", "kotzbrock"}},
};

std::string fold(std::string_view text, const WordList& list) {
    std::u32string folded;
    // Lower case comes first because the accent tables hold no capitals. In the Czech list
    // "D*ÉBIL" becomes "debil": the asterisk is dropped and the accent removed. Other punctuation
    // stays and still separates letters.
    for (const char32_t character : unicode::decode(unicode::toLower(text))) {
        if (const auto index = list.accented.find(character); index != std::u32string_view::npos)
            folded += list.plain[index];
        else if (character != U'*')
            folded += unicode::isWhitespace(character) ? U' ' : character;
    }
    return unicode::encode(folded);
}

} // namespace

bool SwearWordsFilter::containsSwearWords(std::string_view text) {
    for (const WordList& list : LISTS) {
        if (list.edition != *Game::LANG)
            continue;
        const std::string folded = fold(text, list);
        return std::ranges::any_of(list.stems, [&](auto stem) { return folded.find(stem) != std::string::npos; });
    }
    // An edition without a list lets every text pass.
    return false;
}

} // namespace quorvane
