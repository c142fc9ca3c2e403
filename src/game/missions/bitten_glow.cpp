/*
 * Lights a glow when the hit points of the item it belongs to fall, then fades it out. LateUpdate
 * finds that item, compares its hit points with those of the frame before, and turns the time
 * since the last drop into a strength for the paints gathered in OnCreate.
 */
#include "game/missions/bitten_glow.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/protected_item.h"

namespace zy {

ZY_COMPONENT(BittenGlow);

void BittenGlow::Describe(Fields& f) {
    f("HoldSeconds", mHoldSeconds);
    f("FadeSeconds", mFadeSeconds);
    f("Radius", mRadius);
    f("Calm", mCalm);
}

// Out from the first frame it is drawn.
void BittenGlow::OnCreate() {
    mPaints.Gather(Owner());
}

// The unit whose object this glow is part of.
Ref<ProtectedItem> BittenGlow::Guarded() const {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return nullptr;
    for (const Ref<ProtectedItem>& item : world->GetProtectedItemList()) {
        const Ref<Object> body = item ? item->GetObject() : nullptr;
        if (!body) continue;
        for (const Object* at = &Owner(); at; at = at->Parent().Get()) {
            if (at == body.Get()) return item;
        }
    }
    return nullptr;
}

void BittenGlow::LateUpdate() {
    // Looked up again each frame until an item is found.
    if (!mGuarded) mGuarded = Guarded();
    if (!mGuarded) return;
    const int hp = mGuarded->Hp();
    // The first reading only sets mLastHp, since -1 marks that nothing was read yet.
    if (mLastHp >= 0 && hp < mLastHp) mBittenAt = Time::Now();
    mLastHp = hp;
    const float since = Time::Now() - mBittenAt;
    // Holding 1 and fading 1, a bite 1.5 seconds ago gives 1 - 0.5 = 0.5. Before the first bite
    // the time is infinite, which gives 0.
    const float strength = hp <= 0 ? 0 : 1 - Clamp01((since - mHoldSeconds) / mFadeSeconds);
    mPaints.DrawWithStrength(strength);
    if (mCalm && mCalm->ActiveSelf() != (strength <= 0)) mCalm->SetActive(strength <= 0);
}

}  // namespace zy
