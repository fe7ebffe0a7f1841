#pragma once

#include "db/vo/PackVO.h"
#include "scene/TitleScene.h"

namespace engine {
template <class Item>
class List;
}

namespace quorvane {

class CoinsDisplay;
class PackageDetailDialog;
class ShopPackageRenderer;

/// Lists every pack and sells the missing ones for coins, singly or, once, all together. A purchase is saved at once
/// and followed by the question update, which leads back here.
class ShopScene final : public Scene {
public:
    static constexpr const char* NAME = "ShopScene";
    static constexpr int ID = 17;

    /// The player's share of correct answers in a pack; 0 until the store has told it.
    double rateOf(int packId) const;
    /// The row is refreshed once the rates of all owned packs are known.
    void registerForSuccessRateUpdate(ShopPackageRenderer& row);

    /// Where the way back leads.
    std::string previousScreen = TitleScene::NAME;
    std::map<int, double> rates;

protected:
    void initScene() override;

private:
    void addCoinCounter();
    void addList(double top);
    void loadPacks(std::function<void()> then);
    void requestRate(int packId);
    void openPack(const PackPtr& pack);
    void goBack();

    void checkBulkOffer();
    void buyAllPacks();
    void buyPack(const PackVO& pack);
    void purchase(const std::vector<int>& packIds, double price);
    void fetchBoughtQuestions();

    CoinsDisplay* _coinsDisplay = nullptr;
    engine::List<PackPtr>* _list = nullptr;
    engine::Ref<PackageDetailDialog> _detailDialog;
    std::vector<engine::Ref<ShopPackageRenderer>> _rowsAwaitingRate;
    int _pendingRates = 0;
};

} // namespace quorvane
