/*
 * Joins a random word from the edition's list, a short code in base 26 and a decimal digit into a
 * name in capitals. The three generators differ only in their lists.
 */
#include "utils/NameGenerators.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Unicode.h"

#include <charconv>

namespace quorvane {
namespace {

std::string randomName(std::initializer_list<const char*> firstNames) {
    engine::Random& random = engine::runtime().random();
    const std::string firstName = firstNames.begin()[random.below(static_cast<int>(firstNames.size()))];
    char digits[4];
    // to_chars adds no terminating zero, so the returned end pointer sets the length. The largest
    // draw, 9998, is "eke" in base 26, so four characters are enough. A draw of 1234 gives "1lc",
    // and a 7 after it makes the "1LC7" of the header's example.
    const std::string code(digits, std::to_chars(std::begin(digits), std::end(digits), random.below(9999), 26).ptr);
    // Capitals come last, so they cover the code's letters too.
    return engine::unicode::toUpper(firstName + " " + code + std::to_string(random.below(10)));
}

} // namespace

std::string NameGeneratorCZ::getRandomName() {
    return randomName({"Pamatovák", "Quorvane", "Neuroš", "Intouš", "Chytrák", "Lišák", "Lumik", "Psylák", "Bedňák",
                       "Mazák", "Všeználek", "Rozumbrada", "Dumal", "Profesor", "Mozeček", "Nervoun", "Synaptik",
                       "Znalec", "Přemysl"});
}

std::string NameGeneratorDE::getRandomName() {
    return randomName({"Schlaukopf", "Pfiffikus", "Neurotiker", "Schlaumeier", "Schlauberger", "Schlaufuchs", "Quenzik",
                       "Denker", "Rezeptor", "Klügler", "Immerklug", "Besserwisser", "Grübler", "Professor", "Hirni",
                       "Nervösling", "Synaptiker", "Kenner", "Sinnierer"});
}

std::string NameGeneratorPL::getRandomName() {
    return randomName({"Pamiętaszek", "Inteligencik", "Łapserdak", "Urwipołeć", "Tellik", "Dziekan", "Spryciuch",
                       "Niewciemiębity", "Erudyta", "Mądrala", "Amerykański naukowiec", "Móżdżek",
                       "Przeciętny uczniak", "Typowy Seba"});
}

} // namespace quorvane
