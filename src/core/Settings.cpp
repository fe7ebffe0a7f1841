/*
 * Copies the settings to and from one JSON record in a named store. visitStoredFields() pairs each
 * key with its field for both directions, and the read() overloads accept a value only if its kind
 * fits. The best times and the first-start flag are treated separately in load() and save().
 */
#include "core/Settings.h"

#include "core/Game.h"
#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace quorvane {
namespace {

// The keys are stored data: an installation keeps its values only while they stay as they are.
constexpr const char* ENABLE_SOUND = "a1f";
constexpr const char* FIRST_START = "2bx";
constexpr const char* LAST_EMAIL_ENTERED = "xkcf";
constexpr const char* SHOW_HELP = "h";
constexpr const char* LAST_QUESTION_UPDATE = "YouShouldNOTBeLookingHere";
constexpr const char* LAST_APP_VERSION = "k_h";
constexpr const char* LAST_SUBMITTED_REFRESH = "l9";
constexpr const char* LAST_FLAGGED_REFRESH = "ll";
constexpr const char* SHOW_PACKAGE_HELP = "b2";
constexpr const char* XMAS_BONUS_GOT = "x5";
constexpr const char* SHOW_STANDART_EXHAUSTED = "u2";
constexpr const char* NUM_APPROVED_QUESTIONS = "v_G";
constexpr const char* SHOW_SUBMIT_Q_TUTORIAL = "u1S";
constexpr const char* LAST_SAVED_AMOUNT_OF_COIN = "sk";
constexpr const char* NUM_CORRECTED = "ak";
constexpr const char* LAST_CORRECTED_DATE = "ak2";
constexpr const char* LAST_CORRECTED_CALENDAR_DATE = "ak3";
constexpr const char* USER_BANNED = "dv23";
constexpr const char* LAST_CHALLANGE_REFRESH = "d8x";
constexpr const char* PUSH_TOKEN_SENT = "d9x";
constexpr const char* ROUNDS_WITHOUT_AD = "iuy";
constexpr const char* ADS_SHOWN = "lzng";
constexpr const char* PACK_LOGS = "pck";
constexpr const char* ONCE = "O";
// Not in the table below, because the entries are optional and need their own conversion.
constexpr const char* MINIGAME_HIGHSCORE = "d4x";

// The template lets load() pass a mutable object and save() a const one. A field that is left out
// here is neither stored nor restored, unless both methods handle it themselves.
template <class MaybeConstSettings, class Visitor>
void visitStoredFields(MaybeConstSettings& settings, Visitor visit) {
    visit(ENABLE_SOUND, settings.enableSound);
    visit(FIRST_START, settings.firstStart);
    visit(LAST_EMAIL_ENTERED, settings.lastMailEntered);
    visit(SHOW_HELP, settings.showHelp);
    visit(LAST_QUESTION_UPDATE, settings.lastQuestionUpdate);
    visit(LAST_APP_VERSION, settings.lastAppVersion);
    visit(LAST_SUBMITTED_REFRESH, settings.lastSubmittedRefresh);
    visit(LAST_FLAGGED_REFRESH, settings.lastFlaggedRefresh);
    visit(SHOW_PACKAGE_HELP, settings.showPackageHelp);
    visit(XMAS_BONUS_GOT, settings.xmaxBonus);
    visit(SHOW_STANDART_EXHAUSTED, settings.showStandartExhausted);
    visit(NUM_APPROVED_QUESTIONS, settings.numApprovedQuestions);
    visit(SHOW_SUBMIT_Q_TUTORIAL, settings.showSubmitQTutorial);
    visit(LAST_SAVED_AMOUNT_OF_COIN, settings.lastSavedAmountOfCoin);
    visit(NUM_CORRECTED, settings.correctedToday);
    visit(LAST_CORRECTED_DATE, settings.lastCorrectAt);
    visit(LAST_CORRECTED_CALENDAR_DATE, settings.lastCorrectDate);
    visit(USER_BANNED, settings.userBanned);
    visit(LAST_CHALLANGE_REFRESH, settings.lastChallengeRefresh);
    visit(PUSH_TOKEN_SENT, settings.pushTokenSend);
    visit(ROUNDS_WITHOUT_AD, settings.roundsWithoutAd);
    visit(ADS_SHOWN, settings.adsShown);
    visit(PACK_LOGS, settings.packLogSent);
    visit(ONCE, settings.once);
    // The help flags are stored under each game's local_key, beside the keys above, so such a key
    // must differ from all of those. The game's id must fit the array.
    for (const CtMiniGame* game : CtMiniGame::values())
        visit(game->local_key, settings.showMinigameHelp[game->ct_mini_game_id]);
}

void read(const json& stored, bool& field) {
    if (stored.is_boolean())
        field = stored;
}

void read(const json& stored, int& field) {
    // The range is tested before the cast, which would be undefined for larger numbers. Fractions
    // are cut, so 2.9 becomes 2, and 2147483647 itself is already refused.
    if (stored.is_number() && std::abs(stored.get<double>()) < std::numeric_limits<int>::max())
        field = static_cast<int>(stored.get<double>());
}

void read(const json& stored, std::string& field) {
    if (stored.is_string())
        field = stored;
}

template <class T>
void read(const json& stored, std::vector<T>& field) {
    // The element is added before its value is read, so an unfit item stays as a default and later
    // ones keep their positions: [1, "x", 3] gives 1, 0, 3. Items are appended, so the field has
    // to be empty beforehand.
    if (stored.is_array())
        for (const json& item : stored)
            read(item, field.emplace_back());
}

} // namespace

// Starts from a fresh object, since read() skips unfit values and appends to lists. This also
// resets the counters that are never stored.
void Settings::load() {
    *this = Settings();
    // Stands only if the record holds no version text; otherwise the stored one replaces it below.
    lastAppVersion = Game::APP_VERSION;

    // Not const, because [] then adds a null for a missing key, and read() ignores nulls.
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
    // Has to follow the visit, which has just written the field's own value. The field itself is
    // untouched, so the current run still sees a first start and the next load() does not.
    record[FIRST_START] = false;
    for (const auto& time : miniGameHighscore)
        record[MINIGAME_HIGHSCORE].push_back(time ? json(*time) : json());
    engine::runtime().guard([&] { engine::NamedStore(PREFS).write(record); });
}

bool Settings::setByName(std::string_view field, int value) {
    // Other names are refused with false. The value changes in memory only, until save() is
    // called.
    if (field != "numApprovedQuestions")
        return false;
    numApprovedQuestions = value;
    return true;
}

} // namespace quorvane
