/*
 * Shows a material cell and turns a tap into a workshop description or a change to the profile's
 * wishes, depending on the click type. In the store the mask is more than a picture: taps and the
 * icon cycle read it back as the cell's state, so CheckWish has to bring it in line with the
 * profile. The store's cells also share lastSelected, through which a tapped cell puts out the
 * frame of the one before. A group's cell cycles its icons once SetRandomIapIconList has filled
 * the list and set the timer.
 */
#include "game/companions/zy_void_material_info.h"

#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_menu_script.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_script.h"
#include "gui/gui.h"

namespace zy {

namespace {

using PlayerContext::DeviceProfile;

constexpr float FLASH_SECONDS = 0.5f;
constexpr int MATERIALS_IN_CHEST_GROUP = 5;

bool IsInStore(EZyVoidMaterialClickType type) {
    return type == EZyVoidMaterialClickType::IAP_WISH || type == EZyVoidMaterialClickType::IAP_RANDOM;
}

}  // namespace

ZY_COMPONENT(ZyVoidMaterialInfo);

void ZyVoidMaterialInfo::Describe(Fields& f) {
    f("info", info).Required();
    f("Icon", Icon).Required();
    f("Rarity", Rarity).Required();
    f("selected", selected)("mask", mask)("newTag", newTag)("ClickType", m_ClickType);
}

void ZyVoidMaterialInfo::OnCreate() {
    if (selected) selected->SetActive(false);
    if (mask) mask->SetActive(false);
    if (newTag) newTag->Owner().SetActive(false);
}

void ZyVoidMaterialInfo::Update() {
    if (m_ClickType != EClickType::IAP_RANDOM || !updateTimer.Ready2()) return;
    if (IsMasked() || randomIcons.empty()) return SetRandomIapIcon();
    Icon->SetSpriteName(randomIcons[index]);
    index = (index + 1) % randomIcons.size();
}

void ZyVoidMaterialInfo::OnClick() {
    switch (m_ClickType) {
        case EClickType::ZYVOID_MENU:
        case EClickType::ZYVOID_MENU_IN_BAG: {
            const Ref<ZyVoidMenuScript> workshop = ZyVoidMenuScript::mInstance;
            if (!workshop || !workshop->Owner().ActiveInHierarchy()) return;
            const bool inBag = m_ClickType == EClickType::ZYVOID_MENU_IN_BAG;
            // A tap on a cell whose description is already showing takes the description away.
            if (isShowInfo) {
                if (selected) selected->SetActive(false);
                inBag ? workshop->ClearZyVoidMaterialInfoInAllMaterial() : workshop->ClearZyVoidMaterialInfo();
                return;
            }
            inBag ? workshop->ShowZyVoidMaterialInfoInAllMaterial(materialId, *this)
                  : workshop->ShowZyVoidMaterialInfo(materialId, *this);
            if (selected) selected->SetActive(true);
            isShowInfo = true;
            return;
        }
        case EClickType::IAP_WISH: {
            // Read before SetMask flips it. A masked cell is not wished for, so tapping it flashes
            // the frame, lifts the mask and stores the wish as true; the next tap does the
            // reverse.
            const bool wasMasked = IsMasked();
            SelectInStore(wasMasked);
            SetMask(!wasMasked);
            DeviceProfile().SetMaterialWish(materialId, wasMasked);
            if (IapScript::mInstance) IapScript::mInstance->RecheckWishIcon(materialId);
            return;
        }
        case EClickType::IAP_RANDOM:
            SelectInStore(true);
            // An unmasked group has no wishes of its own to clear.
            if (!IsMasked()) return;
            SetMask(false);
            // The group becomes five material ids: group 2 clears 201 to 205.
            for (int i = 1; i <= MATERIALS_IN_CHEST_GROUP; ++i) DeviceProfile().SetMaterialWish(materialId * 100 + i, false);
            if (IapScript::mInstance) IapScript::mInstance->RecheckWishIcon(materialId, true);
            return;
        case EClickType::CHEST_INFO: return;
    }
}

void ZyVoidMaterialInfo::SelectInStore(bool flashes) {
    const Ref<IapScript> store = IapScript::mInstance;
    const bool wasSelected = store && store->lastSelected == Ref<ZyVoidMaterialInfo>(*this);
    if (store) {
        if (store->lastSelected && !wasSelected && store->lastSelected->selected)
            store->lastSelected->selected->SetActive(false);
        store->lastSelected = *this;
    }
    // Only a newly selected cell flashes; a repeated tap, or one that withdraws a wish, hides the
    // frame.
    if (flashes && !wasSelected) {
        Flash();
    } else if (selected) {
        selected->SetActive(false);
    }
}

void ZyVoidMaterialInfo::Flash() {
    if (!selected) return;
    selected->SetActive(true);
    // An earlier flash left the frame at alpha 0, so it must be made opaque again before it fades.
    gui::SetAlphaOfAll(*selected, 1);
    gui::TweenAlpha::Begin(*selected, FLASH_SECONDS, 0);
}

void ZyVoidMaterialInfo::CheckWish() {
    if (m_ClickType == EClickType::IAP_WISH) SetMask(!DeviceProfile().GetMaterialWish(materialId));
    // With only 201 wished for, group 2 has neither all nor none, so its cell is masked.
    if (m_ClickType == EClickType::IAP_RANDOM) SetMask(!ZyVoidDataManager::IsAllOrNoWishInGroup(materialId));
}

void ZyVoidMaterialInfo::SetMask(bool shown) {
    if (!IsInStore(m_ClickType) || !mask) return;
    mask->SetActive(shown);
    if (shown && m_ClickType == EClickType::IAP_WISH && selected) selected->SetActive(false);
}

bool ZyVoidMaterialInfo::IsMasked() const { return mask && mask->ActiveSelf(); }

void ZyVoidMaterialInfo::SetRandomIapIcon() {
    switch (materialId) {
        // Groups 0 and 2 share a picture, and any other number outside 0 to 3 keeps the present
        // sprite.
        case 0:
        case 2: return Icon->SetSpriteName("w1");
        case 1: return Icon->SetSpriteName("w2");
        case 3: return Icon->SetSpriteName("w3");
        default: return;
    }
}

void ZyVoidMaterialInfo::SetRandomIapIconList() {
    randomIcons.clear();
    for (int i = 1; i <= MATERIALS_IN_CHEST_GROUP; ++i)
        randomIcons.push_back(ZyVoidDataManager::GetMaterialIconName(materialId * 100 + i));
    index = 0;
    updateTimer.SetTimer(ICON_SECONDS, true);
}

}  // namespace zy
