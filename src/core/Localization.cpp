/*
 * Chooses the constants of the edition and looks up its display texts, both according to
 * Game::LANG at the time of the call. The static methods need no file, while getString() finds
 * texts only after load().
 */
#include "core/Localization.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "utils/NameGenerators.h"

#include <pugixml.hpp>

namespace quorvane {
namespace {

// Czech is the fallback for a language that is neither German nor Polish. All three arguments are
// evaluated and must have one type.
template <class T>
T byEdition(T czech, T german, T polish) {
    if (*Game::LANG == Ct_LanguageVO::GERMAN)
        return german;
    return *Game::LANG == Ct_LanguageVO::POLISH ? polish : czech;
}

} // namespace

void Localization::load(const Assets& assets) {
    // The asset manager knows the file by its name without the extension that localizationPath()
    // adds.
    const pugi::xml_document& file = assets.manager.xml("localization_" + currentLanguage());
    // Nothing is cleared first: a repeated key takes the last text, and a second load() leaves
    // keys it does not meet.
    for (const pugi::xml_node text : file.child("Localization").children("text"))
        _texts[text.attribute("key").value()] = text.text().get();
}

std::string Localization::getString(const std::string& key) const {
    const auto found = _texts.find(key);
    // An empty text counts as missing, so the key "ok" would show as "!#ok".
    return found == _texts.end() || found->second.empty() ? "!#" + key : found->second;
}

std::string Localization::currentLanguage() {
    return Game::LANG->shorthand;
}

std::string Localization::localizationPath() {
    return "localization_" + currentLanguage() + ".xml";
}

int Localization::basePackageId() {
    return byEdition(7, 28, 48);
}

std::string Localization::getServerLangID() {
    return byEdition("cz", "de", "pl");
}

std::string Localization::getGameId() {
    return "quorvane-" + getServerLangID();
}

std::string Localization::getGameKey() {
    return Game::g(1) + "v7" + Game::g(4) + "Ring" + Game::g(9) + byEdition("3cZ", "8dE", "5pL") + "w2K" + Game::g(0);
}

std::string Localization::generateRandomPlayerName() {
    // byEdition() only picks a function; the last parentheses call the chosen one.
    return byEdition(&NameGeneratorCZ::getRandomName, &NameGeneratorDE::getRandomName,
                     &NameGeneratorPL::getRandomName)();
}

} // namespace quorvane
