/*
 * Keeps one ObjectPool for each effect kind on a single persistent component and hands callers the
 * pool of the kind they ask for. GetInstance makes the component at first use, and OnCreate then
 * fills the list in the order of the enumeration, giving each pool its resource path and lifetime.
 * From then on Update lets the pools put away what has outlived its time.
 */
#include "game/frame/effect_pool.h"

#include "base/numbers.h"
#include "engine/core/object.h"

namespace zy {

namespace {

using Kind = EffectPoolType;

// Seconds after which an instance is put away. Projectiles end themselves; their figure is only a backstop.
float LifeOf(Kind type) {
    switch (type) {
        case Kind::W2_SPARK:
        case Kind::W5_SPARK:
        case Kind::W4_SPARK:
        case Kind::W9_SPARK:
        case Kind::W24_SPARK: return 0.5f;
        case Kind::W3_ROCKET_BOOM_5:
        case Kind::W3_ROCKET_BOOM_7:
        case Kind::W3_ROCKET_BOOM_9:
        case Kind::W8_FIST_BOOM:
        case Kind::W8_FIST_BOOM_EXP:
        case Kind::W9_EXPLOSION:
        case Kind::W31_ROCKET_BOOM:
        case Kind::VD5_FLASH:
        case Kind::VD5_FLASH_SMALL:
        case Kind::SHOP_GLOW:
        case Kind::STUN_EFFECT: return 2;
        case Kind::VOID_SHIELD_EXP:
        case Kind::RESPAWN_1:
        case Kind::RESPAWN_2:
        case Kind::PORTAL_OFF: return 3;
        case Kind::WB_VOIDGRENADE: return 5;
        case Kind::W3_ROCKET:
        case Kind::W8_FIST:
        case Kind::W8_FIST_EXP:
        case Kind::W15_ROCKET:
        case Kind::BOW_ROCKET:
        case Kind::MINE_PROJECTILE:
        case Kind::W28_ROCKET:
        case Kind::W28_ROCKET1:
        case Kind::W28_ROCKET2:
        case Kind::W31_ROCKET: return 12;
        case Kind::W32_TRAJECTORY_02: return 16;  // outlasts the power mode; a beam hides itself
        case Kind::MINE: return ObjectPool::FOREVER;
        // A kind added to the enumeration without a case of its own lands here and is put away
        // after one second.
        default:  // tracers, beams and the marks of hits
            return 1;
    }
}

Ref<EffectPool> sInstance;

}  // namespace

ZY_COMPONENT(EffectPool);

Ref<EffectPool> EffectPool::GetInstance() {
    // Nothing is assigned here: OnCreate sets sInstance, and the return below relies on its having
    // run by then.
    if (!sInstance) Object::Create(ROOT_NAME)->AddComponent<EffectPool>();
    return sInstance;
}

std::string EffectPool::GetResource(EffectPoolType type) {
    switch (type) {
        case Kind::WB_VOIDGRENADE: return "ZY2_Effect/WB_VoidGrenade";
        case Kind::VD5_FLASH: return "ZY2_Effect/VD5_Flash";
        case Kind::VOID_SHIELD_EXP: return "ZY2_Effect/VOID_SHIELD_explode";
        // The enumerator's name is the resource's name: W3_ROCKET gives ZY2_Effect/Pool/W3_ROCKET.
        // Renaming an enumerator therefore means renaming its resource.
        default: return "ZY2_Effect/Pool/" + EnumName(type);
    }
}

void EffectPool::OnCreate() {
    sInstance = this;
    Owner().MakePersistent();
    // Counting from 0 without gaps makes the position in mPools equal to the enumerator's value,
    // by which GetEffectPool indexes. Skipping a kind would shift those after it.
    for (int i = 0; i < static_cast<int>(Kind::NUM); ++i) {
        const auto type = static_cast<Kind>(i);
        // A mine keeps what it knows of its owner, so each is made new.
        mPools.push_back(std::make_unique<ObjectPool>(Owner(), GetResource(type), LifeOf(type), type != Kind::MINE));
    }
}

Ref<ObjectPool> EffectPool::GetEffectPool(EffectPoolType type) const {
    const int index = static_cast<int>(type);
    return HasIndex(mPools, index) ? mPools[index].get() : nullptr;
}

void EffectPool::Update() {
    for (const auto& pool : mPools) pool->AutoDestruct();
}

void EffectPool::DeactivateAll() {
    for (const auto& pool : mPools) pool->DeactivateAll();
}

}  // namespace zy
