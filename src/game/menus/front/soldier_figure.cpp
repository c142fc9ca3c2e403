#include <fmt/core.h>

#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/render/decoration.h"
#include "game/frame/bone_name.h"
#include "game/player/avatar_builder.h"
#include "game/player/soldier_rig.h"

namespace zy {

namespace {

// A soldier who only stands in a scene or a picture: <SoldierFigure suit="3" gun="1" clip="stand_assault_shoot"/>.
class SoldierFigure : public Decoration {
public:
    void Describe(Fields& f) override {
        f("suit", mSuit);
        f("bag", mBag);
        f("gun", mGun);
        f("clip", mClip).Required();
        f("phase", mPhase);
    }

    void OnCreate() override {
        const auto suit = static_cast<int16_t>(mSuit);
        const Ref<Object> model =
            AvatarBuilder::GetInstance().CreateUIAvatar({suit, suit, suit, suit, static_cast<int16_t>(mBag)}, false);
        model->AttachTo(Owner());
        if (mGun > 0) Arm(*model);

        AvatarBuilder::AddAnimation(mClip, *model);
        Animation& animation = *model->GetComponent<Animation>();
        animation.Play(mClip);
        animation.State(mClip)->wrap = WrapMode::Loop;
        animation.State(mClip)->SetNormalizedTime(mPhase);
        // A photograph is taken before any frame has passed.
        animation.Sample();
        model->GetComponent<SoldierRig>()->LateUpdate();
    }

private:
    void Arm(Object& model) const {
        const std::string gun = fmt::format("Character/Weapon/L1/weapon{:02}", mGun);
        Instantiate(gun, *model.Find(BoneName::Weapon));
        if (HasText(mClip, "DoubleP")) Instantiate(gun, *model.Find(BoneName::WeaponL));
    }

    int mSuit = 1;
    int mBag = 1;
    int mGun = 0;
    std::string mClip;
    float mPhase = 0;  // the share of the clip at which he starts
};

ZY_COMPONENT(SoldierFigure);

}  // namespace

}  // namespace zy
