#pragma once

#include <map>
#include <string>

namespace quorvane {

class Assets;

/// The display texts of the edition, and the constants that differ between the editions.
class Localization {
public:
    /// Reads the localization file, which must have been loaded.
    void load(const Assets& assets);
    /// "!#" and the key when there is no such text.
    std::string getString(const std::string& key) const;

    static std::string currentLanguage();
    static std::string localizationPath();
    /// The pack that every new player owns.
    static int basePackageId();
    static std::string getServerLangID();
    static std::string getGameId();
    /// The built-in key at the backend; the configuration value "gameKey" replaces it.
    static std::string getGameKey();
    static std::string generateRandomPlayerName();

private:
    std::map<std::string, std::string> _texts;
};

} // namespace quorvane
