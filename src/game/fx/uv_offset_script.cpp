/*
 * Plays a sheet of frames on one material by moving its texture offset: Start turns the grid's
 * size into the width and height of a frame, and Update picks the frame from the clock.
 */
#include "game/fx/uv_offset_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/fx/fx_support.h"

namespace zy {

ZY_COMPONENT(UVOffsetScript);

void UVOffsetScript::Describe(Fields& f) {
    f("scrollSpeed", scrollSpeed)("cols", cols)("rows", rows);
    f("texturePropertyName", texturePropertyName)("materialIndex", materialIndex);
}

void UVOffsetScript::Start() {
    xStep = cols > 0 ? 1.0f / cols : 0;
    yStep = rows > 0 ? 1.0f / rows : 0;
}

void UVOffsetScript::Update() {
    // An empty grid would make the remainder below divide by zero.
    if (cols <= 0 || rows <= 0) return;
    const int frame = ToInt(Time::Now() * scrollSpeed) % (cols * rows);
    // Frames run left to right, then down from the top: in a 3 by 3 sheet frame 4 is column 1, row
    // 1, at {1/3, 2/3}.
    const Vector2 offset{xStep * (frame % cols), 1 - yStep * (frame / cols)};
    At(RendererOf(*this).GetMaterials(), materialIndex)->SetTextureOffset(texturePropertyName, offset);
}

}  // namespace zy
