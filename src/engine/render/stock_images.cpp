/*
 * Computes the surface patterns, the particle sprites and the noise textures from formulas. A name
 * is looked up in PATTERNS or SPRITES, and its index there is the handle that the other functions
 * take; Paint then calls the entry's function for each pixel. SpriteSheet packs the sprites into
 * one image, SpriteRegion tells where each lies on it, and SpriteOutline gives a polygon round its
 * visible part. The outlines are kept in a static table, filled while the sheet is painted or on
 * first request.
 */
#include "engine/render/stock_images.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/render/noise.h"

namespace zy::stock_images {
namespace {

// Four columns and as many rows hold 16 sprites, which the table below fills. One more would land
// below the sheet's last row unless this grows.
constexpr int SHEET_COLUMNS = 4;
constexpr int SPRITE_MARGIN = 2;  // texels of the sheet round each sprite, which keep its neighbours from bleeding in
constexpr float SQRT3 = 1.7320508f;

float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

// 0 at `from`, 1 at `to`, eased between; `from` may be the larger.
float Ramp(float from, float to, float value) {
    // With `from` the larger, both differences change sign and the quotient still runs from 0 to
    // 1: Ramp(0.9, 0.8, 0.85) gives 0.5. The two ends must differ, or this divides by zero.
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// Rounding down, not towards zero, keeps negative places in step: -0.25 gives 0.75.
float Fraction(float value) { return value - std::floor(value); }

// How far from the nearest whole number.
float ToLine(float value) { return std::fabs(value - std::round(value)); }

// Clamped before the cast, so formulas may overshoot 0 to 1. The added half rounds to the nearest:
// 0.5 becomes 128.
uint8_t Byte(float value) { return static_cast<uint8_t>(Saturate(value) * 255 + 0.5f); }

// Patterns are functions of a place in the unit square.
struct Texel {
    // A factor where 1 changes nothing. Pattern() stores half of it, so values up to 2 survive.
    float brightness = 1;
    float glow = 0;
};

float Grain(float u, float v, float strength) { return 1 + (noise::Layered(u * 6, v * 6, 6, 4, 3) - 0.5f) * strength; }

// A dark joint with a bright lip, by the distance from the joint.
float Seam(float distance, float width) {
    // For a width of 0.01 the result is 0.5 up to a distance of 0.004, about 1 at 0.01, 1.14 on
    // the lip between 0.012 and 0.014, and 1 again from 0.026 on.
    return 0.5f + 0.5f * Ramp(width * 0.4f, width, distance) +
           0.14f * Ramp(width * 2.6f, width * 1.4f, distance) * Ramp(width * 0.8f, width * 1.2f, distance);
}

float Shade(float column, float row, float strength) {
    // The casts give a whole tile one shade: columns 1.2 and 1.9 both hash as 1. A hash of 0.5
    // leaves the brightness as it is.
    return 1 + (noise::Hash(static_cast<int>(column), static_cast<int>(row), 7) - 0.5f) * strength;
}

Texel Panels(float u, float v) {
    const float row = std::floor(v * 2);
    // The upper row is shifted by 0.375. Each row has joints at 0 and 0.625, which makes one wide
    // panel and one narrow one.
    const float x = Fraction(u + row * 0.375f);
    const float across = std::min(ToLine(x), std::fabs(x - 0.625f));
    const float along = ToLine(v * 2) / 2;
    // Both values are distances to a joint, so this one test puts a rivet into every corner of
    // every panel.
    const float rivet = Ramp(0.012f, 0.007f, std::hypot(across - 0.04f, along - 0.04f));
    // Slats in the narrow panel of the lower row only, dark for two fifths of each step of 1/24.
    const bool vent = row == 0 && x > 0.7f && x < 0.92f && along > 0.14f && Fraction(v * 24) < 0.4f;
    return {Seam(std::min(across, along), 0.008f) * Shade(x > 0.625f, row, 0.2f) * Grain(u, v, 0.16f) *
            (1 - 0.3f * rivet) * (vent ? 0.68f : 1)};
}

Texel Plates(float u, float v) {
    const float x = ToLine(u);
    const float y = ToLine(v);
    // The line x + y = 0.14 cuts off the corners of the plate; 0.7, near 1/√2, turns the sum into
    // a distance across that line. `inset` keeps the sign and is negative in the cut corner: at x
    // = y = 0.05 it is -0.028, which gets the dark 0.75 below.
    const float edge = std::min({x, y, std::fabs(x + y - 0.14f) * 0.7f});
    const float inset = std::min({x, y, (x + y - 0.14f) * 0.7f});
    const float groove = 1 - 0.14f * Ramp(0.008f, 0.003f, std::fabs(inset - 0.11f));
    return {Seam(edge, 0.01f) * groove * (inset < 0 ? 0.75f : inset > 0.11f ? 1.04f : 0.95f) * Grain(u, v, 0.2f)};
}

Texel Tiles(float u, float v) {
    return {Seam(std::min(ToLine(u * 4), ToLine(v * 4)), 0.025f) * Shade(u * 4, v * 4, 0.18f) * Grain(u, v, 0.12f)};
}

// Three hexagons across and four rows up, stretched a little so that they tile.
noise::Cell Hexagon(float u, float v) {
    const float x = u * 3;
    const float y = v * 2 * SQRT3;
    // Hexagons of width 1 have their centres on two grids, the second moved by half a step both
    // ways. The nearest centre of each grid is tried and the closer one wins; 9 is farther than
    // either can be.
    noise::Cell best{9, 0, 0};
    for (const float half : {0.0f, 0.5f}) {
        const float column = std::round(x - half);
        const float row = std::round(y / SQRT3 - half);
        const float dx = std::fabs(x - column - half);
        const float dy = std::fabs(y - (row + half) * SQRT3);
        // The distance in the hexagon's own shape: 0 at the centre and 0.5 all along the edge, so
        // 0.5 - reach is what remains to the border.
        const float reach = std::max(dx, dx * 0.5f + dy * SQRT3 / 2);
        // Columns wrap after 3 and rows after 2, so a hexagon cut by the tile's border has one
        // shade on both sides: columns 0 and 3 both give 0. Adding the period first keeps fmod
        // from a negative result.
        const float shade = Shade(std::fmod(column + 3, 3.0f), std::fmod(row + 2, 2.0f) * 2 + half * 2, 0.18f);
        if (reach < best.centre) best = {reach, 0.5f - reach, shade};
    }
    return best;
}

Texel Hex(float u, float v) {
    const noise::Cell cell = Hexagon(u, v);
    return {Seam(cell.border, 0.025f) * cell.shade * Grain(u, v, 0.14f)};
}

Texel HexGlow(float u, float v) {
    const noise::Cell cell = Hexagon(u, v);
    return {Seam(cell.border, 0.045f) * cell.shade, Ramp(0.018f, 0.006f, cell.border) * 0.8f};
}

Texel Grate(float u, float v) {
    const float frame = std::min(ToLine(u), ToLine(v));
    // The cells are twice as tall as they are wide. Doubling the second distance makes the bars
    // equally thick both ways.
    const float hole = Ramp(0.14f, 0.22f, std::min(ToLine(u * 12), ToLine(v * 6) * 2));
    return {frame < 0.045f ? Seam(frame, 0.008f) : 1.05f - 0.62f * hole};
}

Texel Tread(float u, float v) {
    const float x = Fraction(u * 10) - 0.5f;
    const float y = Fraction(v * 10) - 0.5f;
    // Neighbouring studs lean opposite ways. Ten cells to a side, an even number, let the
    // alternation carry on across the tile's border.
    const float turn = (static_cast<int>(u * 10) + static_cast<int>(v * 10)) % 2 == 0 ? 1.0f : -1.0f;
    const float stud = Ramp(0.6f, 0.4f, std::hypot(x + y * turn, (x - y * turn) * 3.5f));
    return {(0.94f + 0.26f * stud) * Seam(std::min(ToLine(u), ToLine(v)), 0.007f) * Grain(u, v, 0.2f)};
}

Texel Ribs(float u, float v) { return {(0.76f + 0.32f * Ramp(0.12f, 0.3f, ToLine(u * 8))) * Grain(u, v, 0.14f)}; }

Texel Hazard(float u, float v) {
    // Places with the same u + v share a stripe. The whole factor 4 makes the stripes meet at the
    // tile's borders.
    return {(0.16f + 0.88f * Ramp(0.23f, 0.27f, ToLine((u + v) * 4))) * Grain(u, v, 0.25f)};
}

Texel Bricks(float u, float v) {
    // Each course moves on by a quarter of the tile, half a brick, and is back in place after
    // four. x runs from 0 to 2, one unit to a brick.
    const float x = Fraction(u + std::floor(v * 4) * 0.25f) * 2;
    // A brick is twice as wide as it is high, so the distance along it is doubled to give upright
    // and level joints one thickness.
    return {Seam(std::min(ToLine(x) * 2, ToLine(v * 4)), 0.04f) * Shade(x, v * 4, 0.25f) * Grain(u, v, 0.3f)};
}

Texel Mottled(float u, float v) { return {Grain(u, v, 0.5f)}; }

// Cells whose borders wander.
noise::Cell Cracked(float u, float v, int cells) {
    // Bends the place that is looked up, not the cells themselves. The two seeds differ so that
    // the axes are bent independently.
    const float du = (noise::Layered(u * 8, v * 8, 8, 2, 11) - 0.5f) * 0.35f;
    const float dv = (noise::Layered(u * 8, v * 8, 8, 2, 17) - 0.5f) * 0.35f;
    return noise::Cells(u * cells + du, v * cells + dv, cells, 5);
}

Texel Rock(float u, float v) {
    const noise::Cell cell = Cracked(u, v, 4);
    return {(0.88f + 0.24f * cell.shade) * (0.72f + 0.28f * Ramp(0, 0.035f, cell.border)) * Grain(u, v, 0.4f)};
}

Texel Sand(float u, float v) {
    const float ripple = ToLine(v * 7 + u * 2 + noise::Layered(u * 3, v * 3, 3, 2, 23) * 2.2f);
    const noise::Cell pebble = noise::Cells(u * 14, v * 14, 14, 9);
    // Only cells with a shade above 0.8 show a pebble, which leaves the rest of the sand bare.
    const float speck = pebble.shade > 0.8f ? Ramp(0.16f, 0.08f, pebble.centre) : 0;
    return {(0.95f + 0.2f * ripple - 0.2f * speck) * Grain(u, v, 0.24f)};
}

Texel Ice(float u, float v) {
    const noise::Cell sheet = noise::Cells(u * 3, v * 3, 3, 13);
    const float cracks = Ramp(0.018f, 0, sheet.border) + 0.4f * Ramp(0.03f, 0, Cracked(u, v, 7).border);
    return {(0.9f + 0.12f * sheet.shade + 0.2f * cracks) * Grain(u, v, 0.16f)};
}

Texel Scales(float u, float v) {
    const float y = Fraction(v * 8);
    const float x = ToLine(u * 8 + std::floor(v * 8) * 0.5f) * 2;
    // The parabola bends each row's edge. Brightness is 1.14 at the curve and falls to 0.72 just
    // below the next one, where Fraction starts again.
    return {1.14f - 0.42f * Fraction(y - x * x * 0.6f)};
}

Texel Cells(float u, float v) {
    const noise::Cell cell = noise::Cells(u * 5, v * 5, 5, 31);
    return {(0.62f + 0.5f * Ramp(0, 0.2f, cell.border)) * (0.92f + 0.16f * cell.shade) * Grain(u, v, 0.2f)};
}

Texel Circuit(float u, float v) {
    constexpr int CELLS = 6;
    const int column = static_cast<int>(u * CELLS);
    const int row = static_cast<int>(v * CELLS);
    const float x = Fraction(u * CELLS) - 0.5f;
    const float y = Fraction(v * CELLS) - 0.5f;
    // A link belongs to one cell: way 1 leads to its right, way 2 upwards. For its left or lower
    // link a cell asks the neighbour there, so both sides agree. Indices wrap, so a trace leaving
    // the tile comes in again opposite.
    const auto linked = [&](int dx, int dy, int way) {
        return noise::Hash((column + dx + CELLS) % CELLS, (row + dy + CELLS) % CELLS, way) < 0.33f;
    };
    const int links = linked(0, 0, 1) + linked(-1, 0, 1) + linked(0, 0, 2) + linked(0, -1, 2);
    // A cell with a single link is the end of a trace and gets a small ring of radius 0.06. The 1
    // means no trace near.
    float distance = links == 1 ? std::fabs(std::hypot(x, y) - 0.06f) : 1;
    // Each half of the cell asks only for the link on its own side, so a trace can stop at the
    // centre.
    if (linked(x < 0 ? -1 : 0, 0, 1)) distance = std::min(distance, std::fabs(y));
    if (linked(0, y < 0 ? -1 : 0, 2)) distance = std::min(distance, std::fabs(x));
    return {Seam(std::min(ToLine(u * 2), ToLine(v * 2)), 0.014f) * Grain(u, v, 0.14f),
            Ramp(0.045f, 0.02f, distance) * 0.85f};
}

Texel Grid(float u, float v) {
    const float line = std::min(ToLine(u), ToLine(v));
    const float fine = Ramp(0.03f, 0.01f, std::min(ToLine(u * 4), ToLine(v * 4)));
    return {Seam(line, 0.02f) * (1 - 0.14f * fine), Ramp(0.009f, 0.003f, line) * 0.85f};
}

Texel Lava(float u, float v) {
    // The same cells as in Rock(), so the glow lies in the cracks of the stone drawn there. `heat`
    // confines it to patches.
    const noise::Cell cell = Cracked(u, v, 4);
    const float heat = Ramp(0.3f, 0.65f, noise::Value(u * 3, v * 3, 3, 41));
    return {Rock(u, v).brightness,
            heat * (Ramp(0.035f, 0.008f, cell.border) * 0.8f + Ramp(0.14f, 0, cell.border) * 0.2f)};
}

Texel Veins(float u, float v) {
    // Zero where the noise passes through 0.5, which draws thin winding lines along its contours.
    const float ridge = std::fabs(noise::Layered(u * 4, v * 4, 4, 3, 51) - 0.5f);
    return {Cells(u, v).brightness, Ramp(0.014f, 0.002f, ridge) * Ramp(0.3f, 0.7f, noise::Value(u * 3, v * 3, 3, 57))};
}

struct NamedPattern {
    std::string_view name;
    Texel (*at)(float u, float v);
};

constexpr NamedPattern PATTERNS[] = {
    {"none", [](float, float) { return Texel{}; }},
    {"panels", Panels},
    {"plates", Plates},
    {"tiles", Tiles},
    {"hex", Hex},
    {"grate", Grate},
    {"tread", Tread},
    {"ribs", Ribs},
    {"hazard", Hazard},
    {"bricks", Bricks},
    {"noise", Mottled},
    {"rock", Rock},
    {"sand", Sand},
    {"ice", Ice},
    {"scales", Scales},
    {"cells", Cells},
    {"circuit", Circuit},
    {"grid", Grid},
    {"hexglow", HexGlow},
    {"lava", Lava},
    {"veins", Veins},
};

// Sprites are functions of a place from -1 to 1. Those that have a length lie along y.
struct Spot {
    float x, y, radius, angle;

    float Cloud(float fineness, int seed) const {
        // Adding 8 keeps the place positive: with a fineness of 3 it runs from 5 to 11.
        return noise::Layered(x * fineness + 8, y * fineness + 8, 64, 3, seed);
    }
    // The corners of the square lie beyond radius 1. Clamping gives 0 there and keeps a negative
    // base out of pow.
    float Falloff(float power) const { return std::pow(Saturate(1 - radius), power); }
};

float Ray(float along, float across) {
    // The fall-off across grows from 9 at the middle to 39 at the end, so the ray narrows to a
    // point.
    return std::pow(Saturate(1 - std::fabs(along)), 1.5f) * std::exp(-std::fabs(across) * (9 + 30 * std::fabs(along)));
}

float Star(Spot s) {
    // The diagonal axes are stretched, so these rays end at a radius of about 0.57 while the
    // straight ones reach 1. The sum is 4.5 at the centre, and Byte cuts it to full.
    const float a = (s.x + s.y) * 1.25f;
    const float b = (s.x - s.y) * 1.25f;
    return Ray(s.x, s.y) + Ray(s.y, s.x) + 0.6f * (Ray(a, b) + Ray(b, a)) + s.Falloff(4) * 1.3f;
}

float Splat(Spot s) {
    const noise::Cell drop = noise::Cells(s.x * 4 + 8, s.y * 4 + 8, 64, 3);
    // The radius is added to the distance from the drop's centre, so drops shrink towards the rim;
    // the second ramp ends them before the sprite's edge.
    const float drops = Ramp(0.3f, 0.22f, drop.centre + s.radius * 0.15f) * Ramp(0.9f, 0.8f, s.radius);
    return std::max(Ramp(0.04f, 0, s.radius - s.Cloud(3, 5) * 0.85f - 0.05f), drops);
}

float HexOutline(Spot s) {
    const float reach = std::max(std::fabs(s.x), std::fabs(s.x) * 0.5f + std::fabs(s.y) * SQRT3 / 2);
    // Full strength on a rim between about 0.72 and 0.77, a faint 0.2 inside, nothing beyond 0.8.
    return Ramp(0.8f, 0.77f, reach) * (0.2f + 0.8f * Ramp(0.62f, 0.72f, reach));
}

float Plus(Spot s) {
    const float x = std::fabs(s.x);
    const float y = std::fabs(s.y);
    return Ramp(0.24f, 0.18f, std::min(x, y)) * Ramp(0.72f, 0.66f, std::max(x, y)) * 0.8f + s.Falloff(2) * 0.4f;
}

struct NamedSprite {
    std::string_view name;
    float (*alpha)(Spot);
    // How strongly the colour is darkened in patches; 0 leaves the sprite white.
    float mottling = 0;
};

// The order sets each sprite's index, and with it its place on the sheet.
constexpr NamedSprite SPRITES[] = {
    {"soft", [](Spot s) { return Ramp(1, 0, s.radius) * (0.35f + 0.65f * s.Falloff(1)); }},
    {"dot", [](Spot s) { return std::max(Ramp(0.5f, 0.35f, s.radius), s.Falloff(1.5f) * 0.8f); }},
    {"spark", [](Spot s) { return Ramp(1, 0.15f, std::hypot(s.x * (1.25f - 0.45f * s.y), s.y)); }},
    {"star", Star},
    {"ring", [](Spot s) { return Ramp(0.96f, 0.9f, s.radius) * std::pow(Ramp(0.45f, 0.92f, s.radius), 4.0f); }},
    {"smoke",
     [](Spot s) { return Ramp(0.95f, 0.3f, s.radius + (s.Cloud(2.5f, 1) - 0.4f) * 0.7f) * Ramp(1, 0.8f, s.radius); },
     0.5f},
    {"flame",
     [](Spot s) { return Ramp(0.9f, 0.1f, s.radius + (s.Cloud(3, 9) - 0.4f) * 0.9f) * Ramp(1, 0.7f, s.radius); }, 0.3f},
    {"splat", Splat, 0.4f},
    {"shard",
     [](Spot s) {
         // Each term below 0.7 is one side of a line, so the largest of the three bounds a
         // triangle.
         return Ramp(0.04f, 0, std::max({s.x * 2.2f + s.y, s.y * 0.7f - s.x * 1.8f, s.x * 0.5f - s.y * 1.2f}) - 0.7f);
     },
     0.7f},
    {"hex", HexOutline},
    {"plus", Plus},
    {"swirl",
     [](Spot s) {
         // Three arms. The whole factor 3 closes the pattern where the angle jumps from π to -π,
         // and the radius twists it.
         return Ramp(-0.4f, 1, std::sin(s.angle * 3 + s.radius * 9)) * Ramp(1, 0.55f, s.radius) *
                Ramp(0, 0.4f, s.radius);
     }},
    {"beam", [](Spot s) { return Ramp(1, 0, std::fabs(s.x)) * 0.45f + Ramp(0.35f, 0.1f, std::fabs(s.x)) * 0.55f; }},
    {"bolt",
     [](Spot s) {
         return Ramp(0.3f, 0, std::fabs(s.x - (noise::Layered(s.y * 4 + 4, 0, 8, 3, 2) - 0.5f) * 1.3f)) *
                Ramp(1, 0.8f, std::fabs(s.y));
     }},
    {"scorch",
     [](Spot s) {
         return Ramp(0.95f, 0.25f, s.radius * (0.8f + 0.7f * noise::Value(s.angle * 24 / 6.2832f, 0, 24, 4))) *
                Ramp(1, 0.8f, s.radius);
     }},
    {"square", [](Spot s) { return Ramp(0.95f, 0.9f, std::max(std::fabs(s.x), std::fabs(s.y))); }},
};

template <typename Named, size_t COUNT>
std::optional<int> IndexOf(const Named (&table)[COUNT], std::string_view name) {
    for (size_t i = 0; i < COUNT; ++i) {
        if (table[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// `fill` gets the place in the unit square, y upwards, and the pixel.
template <typename Fill>
Image Paint(int size, Fill fill) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        // Samples lie at pixel centres, and v is turned over because row 0 is the top: at size 4
        // the first row has v = 0.875.
        for (int x = 0; x < size; ++x) fill((x + 0.5f) / size, 1 - (y + 0.5f) / size, image.At(x, y));
    }
    return image;
}

}  // namespace

int PatternCount() { return static_cast<int>(std::size(PATTERNS)); }

std::optional<int> FindPattern(std::string_view name) { return IndexOf(PATTERNS, name); }

Image Pattern(int index) {
    return Paint(PATTERN_SIZE, [&](float u, float v, uint8_t* pixel) {
        // The index is used unchecked and must come from FindPattern or stay below PatternCount().
        const Texel texel = PATTERNS[index].at(u, v);
        pixel[0] = Byte(texel.brightness / 2);
        pixel[1] = Byte(texel.glow);
        pixel[3] = 255;
    });
}

std::string SpriteNames() {
    std::string names;
    for (const NamedSprite& sprite : SPRITES) names.append(names.empty() ? "" : " ").append(sprite.name);
    return names;
}

std::optional<int> FindSprite(std::string_view name) { return IndexOf(SPRITES, name); }

namespace {

using Polygon = std::vector<Vector2>;

// What lies on the side of the line `Dot(across, place) == limit` where the dot product is smaller.
Polygon Clipped(const Polygon& polygon, Vector2 across, float limit) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        const Vector2 to = polygon[(i + 1) % polygon.size()];
        // Signed measures of how far both ends lie beyond the line; 0 or less is inside.
        const float a = Dot(across, from) - limit;
        const float b = Dot(across, to) - limit;
        if (a <= 0) kept.push_back(from);
        // Where the edge crosses: a = -1 and b = 3 give a quarter of the way. An end exactly on
        // the line is kept by the test above and makes no crossing, so no corner appears twice.
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

// Bounded across, up, and along both diagonals: eight sides at the most.
Outline OutlineOf(const Image& sprite) {
    // A texel is smoothed into places less than a texel away along each axis.
    constexpr float SPAN = SPRITE_SIZE - 2 * SPRITE_MARGIN;
    constexpr float REACH = 1 / SPAN;
    const std::array<Vector2, 4> sides{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    std::array<float, 4> low, high;
    low.fill(INFINITY);
    high.fill(-INFINITY);
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            if (sprite.At(x, y)[3] == 0) continue;
            // Places are measured within the margins, as in SpriteRegion, so 0 to 1 spans the
            // region that is drawn. Rows count downwards and places upwards.
            const Vector2 place{(x + 0.5f - SPRITE_MARGIN) / SPAN, (sprite.height - y - 0.5f - SPRITE_MARGIN) / SPAN};
            for (size_t side = 0; side < sides.size(); ++side) {
                low[side] = std::min(low[side], Dot(sides[side], place));
                high[side] = std::max(high[side], Dot(sides[side], place));
            }
        }
    }
    Polygon polygon{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // With no visible texel the bounds are still infinite and crossed, and the outline gets no
    // corners.
    if (low[0] > high[0]) polygon.clear();
    for (size_t side = 0; side < sides.size() && !polygon.empty(); ++side) {
        // One texel along each axis: the diagonals, which add both axes, need twice the room.
        const float reach = REACH * (std::fabs(sides[side].x) + std::fabs(sides[side].y));
        polygon = Clipped(polygon, sides[side], high[side] + reach);
        // The lower bound is the same cut with all signs turned, since Clipped keeps only the
        // smaller side.
        polygon = Clipped(polygon, -sides[side], -(low[side] - reach));
    }
    Outline outline;
    // Falls back on the whole square rather than write past the end of `corners`.
    if (polygon.size() > outline.corners.size()) polygon = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2 corner : polygon) outline.corners[outline.count++] = corner;
    return outline;
}

std::optional<Outline>& KnownOutline(int index) {
    static std::array<std::optional<Outline>, std::size(SPRITES)> outlines;
    // at() throws for an index outside the table.
    return outlines.at(index);
}

// The sheet is painted before a frame needs the outlines, so they are taken from it.
void TakeOutline(int index, const Image& sprite) {
    // A known outline is never replaced, so references from SpriteOutline() keep their contents
    // when the sheet is painted again.
    if (!KnownOutline(index)) KnownOutline(index) = OutlineOf(sprite);
}

}  // namespace

Image Sprite(int index) {
    const NamedSprite& sprite = SPRITES[index];
    return Paint(SPRITE_SIZE, [&](float u, float v, uint8_t* pixel) {
        const float x = u * 2 - 1;
        const float y = v * 2 - 1;
        const Spot spot{x, y, std::hypot(x, y), std::atan2(y, x)};
        // The term in y takes shade away towards the top, so mottled sprites look lit from above.
        const float shade = sprite.mottling > 0 ? sprite.mottling * (spot.Cloud(3, 21) - y * 0.2f) : 0;
        std::fill_n(pixel, 3, Byte(1 - shade));
        pixel[3] = Byte(sprite.alpha(spot));
    });
}

Image SpriteSheet() {
    Image sheet(SPRITE_SIZE * SHEET_COLUMNS, SPRITE_SIZE * SHEET_COLUMNS);
    for (int i = 0; i < static_cast<int>(std::size(SPRITES)); ++i) {
        const Image sprite = Sprite(i);
        TakeOutline(i, sprite);
        // Filled row by row from the top: sprite 5 goes to column 1 of row 1.
        sheet.Paste(sprite, i % SHEET_COLUMNS * SPRITE_SIZE, i / SHEET_COLUMNS * SPRITE_SIZE);
    }
    return sheet;
}

const Outline& SpriteOutline(int index) {
    std::optional<Outline>& outline = KnownOutline(index);
    // Paints the one sprite when the sheet has not supplied its outline yet.
    if (!outline) outline = OutlineOf(Sprite(index));
    return *outline;
}

Region SpriteRegion(int index) {
    constexpr float CELL = 1.0f / SHEET_COLUMNS;
    constexpr float MARGIN = CELL * SPRITE_MARGIN / SPRITE_SIZE;
    const float left = index % SHEET_COLUMNS * CELL;
    // The division is of whole numbers and gives the row. Sprite 5 has left 0.25 and top 0.75, so
    // its cell spans 0.5 to 0.75 upwards, less the margin on each side.
    const float top = 1 - index / SHEET_COLUMNS * CELL;
    return {left + MARGIN, top - CELL + MARGIN, left + CELL - MARGIN, top - MARGIN};
}

Image Noise() {
    return Paint(PATTERN_SIZE, [](float u, float v, uint8_t* pixel) {
        // Spreads the noise by half again round its middle: 0.7 becomes 0.8. The four channels are
        // alike.
        std::fill_n(pixel, 4, Byte(0.5f + (noise::Layered(u * 8, v * 8, 8, 5, 1) - 0.5f) * 1.5f));
    });
}

Image NoiseNormals() {
    constexpr float STEEPNESS = 12.0f / 255;
    const Image heights = Noise();
    const auto height = [&](float u, float v) {
        // Fraction wraps the step past the last column or row to the opposite side, so the slopes
        // also match across the border. Negating v turns it back into a row counted from the top.
        return heights.At(static_cast<int>(Fraction(u) * PATTERN_SIZE),
                          static_cast<int>(Fraction(-v) * PATTERN_SIZE))[0];
    };
    return Paint(PATTERN_SIZE, [&](float u, float v, uint8_t* pixel) {
        // Heights are bytes, which STEEPNESS scales down by 255. Level ground gives 0.5, and a
        // fall of 10 towards the right about 0.74.
        pixel[0] = Byte(0.5f + (height(u, v) - height(u + 1.0f / PATTERN_SIZE, v)) * STEEPNESS / 2);
        pixel[1] = Byte(0.5f + (height(u, v) - height(u, v + 1.0f / PATTERN_SIZE)) * STEEPNESS / 2);
        pixel[2] = pixel[3] = 255;
    });
}

}  // namespace zy::stock_images
