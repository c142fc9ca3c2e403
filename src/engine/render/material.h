// A shader and values for its properties. Values are kept by name and survive a change of shader.
// As a resource: <Material path="..." shader="..." _TintColor="..."/>, or a shader's name for its default material.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/shader.h"

namespace zy {

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // An unknown name throws.
    explicit Material(std::string_view shaderName);

    const std::shared_ptr<Shader>& GetShader() const { return mShader; }
    const std::string& ShaderName() const { return mShader->name; }
    // None, or an unknown name, is logged and changes nothing.
    void SetShader(std::shared_ptr<Shader> shader);
    void SetShader(std::string_view shaderName);

    // Whether the present shader offers it.
    bool HasProperty(std::string_view property) const;

    // A property that was never set reads as the shader's default, or as zero.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    Matrix4 GetMatrix(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, value, value, value}); }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view property, Vector4 value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetMatrix(std::string_view property, const Matrix4& matrix);

    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    void SetTextureScale(std::string_view property, Vector2 scale);

    // The shader's, until one is set.
    int GetRenderQueue() const { return mRenderQueue.value_or(mShader->renderQueue); }
    void SetRenderQueue(int queue) { mRenderQueue = queue; }

    // Its own value, else the shader's default, else none.
    const ShaderValue* Find(std::string_view property) const;
    // Takes `queue` and the properties from an element. A property that the shader lacks fails.
    void Read(const Node& node);

    std::string name;

private:
    ShaderValue& Own(std::string_view property);
    Vector4 TextureTransform(std::string_view property) const;

    // A copy starts without one.
    struct Remembered {
        ShaderValues::value_type* entry = nullptr;
        Remembered() = default;
        Remembered(const Remembered&) {}
        Remembered& operator=(const Remembered&) {
            entry = nullptr;
            return *this;
        }
    };

    std::shared_ptr<Shader> mShader;
    ShaderValues mValues;
    std::optional<int> mRenderQueue;
    // The value that was set last. A creature's pulse sets the same one in every step, and the way to it down the map
    // would read a node at each level; no value is ever taken out of the map.
    Remembered mLastSet;
};

}  // namespace zy
