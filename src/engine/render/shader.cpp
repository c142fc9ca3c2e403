/*
 * Builds shaders from content nodes and finds them by name. BuildShader, handed to ZY_ASSET, looks
 * up its base, outline and fallback through Shader::Find, so building one shader can call for
 * others. Its properties go through ReadShaderValues, and Affordable later walks the fallback
 * chain by the current quality settings.
 */
#include "engine/render/shader.h"

#include <cctype>

#include "engine/assets/resources.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace zy {
namespace {

ShaderValue ReadShaderValue(const Node& node, const Node::Attribute& attribute) {
    ShaderValue value;
    // The first character alone decides the kind: "#" a colour, a letter or underscore a texture,
    // and the rest, such as "-1" or "0.5", a vector. An empty value takes the vector's way.
    const char first = attribute.value.empty() ? '0' : attribute.value.front();
    if (first == '#') {
        const Color color = node.Get<Color>(attribute.name);
        value.vector = {color.r, color.g, color.b, color.a};
    } else if (std::isalpha(static_cast<unsigned char>(first)) || first == '_') {
        value.texture = Resources::TryLoad<Texture>(attribute.value);
        if (!value.texture) node.FailAttribute(attribute.name, "names no texture");
    } else {
        value.vector = node.Get<Vector4>(attribute.name);
    }
    return value;
}

std::shared_ptr<Shader> Related(const Node& node, std::string_view attribute) {
    if (!node.Has(attribute)) return nullptr;
    std::shared_ptr<Shader> shader = Shader::Find(node.Get(attribute));
    if (!shader) node.FailAttribute(attribute, "names no shader");
    return shader;
}

// With `base` it starts as a copy of another shader, and adds to its defines and properties.
std::shared_ptr<Shader> BuildShader(const Node& node) {
    Node settings = node;
    // Property names are free, so they are taken out of the copy before the fixed names are
    // checked. The original node keeps them for ReadShaderValues.
    std::erase_if(settings.attributes, [](const Node::Attribute& each) { return each.name.starts_with('_'); });
    settings.AllowOnly({"path", "base", "source", "defines", "queue", "type", "blend", "cull", "depthTest",
                        "depthWrite", "lit", "fillsScreen", "scenery", "silhouette", "nearestOnly", "outline", "lod",
                        "fallback", "copies"});

    const std::shared_ptr<Shader> base = Related(node, "base");
    auto shader = base ? std::make_shared<Shader>(*base) : std::make_shared<Shader>();
    // The copy brings along the base's compiled programs, which do not match the source and
    // defines set below.
    shader->programs.clear();
    shader->name = node.Get("path");
    shader->source = node.Get("source", shader->source);
    if (!Resources::ReadFile("shaders/" + shader->source)) node.FailAttribute("source", "cannot be read");
    shader->defines += " " + node.Get("defines", "");
    shader->renderQueue = node.Get("queue", shader->renderQueue);
    shader->renderType = node.Get("type", shader->renderType);
    shader->blend = node.Get("blend", shader->blend);
    shader->cull = node.Get("cull", shader->cull);
    shader->depthTest = node.Get("depthTest", shader->depthTest);
    shader->depthWrite = node.Get("depthWrite", shader->depthWrite);
    shader->fillsScreen = node.Get("fillsScreen", shader->fillsScreen);
    shader->lit = node.Get("lit", shader->lit);
    shader->scenery = node.Get("scenery", shader->scenery);
    shader->silhouette = node.Get("silhouette", shader->silhouette);
    // `nearestOnly` is true, false or "large".
    if (node.Has("nearestOnly")) {
        shader->nearestOnlyLarge = node.Get("nearestOnly") == "large";
        // The order spares "large" from being read as a bool.
        shader->nearestOnly = shader->nearestOnlyLarge || node.Get<bool>("nearestOnly");
    }
    // Unlike the state above, the outline, level of detail and fallback are not inherited: left
    // out, they become none, 0 and none, whatever the base has.
    shader->outline = Related(node, "outline");
    shader->copies = node.Get("copies", shader->copies);
    if (shader->copies < 1) node.FailAttribute("copies", "must be 1 or more");
    shader->levelOfDetail = node.Get("lod", 0);
    shader->fallback = Related(node, "fallback");
    // Comes after the copy, so a property given here replaces the base's of the same name and the
    // others stay.
    ReadShaderValues(node, shader->properties);
    return shader;
}

}  // namespace

ZY_ASSET(Shader, Shader, BuildShader);

void ReadShaderValues(const Node& node, ShaderValues& values) {
    for (const Node::Attribute& attribute : node.attributes) {
        if (attribute.name.starts_with('_')) values[attribute.name] = ReadShaderValue(node, attribute);
    }
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) { return Resources::TryLoad<Shader>(name); }

const Shader& Shader::Affordable() const {
    // With a limit of 200, a shader at 300 passes to its fallback at 250, and that to its own at
    // 100. A shader without a fallback is returned even when it is above the limit.
    return fallback && levelOfDetail > QualitySettings::Current().maximumShaderLod ? fallback->Affordable() : *this;
}

}  // namespace zy
