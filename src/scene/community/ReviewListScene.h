#pragma once

#include "engine/controls/List.h"
#include "scene/Scene.h"

namespace quorvane {

/// What the lists of submitted and of flagged questions share: rows with their review state, brought in step with the
/// game server at most once a minute.
class ReviewListScene : public Scene {
protected:
    struct Entry {
        int id;
        int state;
        std::string text;
        engine::Callback<> open;
    };

    /// Adds the list from `top` down and has it filled, after a refresh if one is due. `lastRefresh` is a setting.
    void addList(double top, int& lastRefresh);

    /// Asks the game server, and calls noteRefreshed() and readRows(), or else refreshFailed().
    virtual void requestRows() = 0;
    /// Reads the store and ends in showEntries() or showNothing().
    virtual void readRows() = 0;

    void noteRefreshed();
    void refreshFailed();
    /// Answers how many of them wait for their review.
    int showEntries(std::vector<Entry> entries);
    void showNothing(const char* textKey);

private:
    engine::List<Entry>* _list = nullptr;
    int* _lastRefresh = nullptr;
};

} // namespace quorvane
