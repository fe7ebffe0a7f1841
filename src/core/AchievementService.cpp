/*
 * Connects the achievement categories with the current player's record. An update looks up the
 * category by name, stores the progress in both the record and the settings, grants the tiers
 * reached and, unless silent, shows the highest new one. The list of all achievements is built
 * from the same record through describe(). load() must come first, since lookups by name throw
 * while there are no categories.
 */
#include "core/AchievementService.h"

#include "core/Assets.h"
#include "core/Game.h"
#include "core/Settings.h"
#include "engine/display/Stage.h"
#include "flx/UserProxy.h"
#include "part/announcement/AchievementAnnouncement.h"
#include "part/dialog/AchievementDialog.h"

#include <cmath>

namespace quorvane {
namespace {

constexpr const char* FILE_ASSET_NAME = "achievements";
constexpr double DIALOG_HEIGHT = 850;

UserProxy& userProxy() {
    return Game::getInstance().userProxy();
}

// A reference into the user's record, so tiers that grantReached appends are the player's at once.
std::vector<int>& heldTiers() {
    return userProxy().currentUser().achievements;
}

AchievementData describe(const AchievementCategory& category, const AchievementTier& tier, bool unlocked) {
    const std::string key = category.getAchievementKey(tier);
    // A held tier aims at the one after it, a locked tier at itself. Tier 34 looks for 35 within
    // its own category; finding none means the top is reached, and `next` becomes -1.
    const std::optional<AchievementTier> goal = unlocked ? category.tier(tier.id + 1) : tier;
    return {.name = Game::text(key + "Title"),
            .description = Game::text(key),
            .unlocked = unlocked,
            .progress = userProxy().getAchievementProgress(category.id),
            .next = goal ? goal->amount : -1,
            .icon = unlocked ? "belt_" + key + ".png" : Key::checkBoxLocked};
}

AchievementDialog& signalNewAchievement(const AchievementCategory& category, const AchievementTier& tier) {
    AchievementData data = describe(category, tier, true);
    // Shows the amount of the granted tier, not the player's real progress: reaching 12 with a
    // tier at 10 shows 10.
    data.progress = tier.amount;
    data.next = std::max(data.next, 0);

    engine::Stage& stage = engine::stage();
    stage.content().add<AchievementAnnouncement>(data);

    auto dialog = std::make_unique<AchievementDialog>(data, Game::getInstance().assets());
    const double height = DIALOG_HEIGHT * Assets::gfxScale;
    // The factor 1.1 lifts the dialog slightly above the middle. On a stage 1920 high with a
    // dialog of 850, the top is floor((1920 - 935) / 2) = 492, where exact centring would give
    // 535.
    dialog->place(stage.stageWidth(), height, std::floor((stage.stageHeight() - 1.1 * height) / 2));
    return BaseDialog::appear(std::move(dialog), stage.content());
}

} // namespace

void AchievementService::load(const Assets& assets) {
    if (_categories.empty())
        _categories = AchievementCategory::parseAll(assets.manager.xml(FILE_ASSET_NAME));
}

AchievementDialog* AchievementService::updateProgress(std::string_view name, int value, bool silent) {
    // Looked up first, so an unknown name throws before any progress is stored.
    const AchievementCategory& category = categoryFromName(name);
    setProgress(name, value);
    // Tiers are granted even when silent. If one step reaches several, all are added to the
    // record, but only the highest is shown.
    const std::optional<AchievementTier> granted = category.grantReached(value, heldTiers());
    return granted && !silent ? &signalNewAchievement(category, *granted) : nullptr;
}

AchievementDialog* AchievementService::incrementProperty(std::string_view name, bool silent) {
    return updateProgress(name, getProgress(name) + 1, silent);
}

void AchievementService::setProgress(std::string_view name, int value) {
    // The record is keyed by category id, the settings by category name; both have to be written
    // to stay in step.
    userProxy().setAchievementProgress(categoryFromName(name).id, value);
    Game::getInstance().settings().setByName(name, value);
}

int AchievementService::getProgress(std::string_view name) const {
    return userProxy().getAchievementProgress(categoryFromName(name).id);
}

bool AchievementService::hasAchievement(int tierId) const {
    return std::ranges::find(heldTiers(), tierId) != heldTiers().end();
}

std::optional<AchievementTier> AchievementService::getAchievement(int tierId) const {
    for (const AchievementCategory& category : _categories)
        if (const std::optional<AchievementTier> tier = category.tier(tierId))
            return tier;
    return std::nullopt;
}

std::vector<AchievementData> AchievementService::getAllAchievements() const {
    std::vector<AchievementData> all;
    for (const AchievementCategory& category : _categories) {
        const std::optional<AchievementTier> held = category.highestHeld(heldTiers());
        // front() is there to take because parsing refuses a category without tiers. The flag
        // makes a locked category show its first tier's own amount as the goal.
        all.push_back(describe(category, held.value_or(category.tiers.front()), held.has_value()));
    }
    return all;
}

// The reference points into _categories, which load() fills only while it is empty, so it stays
// valid after a successful load.
const AchievementCategory& AchievementService::categoryFromName(std::string_view name) const {
    const auto found = std::ranges::find(_categories, name, &AchievementCategory::name);
    if (found == _categories.end())
        throw std::invalid_argument("No achievement category is named " + std::string(name));
    return *found;
}

} // namespace quorvane
