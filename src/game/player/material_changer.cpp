/*
 * Sweeps scan lines over a model by scrolling a texture offset ever faster, then puts the model's
 * own material back and removes itself. SetMaterialInfo has to run first: without its material,
 * Start and Update do nothing.
 */
#include "game/player/material_changer.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace zy {

ZY_COMPONENT(MaterialChangeInfo);
ZY_COMPONENT(MaterialChanger);

void MaterialChangeInfo::Describe(Fields& f) {
    f("maxY", maxY);
    f("YAspeed", YAspeed);
}

void MaterialChanger::Change(Object& object, std::shared_ptr<Material> material) {
    object.GetComponent<MeshRenderer>()->SetMaterial(std::move(material));
}

void MaterialChanger::SetMaterialInfo() {
    if (const Ref<MaterialChangeInfo> info = Owner().GetComponent<MaterialChangeInfo>()) {
        maxY = info->maxY;
        aSpeed = info->YAspeed;
    }
    mRender = Owner().GetComponent<MeshRenderer>();
    const std::shared_ptr<Material> scanLines = Resources::Load<Material>("Materials/lineTest");
    if (!mRender || !scanLines) return;

    newMaterial = mRender->SharedMaterial();
    // A copy, so that setting the model's texture leaves the loaded material as it was.
    oldMaterial = std::make_shared<Material>(*scanLines);
    if (const auto texture = newMaterial->MainTexture()) oldMaterial->SetMainTexture(texture);
    mRender->SetMaterial(oldMaterial);
}

void MaterialChanger::Start() {
    if (oldMaterial) mRender->SetMaterial(oldMaterial);
}

void MaterialChanger::Update() {
    if (!oldMaterial) return;
    mRender->GetMaterial()->SetTextureOffset("_InterlacePattern", {0, newY});
    if (newY < maxY) {
        // The speed builds up from zero: with an acceleration of 0.5 and a limit of 2, the sweep
        // takes about 2.8 seconds.
        speed += aSpeed * Time::Delta();
        newY += speed * Time::Delta();
    } else {
        mRender->SetMaterial(newMaterial);
        Destroy(Ref<Component>(this));
    }
}

}  // namespace zy
