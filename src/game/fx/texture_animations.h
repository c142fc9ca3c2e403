// Components that scroll or swap the textures of their object's renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/decoration.h"

namespace zy {

class Material;
class Texture;

// Shows its textures in turn.
class KeyAnimationScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    float frameRate = 0.02f;  // seconds a frame
    std::vector<std::shared_ptr<Texture>> textures;
    std::string texturePropertyName = "_MainTex";

private:
    int currentIndex = 0;
    float deltaTime = 0;
};

class UVAnimationScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    bool u = true;
    bool v = true;
    float scrollSpeed = 1;
    std::string texturePropertyName = "_MainTex";
};

class UVAnimationSceneScript : public UVAnimationScript {};

// Scrolls the first two materials, each in its own way.
class TwoUVAnimationScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    bool u1 = true;
    bool v1 = true;
    float scrollSpeed1 = 1;
    bool u2 = true;
    bool v2 = true;
    float scrollSpeed2 = 1;
    std::string texturePropertyName = "_MainTex";
};

// Slides the main texture sideways.
class AnimationUV2 : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    float speed = 0.5f;  // widths a second
};

// A scene's list of the textures that its materials use.
class ChangeSceneTexture : public Component {
public:
    struct IndexName {
        void Describe(Fields& f);

        std::string property;
        std::string name;
    };

    struct Data {
        void Describe(Fields& f);

        std::shared_ptr<Material> material;
        std::vector<IndexName> indexNames;
    };

    void Describe(Fields& f) override;

    std::vector<Data> mData;
    int SceneIndex = 0;
};

}  // namespace zy
