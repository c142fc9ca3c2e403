/*
 * Builds GL programs from shader files and feeds them the values of materials. Each shader keeps
 * one program per set of feature bits, made when `Of` is first asked for it. Both stages are
 * compiled from the same text, with the defines ahead of the source and its includes pasted in.
 * After a successful link the uniforms are looked up once, and those whose names start with an
 * underscore become the list that `Apply` and `Bind` work from. `Apply` sets uniforms of whichever
 * program is current, so this one must be in use by then.
 */
#include "engine/render/gl/program.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/resources.h"

namespace zy::gl {
namespace {

// A name's place is its bit: features of 5 define SKINNED (1) and PIXEL_LIGHTS (4). Reordering the
// names changes what existing bits mean.
constexpr const char* FEATURE_NAMES[] = {"SKINNED",    "PATTERNED",     "PIXEL_LIGHTS", "SUN_SHADOW", "SMOOTH",
                                         "DEPTH_ONLY", "PATTERN_TONES", "EVERY_DEPTH",  "UNTEXTURED"};
constexpr std::string_view INCLUDE = "#include \"";

std::string SourceOf(const std::string& file) {
    const std::optional<std::string> text = Resources::ReadFile("shaders/" + file);
    // Makes the compile fail with the file's name among the remarks, so a missing file is reported
    // like any other shader error.
    if (!text) return "#error missing file " + file + "\n";
    std::string source;
    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        ++number;
        if (line.starts_with(INCLUDE)) {
            // Takes what stands between the first quote and the last one on the line; the
            // directive must start in the first column.
            source += SourceOf(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()));
            // Puts the count back to this file's own lines after the pasted text.
            source += fmt::format("#line {}\n", number + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

std::string DefinesOf(const Shader& shader, unsigned features) {
    std::string defines;
    for (const std::string& word : SplitWords(shader.defines)) defines += "#define " + word + "\n";
    for (int bit = 0; bit < Count(FEATURE_NAMES); ++bit) {
        if (features >> bit & 1) defines += fmt::format("#define {}\n", FEATURE_NAMES[bit]);
    }
    return defines;
}

// Gives the compiler's remarks.
std::string AttachStage(GLuint program, GLenum kind, const std::string& body) {
    // GLSL wants the version on the very first line, so it goes ahead of the defines. VERTEX tells
    // the shared text which stage it is compiled for.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}{}",
                                           kind == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", body);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    char remarks[1024] = "";
    glGetShaderInfoLog(stage, sizeof remarks, nullptr, remarks);
    glAttachShader(program, stage);
    // The shader is attached, so GL only marks it here and frees it along with the program.
    glDeleteShader(stage);
    return remarks;
}

}  // namespace

// A program that failed is kept as well, so it is neither compiled nor logged again at each draw.
Program& Program::Of(const Shader& shader, unsigned features) {
    std::shared_ptr<Program>& program = shader.programs[features];
    if (!program) program = std::make_shared<Program>(shader, features);
    return *program;
}

Program::Program(const Shader& shader, unsigned features) : mId(glCreateProgram()) {
    const std::string body = DefinesOf(shader, features) + SourceOf(shader.source);
    // A failed compile is not checked for here; it makes the link fail, and its remarks are logged
    // then.
    const std::string remarks = AttachStage(mId, GL_VERTEX_SHADER, body) + AttachStage(mId, GL_FRAGMENT_SHADER, body);
    glLinkProgram(mId);
    GLint linked = 0;
    glGetProgramiv(mId, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    char linkRemarks[1024] = "";
    glGetProgramInfoLog(mId, sizeof linkRemarks, nullptr, linkRemarks);
    LogError("shaders/{} (as {}): {}{}", shader.source, shader.name, remarks, linkRemarks);
    // An id of 0 marks the failure, and GL ignores its deletion in the destructor.
    glDeleteProgram(std::exchange(mId, 0));
}

Program::~Program() {
    // Programs die with the context, after which no GL call may be made.
    if (contextAlive) glDeleteProgram(mId);
}

void Program::FindUniforms() {
    const auto find = [this](const char* name) { return glGetUniformLocation(mId, name); };
    // Filled by position, so the order must match the fields of `at`. A uniform that this variant
    // lacks gets -1, which GL silently ignores when it is set.
    at = {find("uViewProjection"), find("uEye"),         find("uFocus"),        find("uHalfHeight"),
          find("uTime"),           find("uGlowInAlpha"), find("uFogColor"),     find("uFog"),
          find("uAmbient"),        find("uToSun"),       find("uSunColors"),    find("uSunShadowMatrix"),
          find("uLampCount"),      find("uLampPlaces"),  find("uLampColors"),   find("uModel"),
          find("uBones"),          find("uNoise"),       find("uPatternTones"), find("uNearness"),
          find("uRimNearness")};
    // Sampler units are set on the current program and stay with it, so once is enough.
    Use();
    glUniform1i(find("uPatterns"), PATTERNS_UNIT);
    glUniform1i(find("uSunShadowMap"), SUN_SHADOW_UNIT);
    glUniform1i(at.noise, NOISE_UNIT);

    GLint count = 0;
    glGetProgramiv(mId, GL_ACTIVE_UNIFORMS, &count);
    int unit = FIRST_MATERIAL_UNIT;
    for (GLint i = 0; i < count; ++i) {
        char name[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(mId, i, sizeof name, nullptr, &size, &type, name);
        if (name[0] != '_') continue;
        mProperties.push_back({name, find(name), type, unit});
        // Only samplers use up a unit; the number noted for other properties is never read.
        if (type == GL_SAMPLER_2D) glUniform1i(find(name), unit++);
    }
}

void Program::Apply(const Material& material) const {
    static const ShaderValue unset;
    for (const Property& property : mProperties) {
        const ShaderValue* found = material.Find(property.name);
        // What the material lacks is set to a default, or the value of the last material drawn
        // with this program would remain.
        const ShaderValue& value = found ? *found : unset;
        if (property.type == GL_SAMPLER_2D) {
            glActiveTexture(GL_TEXTURE0 + property.unit);
            (value.texture ? value.texture : Texture::White())->Bind();
        } else if (property.type == GL_FLOAT_MAT4) {
            glUniformMatrix4fv(property.location, 1, GL_FALSE, value.matrix.value_or(Matrix4{}).m);
        } else if (property.type == GL_FLOAT) {
            glUniform1f(property.location, value.vector.x);
        } else {
            // Any other type is sent as four floats, so such properties have to be declared vec4.
            glUniform4f(property.location, value.vector.x, value.vector.y, value.vector.z, value.vector.w);
        }
    }
}

// Replaces a texture on the unit that `Apply` fills, so it has to come after it. A name that the
// program does not use is passed over.
void Program::Bind(std::string_view property, const TextureObject& texture) const {
    for (const Property& each : mProperties) {
        if (each.name != property) continue;
        glActiveTexture(GL_TEXTURE0 + each.unit);
        texture.Bind();
    }
}

}  // namespace zy::gl
