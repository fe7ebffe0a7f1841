/*
 * Keeps the event count, the first launch and the final answer in a named store and decides at
 * each significant event whether to prompt. initialise must run before applicationLaunched, since
 * it overwrites the launch time with the stored one.
 */
#include "kits/desktop/DesktopRating.h"

#include "engine/http/Request.h"
#include "engine/runtime/NamedStore.h"
#include "engine/runtime/Runtime.h"
#include "kits/desktop/JsonMember.h"

namespace kits {
namespace {

constexpr const char* STORE_NAME = "rating";
constexpr std::int64_t DAY_MILLIS = 24 * 60 * 60 * 1000;

} // namespace

void DesktopRating::initialise(RatingSetup setup) {
    _setup = std::move(setup);
    const auto stored = engine::NamedStore(STORE_NAME).read();
    _events = static_cast<int>(member<unsigned>(stored, "events"));
    _firstLaunchMillis = static_cast<std::int64_t>(member<std::uint64_t>(stored, "firstLaunchMillis"));
    _settled = member<bool>(stored, "settled");
}

void DesktopRating::applicationLaunched() {
    // Zero means that no launch is recorded yet; later launches keep the first time.
    if (_firstLaunchMillis != 0)
        return;
    _firstLaunchMillis = engine::runtime().unixMillis();
    write();
}

void DesktopRating::significantEvent() {
    if (_settled)
        return;
    ++_events;
    const bool due = isPromptDue();
    if (due)
        _events = 0; // A prompt that is never answered counts as "later".
    // Stored before the dispatch, because a handler may call answer at once, which writes too.
    write();
    if (due)
        dispatch(PROMPT_DUE, _setup.prompt);
}

void DesktopRating::answer(RatingAnswer answer) {
    // Nothing to do: the count went back to 0 when the prompt fell due.
    if (answer == RatingAnswer::RemindLater)
        return;
    _settled = true;
    write();
    if (answer == RatingAnswer::Rate && _setup.storeAddress)
        engine::runtime().device().openUrl(*_setup.storeAddress + engine::http::percentEncode(_setup.storeIdAndroid));
}

bool DesktopRating::isPromptDue() const {
    // Three days are 259200000 milliseconds after the first launch; a negative number means no
    // wait.
    const bool waitedEnough =
        _setup.daysUntilPrompt < 0 ||
        engine::runtime().unixMillis() - _setup.daysUntilPrompt * DAY_MILLIS >= _firstLaunchMillis;
    return _setup.storeAddress && _events >= _setup.eventsUntilPrompt && waitedEnough;
}

void DesktopRating::write() const {
    engine::NamedStore(STORE_NAME)
        .write({{"events", _events}, {"firstLaunchMillis", _firstLaunchMillis}, {"settled", _settled}});
}

} // namespace kits
