#pragma once

#include "db/vo/PackVO.h"
#include "scene/Scene.h"

namespace engine {
template <class Item>
class List;
}

namespace quorvane {

class BubbleButton;
struct PackRow;

/// The pack choice before a single round: the player ticks own packs, sees a few locked ones behind them, and either
/// plays or goes on to the shop.
class CreateGameScene final : public Scene {
public:
    static constexpr const char* NAME = "CreateGameScene";
    static constexpr int ID = 5;

protected:
    void initScene() override;

private:
    void addCaption();
    void addList(double top, double bottom);
    void addFade(double edge, double height, bool upsideDown);
    void addPlayButton();
    void setupListCallback(const std::vector<PackPtr>& packs);
    void checkDbError();
    void showStandartQuestionsExhausted();

    void showHelpUI();
    void hideHelp();
    void switchHelpOff();
    void shakePlayBtn();

    void onNextClick();
    void buyMoreHandler();
    void keyBackHandler();
    void removeShopScene();

    /// The store's own objects, which keep their ticks between visits.
    std::vector<PackPtr> _playerPacks;
    bool _setupListCalled = false;
    engine::List<PackRow>* _list = nullptr;
    engine::DisplayObject* _buyMoreBtn = nullptr;
    BubbleButton* _playBtn = nullptr;
    bool _isShowingHelp = false;
};

} // namespace quorvane
