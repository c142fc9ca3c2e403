// The toolkit's bitmap fonts: a grid of equal cells (CvFont), or a rectangle for each character (UIFontInfo).
// A malformed description throws std::invalid_argument.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/shapes.h"

namespace zy {
class Material;
struct TextAsset;
}  // namespace zy

namespace zy::ui2d {

namespace ResolutionConstant {
// Scales every size and advance of a CvFont.
inline float R = 1;
}  // namespace ResolutionConstant

class CvFont {
public:
    static constexpr char32_t FIRST_CHARACTER = ' ';

    // A line of the six numbers below, and a line of advances from the first character on.
    CvFont(std::shared_ptr<Material> material, std::string_view metrics);

    const std::shared_ptr<Material>& getTexture() const { return _Material; }
    bool Has(char32_t c) const { return c >= FIRST_CHARACTER && c - FIRST_CHARACTER < _widths.size(); }
    // Zero for a character that it lacks.
    float getCharWidth(char32_t c) const;
    float GetTextWidth(std::string_view text, float CharacterSpacing = 0) const;
    Rect CellOf(char32_t c) const;

    int TextureWidth = 0;
    int TextureHeight = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int OffsetX = 0;
    int OffsetY = 0;

private:
    std::shared_ptr<Material> _Material;
    std::vector<float> _widths;
};

// Keeps each font that was asked for.
class mgrFont {
public:
    static mgrFont& Instance();

    // From "font/<name>_M" and "font/<name>_cfg"; none when either is missing.
    std::shared_ptr<CvFont> getFont(const std::string& fontName);

private:
    std::map<std::string, std::shared_ptr<CvFont>> _fonts;
};

class UIFontInfo {
public:
    // Reads "height" and the table "chars" of the section `name`.
    UIFontInfo(const std::string& name, std::shared_ptr<Material> material, std::shared_ptr<TextAsset> conf);

    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    const std::shared_ptr<TextAsset>& GetConf() const { return m_Conf; }
    float GetHeight() const { return m_Height; }
    // A character beyond the table stands for character 0.
    Rect GetUVRect(char32_t ch) const { return m_UVRect[ch < m_UVRect.size() ? ch : 0]; }
    float GetWidth(char32_t ch) const { return GetUVRect(ch).width; }
    int GetTextWidth(std::string_view text) const;

private:
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<TextAsset> m_Conf;
    std::array<Rect, 512> m_UVRect;
    float m_Height = 0;
};

}  // namespace zy::ui2d
