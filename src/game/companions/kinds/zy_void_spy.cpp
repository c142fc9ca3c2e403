/*
 * The cloak swaps the shader on the owner's avatar parts and then drives their alpha through a
 * fade-out, a hold and a fade-in. ActiveSkill announces the cloak and enters INVISIBLE_STATE,
 * while ChangeStateFromResponse enters it without announcing it again. From StartInvisible to
 * EndInvisible matList keeps each material with its own shader, which is what allows the owner's
 * look to be restored.
 */
#include "game/companions/kinds/zy_void_spy.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/companions/zy_void_state.h"
#include "game/player/player.h"
#include "game/ui2d/ui_constant.h"

namespace zy {

namespace {

constexpr const char* FADING_SHADER = "Zyrecraft/SNDM_new_Alpha";
constexpr float OWN_VIEW_ALPHA = 0.2f;

}  // namespace

const ZyVoidState& ZyVoidSpy::INVISIBLE_STATE() {
    struct ZyVoidInvisibleState : ZyVoidStateOf<ZyVoidSpy> {
        ZyVoidInvisibleState()
            : ZyVoidStateOf<ZyVoidSpy>(&ZyVoidSpy::StartInvisible, &ZyVoidSpy::DoInvisible, &ZyVoidSpy::EndInvisible) {}
    };
    static const ZyVoidInvisibleState state;
    return state;
}

void ZyVoidSpy::init(Object& model, Player& owner) {
    SkilledZyVoid::init(model, owner);
    InitZyVoidSpyParameter();
}

void ZyVoidSpy::InitZyVoidSpyParameter() {
    changeTime = SkillInt(EZyVoidActiveSkillColumn::VALUE1);
    // A fade of 4 seconds gives 0.25 a second. Zero is kept apart to avoid dividing by it, and
    // DoInvisible reads it as a full step at once.
    changeSpeed = changeTime == 0 ? 0 : 1 / static_cast<float>(changeTime);
    invisibleTimer.SetTimer(SkillFloat(EZyVoidActiveSkillColumn::VALUE2), true);
    alphaRate = isLocal ? OWN_VIEW_ALPHA : 0;
}

void ZyVoidSpy::Destroy() {
    // Gives the owner his own shaders back if the companion goes while he is cloaked. With no
    // cloak on, the list is empty and no material is touched.
    EndInvisible();
    ZyVoid::Destroy();
}

void ZyVoidSpy::ActiveSkill() { TurnInvisible(); }

void ZyVoidSpy::TurnInvisible() {
    Announce(EZyVoidStateID::SPY_INVISIBLE);
    SetState(INVISIBLE_STATE());
}

void ZyVoidSpy::ChangeStateFromResponse(EZyVoidStateID state, const Vector3& position, int targetID, int enemyID) {
    if (state != EZyVoidStateID::SPY_INVISIBLE)
        return ZyVoid::ChangeStateFromResponse(state, position, targetID, enemyID);
    SetState(INVISIBLE_STATE());
}

void ZyVoidSpy::InitPlayerMaterial() {
    for (const char* path : UIConstant::SUB_AVATAR) {
        const Ref<Object> part = mPlayer->GetObject()->Find(path);
        // Inactive renderers are included, so a part that is hidden now is cloaked too. Parts
        // without an object or renderer are passed over.
        const Ref<Renderer> renderer = part ? part->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
        if (renderer) matList.push_back({renderer->GetMaterial(), renderer->GetMaterial()->GetShader()});
    }
}

void ZyVoidSpy::StartInvisible() {
    beginningState = true;
    skillTimer.Do();
    invisibleTimer.Do();
    // Must come before the shader is swapped, since it records the present shader as the one to
    // restore.
    InitPlayerMaterial();
    for (const Cloaked& part : matList) part.material->SetShader(FADING_SHADER);
    ChangeAlpha(1);
}

void ZyVoidSpy::DoInvisible(float deltaTime) {
    if (beginningState) {
        const float step = changeSpeed == 0 ? 1 : deltaTime * changeSpeed;
        // The clamp returns alphaRate itself, so the comparison below ends the fade exactly. At
        // 0.5 a second the owner's own view goes from 1 to 0.2 in 1.6 seconds, and other views
        // reach 0 in 2.
        ChangeAlpha(std::max(alphaValue - step, alphaRate));
        beginningState = alphaValue > alphaRate;
        // Started again here, so that the hold is counted from the end of the fade-out.
        if (!beginningState) invisibleTimer.Do();
    } else if (invisibleTimer.Ready()) {
        // The fade-in ignores changeSpeed and adds 1 a second: from 0.2 it takes 0.8 seconds. The
        // clamp gives exactly 1, so the equality test below is met.
        ChangeAlpha(std::min(alphaValue + deltaTime, 1.0f));
        if (alphaValue == 1) SetState(FLOATING_STATE());
    }
}

void ZyVoidSpy::EndInvisible() {
    ChangeAlpha(1);
    for (const Cloaked& part : matList) part.material->SetShader(part.ownShader);
    // StartInvisible appends to this list, so old entries would otherwise be handled twice and
    // kept alive.
    matList.clear();
}

void ZyVoidSpy::ChangeAlpha(float alpha) {
    alphaValue = alpha;
    for (const Cloaked& part : matList) part.material->SetFloat("_Alpha", alpha);
}

}  // namespace zy
