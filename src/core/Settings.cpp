#include "core/Settings.h"

#include "core/Game.h"
#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace quorvane {
namespace {

constexpr const char* FIRST_START = "2bx";
constexpr const char* MINIGAME_HIGHSCORE = "d4x";

/// The keys are stored data: an installation keeps its values only while they stay as they are.
template <class MaybeConstSettings, class Visitor>
void visitStoredFields(MaybeConstSettings& settings, Visitor visit) {
    visit("a1f", settings.enableSound);
    visit(FIRST_START, settings.firstStart);
    visit("xkcf", settings.lastMailEntered);
    visit("h", settings.showHelp);
    visit("YouShouldNOTBeLookingHere", settings.lastQuestionUpdate);
    visit("k_h", settings.lastAppVersion);
    visit("l9", settings.lastSubmittedRefresh);
    visit("ll", settings.lastFlaggedRefresh);
    visit("b2", settings.showPackageHelp);
    visit("x5", settings.xmaxBonus);
    visit("u2", settings.showStandartExhausted);
    visit("v_G", settings.numApprovedQuestions);
    visit("u1S", settings.showSubmitQTutorial);
    visit("sk", settings.lastSavedAmountOfCoin);
    visit("ak", settings.correctedToday);
    visit("ak2", settings.lastCorrectAt);
    visit("ak3", settings.lastCorrectDate);
    visit("dv23", settings.userBanned);
    visit("d8x", settings.lastChallengeRefresh);
    visit("d9x", settings.pushTokenSend);
    visit("iuy", settings.roundsWithoutAd);
    visit("lzng", settings.adsShown);
    visit("pck", settings.packLogSent);
    visit("O", settings.once);
    for (const CtMiniGame* game : CtMiniGame::values())
        visit(game->local_key, settings.showMinigameHelp[game->ct_mini_game_id]);
}

void read(const json& stored, bool& field) {
    if (stored.is_boolean())
        field = stored;
}

void read(const json& stored, int& field) {
    if (stored.is_number() && std::abs(stored.get<double>()) < std::numeric_limits<int>::max())
        field = static_cast<int>(stored.get<double>());
}

void read(const json& stored, std::string& field) {
    if (stored.is_string())
        field = stored;
}

template <class T>
void read(const json& stored, std::vector<T>& field) {
    if (stored.is_array())
        for (const json& item : stored)
            read(item, field.emplace_back());
}

} // namespace

void Settings::load() {
    *this = Settings();
    lastAppVersion = Game::APP_VERSION;

    json record = engine::NamedStore(PREFS).read();
    visitStoredFields(*this, [&](const char* key, auto& field) { read(record[key], field); });
    if (json& times = record[MINIGAME_HIGHSCORE]; times.is_array())
        for (std::size_t id = 0; id < miniGameHighscore.size(); ++id)
            if (times[id].is_number())
                miniGameHighscore[id] = times[id].get<double>();
}

void Settings::save() const {
    json record;
    visitStoredFields(*this, [&](const char* key, const auto& field) { record[key] = field; });
    record[FIRST_START] = false;
    for (const auto& time : miniGameHighscore)
        record[MINIGAME_HIGHSCORE].push_back(time ? json(*time) : json());
    engine::runtime().guard([&] { engine::NamedStore(PREFS).write(record); });
}

bool Settings::setByName(std::string_view field, int value) {
    if (field != "numApprovedQuestions")
        return false;
    numApprovedQuestions = value;
    return true;
}

} // namespace quorvane
