/*
 * Stores a material's own values over its shader's defaults. Getters go through Find, which looks
 * in mValues first and then in the shader; setters go through Own, which makes the entry if need
 * be. Setters do not ask whether the shader has the property, whereas Read does. Resources are
 * made by BuildMaterial, which finds the shader before it lets Read take the values.
 */
#include "engine/render/material.h"

#include "base/log.h"
#include "engine/assets/resources.h"

namespace zy {
namespace {

// A texture's scale (x, y) and offset (z, w) are a vector property of this name.
std::string TransformOf(std::string_view texture) { return std::string(texture) + "_ST"; }

std::shared_ptr<Material> BuildMaterial(const Node& node) {
    // Names with an underscore pass here, because only Read can check them against the shader.
    for (const Node::Attribute& each : node.attributes) {
        const bool known =
            each.name.starts_with('_') || each.name == "path" || each.name == "shader" || each.name == "queue";
        if (!known) node.FailAttribute(each.name, "is unknown");
    }
    const std::shared_ptr<Shader> shader = Shader::Find(node.Get("shader"));
    if (!shader) node.FailAttribute("shader", "names no shader");
    auto material = std::make_shared<Material>(shader);
    material->name = node.Get("path");
    material->Read(node);
    return material;
}

std::shared_ptr<Material> DefaultMaterialOf(std::string_view shaderName) {
    const std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    return shader ? std::make_shared<Material>(shader) : nullptr;
}

}  // namespace

ZY_ASSET(Material, Material, BuildMaterial);
ZY_ASSET_FINDER(Material, DefaultMaterialOf);

// The shader may never be null, since the getters follow it unchecked; SetShader keeps to this
// too.
Material::Material(std::shared_ptr<Shader> shader) : mShader(std::move(shader)) {
    if (!mShader) throw std::invalid_argument("a material needs a shader");
    name = mShader->name;
}

// A load that yields nothing ends in the other constructor's throw.
Material::Material(std::string_view shaderName) : Material(Resources::Load<Shader>(shaderName)) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) return LogError("Material {} was given no shader", name);
    mShader = std::move(shader);
}

void Material::SetShader(std::string_view shaderName) {
    if (auto shader = Resources::Load<Shader>(shaderName)) mShader = std::move(shader);
}

bool Material::HasProperty(std::string_view property) const { return mShader->properties.contains(property); }

// An own value hides the shader's default as a whole. After only a texture is set, the vector too
// is read from the own entry. An own value is found even if the present shader lacks the property.
const ShaderValue* Material::Find(std::string_view property) const {
    if (const auto own = mValues.find(property); own != mValues.end()) return &own->second;
    const auto standard = mShader->properties.find(property);
    return standard != mShader->properties.end() ? &standard->second : nullptr;
}

// Tries the entry set last before searching the map. The pointer stays good because map entries do
// not move when others are added; erasing from mValues would break it.
ShaderValue& Material::Own(std::string_view property) {
    if (mLastSet.entry && mLastSet.entry->first == property) return mLastSet.entry->second;
    auto own = mValues.find(property);
    if (own == mValues.end()) own = mValues.emplace(property, ShaderValue{}).first;
    mLastSet.entry = &*own;
    return own->second;
}

Vector4 Material::GetVector(std::string_view property) const {
    const ShaderValue* value = Find(property);
    return value ? value->vector : Vector4{};
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const ShaderValue* value = Find(property);
    return value ? value->texture : nullptr;
}

Matrix4 Material::GetMatrix(std::string_view property) const {
    const ShaderValue* value = Find(property);
    // A value that holds no matrix reads like a property that was not found.
    return value ? value->matrix.value_or(Matrix4{}) : Matrix4{};
}

void Material::SetVector(std::string_view property, Vector4 value) { Own(property).vector = value; }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Own(property).texture = std::move(texture);
}

void Material::SetMatrix(std::string_view property, const Matrix4& matrix) { Own(property).matrix = matrix; }

// Without a value the scale is 1 and the offset 0, so the texture lies unchanged.
Vector4 Material::TextureTransform(std::string_view property) const {
    const ShaderValue* value = Find(TransformOf(property));
    return value ? value->vector : Vector4{1, 1, 0, 0};
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Vector4 transform = TextureTransform(property);
    return {transform.z, transform.w};
}

// Scale and offset share one vector, so the old one is read first to keep the scale. An offset of
// (0.5, 0) on an untouched "_MainTex" stores (1, 1, 0.5, 0) as "_MainTex_ST".
void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    const Vector4 old = TextureTransform(property);
    SetVector(TransformOf(property), {old.x, old.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    const Vector4 old = TextureTransform(property);
    SetVector(TransformOf(property), {scale.x, scale.y, old.z, old.w});
}

// Checks against the present shader, so a new shader must be set before its properties are read.
// Names are checked before any value is taken into mValues.
void Material::Read(const Node& node) {
    for (const Node::Attribute& each : node.attributes) {
        if (each.name.starts_with('_') && !HasProperty(each.name)) {
            node.FailAttribute(each.name, "is no property of the shader " + ShaderName());
        }
    }
    ReadShaderValues(node, mValues);
    // Without the attribute the queue stays as it was. While none is set, it follows the shader,
    // even after a change of shader.
    mRenderQueue = node.Get("queue", mRenderQueue);
}

}  // namespace zy
