#pragma once

#include "network/ModelService.h"
#include "scene/Scene.h"
#include "scene/community/ReviewReward.h"

namespace engine {
class SkinnedButton;
}

namespace quorvane {

/// The life of one contribution, as its two detail screens share it: a draft is sent, kept or deleted, and a decision
/// is acknowledged, closed on the game server and rewarded. Whatever the server has accepted is written down and paid
/// even when the player has left the screen by then.
class ReviewDetailScene : public Scene {
protected:
    /// What sets one kind of contribution apart. The texts are given by their keys.
    struct Terms {
        const char* listScreen;
        const char* newLabel;
        const char* approved;
        const char* rejected;
        const char* confirmDelete;
        RewardTerms reward;
    };

    /// The row's part in all this. Its operations hold the row itself, so they outlive the screen.
    struct Row {
        int state = 0;
        bool isClosed = false;
        std::optional<std::string> rejectReason;
        std::function<void(engine::Callback<> closed, engine::Callback<const FaultReason&> failed)> closeOnServer;
        /// Gives the row a state, or marks it closed, and writes it to the store.
        std::function<void(int state, bool isClosed, engine::Callback<> written)> write;
        std::function<void(engine::Callback<> deleted)> remove;
    };

    explicit ReviewDetailScene(const Terms& terms) : _terms(terms) {}

    /// Ties a row to the operations of the game server and of the store that serve its kind.
    template <class RowPtr, class Close, class Update, class Delete>
    Row rowOf(const RowPtr& row, Close close, Update update, Delete remove) {
        return {row->state,
                row->isClosed,
                row->rejectReason,
                [&server = game.modelService(), row, close](auto closed, auto failed) {
                    (server.*close)(row->serverId, row->playerId, closed, failed);
                },
                [&store = game.db(), row, update](int state, bool isClosed, auto written) {
                    row->state = state;
                    row->isClosed = isClosed;
                    (store.*update)(row, written);
                },
                [&store = game.db(), row, remove](auto deleted) { (store.*remove)(row->id, deleted); }};
    }

    /// Adds the header and the two buttons at the bottom.
    void addFrame();
    /// Adds a caption that ends in a colon, and answers where what it names begins.
    double addCaption(engine::Container& parent, const char* textKey, double top);
    void refuseIfBanned();
    /// Shows the row's state and, if it has not been acknowledged, its decision.
    void present(Row row);
    bool isEditable() const;

    /// Asks a yes/no question.
    void confirm(const char* textKey, std::function<void()> yes);
    /// The callbacks of a send. `noteServerId` runs before the row is written and must not use the screen.
    engine::Callback<const int&> onSent(std::function<void(int)> noteServerId);
    /// A send that the server refuses with 429 has found more of the player's rows waiting than this device counted,
    /// and shows `tooManyKey`, as the screen's own check would have; every other failure is one of the connection.
    engine::Callback<const FaultReason&> onFailure(const char* tooManyKey = nullptr);

    virtual void send() = 0;
    /// Copies the inputs into the row.
    virtual void copyInputs() = 0;

    void onDispose() override;

    /// The line with the state's icon and label, and the room from there down to the buttons.
    engine::Rect statusLine;
    engine::Rect body;
    /// Something has been typed that the store does not have.
    bool hasUnsavedInput = false;

private:
    void showDecision();
    void closeDecided();
    void deleteRow();
    void goBack();
    void saveDraft(engine::Callback<> written);
    void showList();

    Terms _terms;
    Row _row;
    engine::Container* _status = nullptr;
    engine::SkinnedButton* _sendButton = nullptr;
    engine::SkinnedButton* _deleteButton = nullptr;
};

} // namespace quorvane
