// The purchase shop, which sells packages and the two currencies, each from a carousel of its own.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/shop/iap_data.h"
#include "game/shop/store_support.h"

namespace zy {

class IapGoodsScript;
class UIDailyRewardInfo;
class ZyVoidMaterialInfo;
namespace gui {
class CenterOnChild;
class Grid;
class Label;
class Sprite;
}  // namespace gui

class IapScript : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/IAP/Prefab/IapUI";
    static inline Ref<IapScript> mInstance;

    // Makes the screen, hidden, unless it exists.
    static void CreateHidden();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    // A page is built anew only after another, such as Nothing, was open.
    void OpenPage(IapType type);
    void ChangePage(IapType page);
    void OnClickButton(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;
    Ref<IapGoodsScript> GetCenterGoods() const { return mLastCenterGoods; }
    void SetNeedUpdate() { needUpdate = true; }
    void DragFinished() { needUpdate = false; }
    void ShowLocalizedPrice();

    // Asks the store for the cell's product, and waits for the result.
    void BuyFromStore(IapGoodsScript& goods);
    void WaitIAPResultStart(IapGoodsScript& goods);
    void WaitIAPResultEnd();
    void WaitIAPInfoStart();
    void WaitIAPInfoEnd() { mPriceWait.End(); }
    void IAPSuccess(const IapData& data);
    void IAPFailed();

    // A chest's list of materials, and the answers of the companion service during its purchase.
    void ShowAllMaterialPage(IapGoodsScript& chest);
    void HideAllMaterialPage();
    // Buys the chest whose list is shown, once the companion service answers that it can be reached.
    void CorfirmBuyMaterial();
    void WaitPackageCheckStart(IapGoodsScript& chest);
    void VoidServerCheckSuccess();
    void IAPFailedInVoidServer(int errorCode);
    void ShowRewardInfo(const OrderedMap<int, int>& materials);
    // After a wish changed: the masks of a group's cells, or of the group's cell for that of one material.
    void RecheckWishIcon(int group, bool masked);
    void RecheckWishIcon(int materialId);

    IapType CurrentPage = IapType::Nothing;
    // Where the package page opens next.
    bool IsGotoUnlockIAP = false;
    bool IsGotoMaterialChest = false;
    bool IsGotoColorPack = false;
    bool IsGotoEquipmentSuitPackage = false;
    // The chest whose list opens with the page; RookiePack for none.
    IapPackageType IsGotoAllMaterialList = IapPackageType::RookiePack;
    // A cell that opens the advertisements.
    Ref<IapGoodsScript> FreeMithrilGoods;
    // The cell of the chest list that was tapped last.
    Ref<ZyVoidMaterialInfo> lastSelected;
    const std::vector<Ref<ZyVoidMaterialInfo>>& GetMaterialCells() const { return materialInfoList; }
    const std::vector<Ref<ZyVoidMaterialInfo>>& GetGroupCells() const { return randomMaterialChestInfo; }

private:
    Ref<gui::Sprite> TabOf(IapType page) const;
    void ClearPage();
    IapGoodsScript& AddGoods(const Object& source, float x);
    void BuildBundles();
    void BuildPackages();
    float TakeScrollOffset();
    void ArrangeGoods();
    void CheckCenter();
    void UpdatePriceWait();
    void Leave();
    ZyVoidMaterialInfo& AddMaterialCell();
    void AddGroupCell(int group);
    void AddSingleCell(int materialId);
    void ShowChestLine(int line, bool shown, int chestKind, int group);

    Ref<gui::Sprite> ItemPageSprite, MithrilPageSprite, GoldPageSprite;
    Ref<Object> GoodsList, GoodsTemplate, PacketsTemplate, BarTemplate, ExitButton;
    Ref<Object> PointLeft, PointLeftMiddle, PointMiddle, PointRightMiddle, PointRight;
    Ref<gui::Grid> GoodsBars;
    Ref<Object> AllMaterialListObj, AllMaterialItemTemplate, allMaterialLineTwo, ComfirmBuyMaterial, CloseBuyMaterial;
    Ref<gui::Grid> AllMaterialList;
    // By line of the chest list; the first entry is not used.
    std::vector<Ref<Object>> materialAddObjectList, materialAmountObjectList;
    Ref<gui::Label> MaterialIapChestPrice;
    Ref<Object> MaterialChestObj, MaterialPanel, MaterialTemplate, MaterialChestOkButton;
    std::vector<Ref<UIDailyRewardInfo>> materialChestInfo;
    std::vector<Ref<ZyVoidMaterialInfo>> materialInfoList, randomMaterialChestInfo;
    float GoodsSpace = 220;
    float PacketSpace = 400;
    Vector3 StartPosition{440, 0, 0};

    Ref<gui::CenterOnChild> mCenterOnChild;
    std::vector<Ref<IapGoodsScript>> m_Goods;  // by row
    std::vector<Ref<gui::Sprite>> m_Bars;
    Ref<IapGoodsScript> mLastCenterGoods;
    Ref<IapGoodsScript> buyingIapGoods;
    bool needUpdate = true;
    Store::Wait mResultWait{Store::RESULT_SECONDS};
    Store::Wait mPriceWait{Store::PRICES_SECONDS};
};

}  // namespace zy
