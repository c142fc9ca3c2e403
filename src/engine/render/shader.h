// A way of drawing: a GLSL file, the state it draws with, and the properties it offers to materials, with their
// defaults. They are defined in content/shaders/shaders.xml and found by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "engine/math/matrix.h"

namespace zy {

class Texture;
struct Node;

namespace gl {
class Program;
}

// Lower queues are drawn first. From TRANSPARENT on, far things come before near ones.
namespace RenderQueue {
inline constexpr int GEOMETRY = 2000;
inline constexpr int TRANSPARENT = 2500;
}  // namespace RenderQueue

ZY_ENUM(BlendMode, Opaque, Alpha, Premultiplied, Additive);
ZY_ENUM(CullMode, Back, Front, Off);

// A number, colour or vector, a texture, or a matrix.
struct ShaderValue {
    Vector4 vector;
    std::shared_ptr<Texture> texture;
    std::optional<Matrix4> matrix;
};

using ShaderValues = std::map<std::string, ShaderValue, std::less<>>;

// Takes the attributes whose names begin with an underscore.
void ReadShaderValues(const Node& node, ShaderValues& values);

struct Shader {
    // None when there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);

    // Itself, or its fallback when it is more detailed than the quality settings allow.
    const Shader& Affordable() const;

    std::string name;
    std::string source;   // a file in content/shaders
    std::string defines;  // words
    ShaderValues properties;

    int renderQueue = RenderQueue::GEOMETRY;
    std::string renderType = "Opaque";  // a replacement shader draws only what has its own type
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool lit = false;
    bool fillsScreen = false;         // wherever its object is
    bool scenery = false;             // it never moves: it casts the sun's shadow
    bool silhouette = false;          // it draws only where a shape covers, so a mesh's plain copy will do
    // See-through, it shows only its nearest faces: its depth is laid first, so that its faces behind do not stack. The
    // parts of one body that have it lay their depth together, so that none stacks over another either.
    bool nearestOnly = false;
    // Only for a thing 3 m across or more ("large"): a small one's layers cover little and are not worth the pass.
    bool nearestOnlyLarge = false;
    std::shared_ptr<Shader> outline;  // a second pass
    // How many copies of its faces one draw sends, one after another, which its vertices tell apart by gl_InstanceID.
    int copies = 1;
    int levelOfDetail = 0;
    std::shared_ptr<Shader> fallback;

    // Compiled on first use, one for each set of features.
    mutable std::map<unsigned, std::shared_ptr<gl::Program>> programs;
};

}  // namespace zy
