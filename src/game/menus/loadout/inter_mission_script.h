// The campaign's hub between battles. It switches between three pages, which slide in over a showroom in which the
// soldier stands in his worn or previewed equipment and shows his weapon off.
#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/math/vector.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class AnimationState;
class Camera;
class CustomizePlayerStatus;
class CustomizeUIScript;
class MissionSelectUIScript;
class ShopUIScript;
class Weapon;
class ZyVoid;
class ZyVoidSavedata;

// PageCount also stands for no page at all.
enum class InterMissionPageType { Shop, Mission, Custom, PageCount };

class InterMissionScript : public Component, public UIMsgListener {
public:
    // None outside the hub.
    static Ref<InterMissionScript> GetInstance() { return mInstance; }

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void ChangePage(InterMissionPageType page);
    void ChangeToMissionPage() { ChangePage(InterMissionPageType::Mission); }
    void ChangeToShopPage() { ChangePage(InterMissionPageType::Shop); }
    // Where the camera stands for a page; none for PageCount.
    Ref<Object> CameraPositionOf(InterMissionPageType page) const;
    void OnClickButton(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    void ShowPackagePush(bool isExpert);
    void ShowTrialWeaponBuy();
    void RefreshAfterIap();

    // The showroom. Without `isChangeWeapon` the new soldier takes over the weapon models of the old one.
    void CreateDefaultAvatar(bool changeWeapon);
    void ChangeAvatar(const Outfit& avatar, bool isChangeWeapon);
    void ReturnCurrentEquip();
    // Asks for a show, after something was bought or equipped.
    void ConfirmEquipAnimation(bool isChangeWeapon);
    void ShowAvatarBag(bool isShowBag);
    Ref<Object> GetModel() const { return mModel; }
    void SetModel(Object& model);
    bool IsShowing(const Outfit& outfit) const;
    Ref<Weapon> ShownWeapon() const { return currentWeapon; }
    const std::string& ShownClip() const { return idleAnimationName; }
    // Starts the present clip again.
    void UpdateAnimation();
    bool AnimationPlayed(const std::string& clip, float seconds) const;
    bool AnimationEntirePlayed(const std::string& clip) const;
    // Shows the companion in use, or removes the one shown.
    void spawnMyZyVoidInterMission();
    void SpawnZyVoidForUI(ZyVoidSavedata& savedata);
    // None when no companion is in use.
    std::shared_ptr<ZyVoid> ShownZyVoid() const { return mZyVoid; }

    InterMissionPageType CurrentPage = InterMissionPageType::PageCount;
    // The first two are made when their page is first opened.
    Ref<ShopUIScript> ShopUI;
    Ref<MissionSelectUIScript> MissionUI;
    Ref<CustomizeUIScript> CustomUI;
    Ref<CustomizePlayerStatus> StatusObj;
    Ref<Camera> SceneCamera;
    // The hub's own screen, with the tabs.
    Ref<gui::Root> ShareUICamera;

private:
    // The steps of the bow-sword's round of shows.
    enum class BowSwordState { Bow, BowAttack, ToSword, SwordAttack, ToBow };

    void OfferTutorial();
    void CreateCustomPage();
    void MarkTabs(InterMissionPageType page);
    void LeavePage();
    void EnterShopPage();
    void EnterMissionPage();
    void EnterCustomPage();
    void MoveCamera(Object& pose, float seconds);
    void MoveStatusPanel(Object& from, Object& to);
    void TurnAvatar(const Object& pose, float seconds);

    void ClearModels();
    void DetachWeapons();
    void CreateWeapons();
    void AttachWeapons(Object& model);
    static void SetLowerBodyAnimation(Object& model, const std::string& suffix);
    void RemoveZyVoid();

    void UpdateShowroom();
    void UpdateAvatar();
    void UpdateAvatarSword();
    void UpdateAvatarBowSword();
    void UpdateFire(float interval, bool drawsShots, bool stopsSound);
    bool TakeAnyRequest();
    void StartShow(const char* action, int showNum);
    void StartBowAttack();
    void AdvanceBowSword();
    void ShowBowSwordForm(bool sword);
    void ShowBowSwordChange(const char* clip);
    void ReturnToIdle();
    void CrossFade(float seconds);
    std::string ClipName(const char* action) const;
    Ref<AnimationState> ClipState(const std::string& clip) const;
    float SinceLastMotion() const;
    bool IsClipOver() const;
    bool IsIdleShowDue() const;

    static inline Ref<InterMissionScript> mInstance;

    float CameraRotateDuration = 1.5f;
    Ref<Object> ShopCameraPosition, MissionCameraPosition, CustomCameraPosition;
    // In design pixels: where the pages stand, and where they wait.
    Ref<Object> ShopPosition, ShopPositionInit, MissionPosition, MissionPositionInit;
    Ref<Object> StatusPosition_Customize, StatusPosition_Shop;
    Ref<Object> AvatarFrame, AvatarPosition;
    Ref<Object> AvatarLookingShopPosition, AvatarLookingMissionPosition, AvatarLookingCustomPosition;
    Ref<Object> AvatarShowBagPosition;
    Ref<Object> ShopButton, MissionButton, CustomButton, ExitButton, FreeMithrilButton;
    Ref<gui::Sprite> ShopPageIcon, MissionPageIcon, CustomPageIcon;
    Ref<gui::Sprite> ShopPageBackIcon, MissionPageBackIcon, CustomPageBackIcon;

    Ref<Object> mModel;
    Outfit mShownOutfit;
    Ref<Object> mWeapon;
    Ref<Object> mWeapon2;       // the left pistol, or the bow's sword
    Ref<Object> mBowSwordAnim;  // the bow as it turns into the sword, and back
    BowSwordState mBowSwordState = BowSwordState::Bow;
    Ref<Weapon> currentWeapon;
    std::string idleAnimationName;     // the clip now played, idle or not
    std::vector<float> mAnimTimeList;  // clip times of the next shot and of the last; empty when it fires none
    float lastMotionTime = 0;
    float lastRandomAnimationTime = 0;
    float RandomAnimationTime = 10;
    float mWaitForShowWeaponTime = 1;
    bool justCreateNewAvatar = false;
    bool mReadyToShowWeapon = false;
    bool mReadyToShowEquip = false;
    Vector3 scale = Vector3::ONE;
    Vector3 m_Rotation{0, 128, 0};
    Vector3 m_Pos;
    std::shared_ptr<ZyVoid> mZyVoid;
};

}  // namespace zy
