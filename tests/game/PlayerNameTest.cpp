#include "game/PlayerName.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(PlayerName, IsTrimmedUpperCasedAndRefusedWhenTooShort) {
    const struct {
        const char* typed;
        std::optional<std::string> name;
    } cases[] = {
        {"ab", "AB"},
        {"  jan\t", "JAN"},
        {"příliš žluťoučký kůň ú", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ Ú"},
        {"a", std::nullopt},
        {"  ", std::nullopt},
        {" a\u00a0", std::nullopt},
        // Twenty-one letters and a sharp s, which becomes two: what could be typed is kept, however long upper case
        // makes it.
        {"abcdefghijklmnopqrstuß", "ABCDEFGHIJKLMNOPQRSTUSS"},
        // A record may hold a longer name than can be typed, and it may go on holding it.
        {"Jana Marie Nováková-Dvořáková", "JANA MARIE NOVÁKOVÁ-DVOŘÁKOVÁ"},
    };
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(acceptedName(typed), name) << typed;
}

} // namespace
} // namespace quorvane
