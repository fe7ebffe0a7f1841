/*
 * The four constants are the whole set of languages: with a private constructor and no copying,
 * code outside the class can only refer to them.
 */
#pragma once

namespace quorvane {

/// The language editions. Their ids are stored and sent to the game server.
class Ct_LanguageVO {
public:
    // Declared const here and defined constexpr below the class, because the type is still
    // incomplete inside its own body.
    static const Ct_LanguageVO CZECH;
    static const Ct_LanguageVO ENGLISH;
    static const Ct_LanguageVO GERMAN;
    static const Ct_LanguageVO POLISH;

    const int languageId;
    const char* const shorthand; ///< Names the edition's files.
    const char* const name;

    Ct_LanguageVO(const Ct_LanguageVO&) = delete;
    Ct_LanguageVO& operator=(const Ct_LanguageVO&) = delete;
    // Compares the id alone; the two texts have no say in equality.
    constexpr bool operator==(const Ct_LanguageVO& other) const { return languageId == other.languageId; }

private:
    constexpr Ct_LanguageVO(int id, const char* locale, const char* englishName)
        : languageId(id), shorthand(locale), name(englishName) {}
};

inline constexpr Ct_LanguageVO Ct_LanguageVO::CZECH{1, "cs_CZ", "czech"};
inline constexpr Ct_LanguageVO Ct_LanguageVO::ENGLISH{2, "en_US", "english"};
inline constexpr Ct_LanguageVO Ct_LanguageVO::GERMAN{3, "de_DE", "german"};
inline constexpr Ct_LanguageVO Ct_LanguageVO::POLISH{4, "pl", "polish"};

} // namespace quorvane
