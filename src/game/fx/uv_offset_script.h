// Steps a material's texture through a sheet of frames.
#pragma once

#include <string>

#include "engine/render/decoration.h"

namespace zy {

class UVOffsetScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float scrollSpeed = 1;  // frames a second
    int cols = 3;
    int rows = 3;
    std::string texturePropertyName = "_tex2";
    int materialIndex = 0;

private:
    float xStep = 0;  // of a frame, in texture widths
    float yStep = 0;
};

}  // namespace zy
