/*
 * Makes the radar's picture of the loaded level from the triangles of its navigation mesh.
 * LevelMap::Of settles the corners of the world first, since Draw scales every point by them. Draw
 * lays the triangles into a HeightGrid, and only when all are in does it colour the pixels,
 * because a colour depends on the lowest ground and on the neighbours' heights.
 */
#include "game/hud/level_map.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/navigation/navigation.h"
#include "engine/render/texture.h"
#include "game/frame/physics_layer.h"
#include "game/profile/level_config.h"

namespace zy {
namespace {

constexpr const char* PICTURE_FOLDER = "UI/Common/MiniMaps/";
constexpr int SIZE = 256;  // pixels
constexpr float MARGIN = 1.08f;
constexpr float SMALLEST_EXTENT = 120;  // so that the radar of a small level still reaches far enough
constexpr float NO_GROUND = -INFINITE;
constexpr float LEDGE_HEIGHT = 1.5f;
constexpr float SHADED_HEIGHT = 8;
constexpr int GRID_PIXELS = 16;

constexpr Color LOW_GROUND = Color::FromHex(0x1c6a92);
constexpr Color HIGH_GROUND = Color::FromHex(0x55c4e6);
constexpr Color EDGE = Color::FromHex(0xa8f4ff);
constexpr float GRID_LIGHT = 0.14f;

// The height of the ground under each pixel.
class HeightGrid {
public:
    // Outside the picture counts as no ground, so ColorAt can ask for neighbours at the border,
    // and ground cut off there gets an edge.
    float At(int x, int y) const {
        return x < 0 || y < 0 || x >= SIZE || y >= SIZE ? NO_GROUND : mHeights[y * SIZE + x];
    }
    float Lowest() const { return mLowest; }

    // The corners have pixels for x and y, and the height for z.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
        // Twice the signed area. Dividing by it below makes the weights positive inside for either
        // winding; a triangle seen edge-on has none and is skipped.
        const float area = Side(a, b, c.XY());
        if (area == 0) return;
        const Vector3 low = Min(a, Min(b, c));
        const Vector3 high = Max(a, Max(b, c));
        mLowest = std::min(mLowest, low.z);
        // Clamped to the grid, as configured corners may leave ground outside the picture.
        for (int y = std::max(0, FloorToInt(low.y)); y <= std::min(SIZE - 1, CeilToInt(high.y)); ++y) {
            for (int x = std::max(0, FloorToInt(low.x)); x <= std::min(SIZE - 1, CeilToInt(high.x)); ++x) {
                const Vector2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const Vector3 weights = Vector3{Side(b, c, pixel), Side(c, a, pixel), Side(a, b, pixel)} / area;
                // The small tolerance keeps rounding from leaving a gap where two triangles share
                // an edge.
                if (std::min({weights.x, weights.y, weights.z}) < -SEAM) continue;
                float& height = mHeights[y * SIZE + x];
                // Where floors overlap, the highest is kept, in whatever order the triangles come.
                height = std::max(height, Dot(weights, {a.z, b.z, c.z}));
            }
        }
    }

private:
    static constexpr float SEAM = 1e-3f;

    static float Side(Vector3 from, Vector3 to, Vector2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    std::vector<float> mHeights = std::vector<float>(SIZE * SIZE, NO_GROUND);
    float mLowest = INFINITE;
};

Color ColorAt(const HeightGrid& grid, int x, int y) {
    const float height = grid.At(x, y);
    if (height == NO_GROUND) return EDGE.WithAlpha(0);
    const float lowestNeighbour =
        std::min({grid.At(x - 1, y), grid.At(x + 1, y), grid.At(x, y - 1), grid.At(x, y + 1)});
    // Only the upper side is marked: with ground at 3 beside ground at 1, the drop of 2 colours
    // the pixel at 3 and not the one at 1.
    if (height - lowestNeighbour > LEDGE_HEIGHT) return EDGE;
    const Color ground = Lerp(LOW_GROUND, HIGH_GROUND, (height - grid.Lowest()) / SHADED_HEIGHT);
    return x % GRID_PIXELS == 0 || y % GRID_PIXELS == 0 ? Lerp(ground, EDGE, GRID_LIGHT) : ground;
}

Image Draw(const std::vector<Vector3>& corners, const LevelMap& map) {
    const Vector3 extent = map.bottomRight - map.topLeft;
    const auto toPixels = [&](Vector3 point) {
        // North has the larger z, so extent.z is negative and y grows southwards: with z from 60
        // at the top to -60 at the foot, a point at 30 gives -30 / -120 * 256 = 64.
        return Vector3{(point.x - map.topLeft.x) / extent.x * SIZE, (point.z - map.topLeft.z) / extent.z * SIZE,
                       point.y};
    };
    HeightGrid grid;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        grid.AddTriangle(toPixels(corners[i]), toPixels(corners[i + 1]), toPixels(corners[i + 2]));
    }
    Image image(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Color color = ColorAt(grid, x, y) * 255;
            std::copy_n(std::array{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}.begin(),
                        Image::CHANNELS, image.At(x, y));
        }
    }
    return image;
}

// A square round all the ground, with north at the top.
LevelMap FrameOf(const std::vector<Vector3>& corners) {
    Bounds bounds = corners.empty() ? Bounds() : Bounds{corners.front(), corners.front()};
    for (const Vector3& corner : corners) bounds.Include(corner);
    // Ground 200 across gets 216, 8 to spare on each side; ground 50 across gets the smallest
    // extent, 120.
    const float half = std::max({bounds.Size().x * MARGIN, bounds.Size().z * MARGIN, SMALLEST_EXTENT}) / 2;
    return {nullptr, bounds.Center() + Vector3{-half, 0, half}, bounds.Center() + Vector3{half, 0, -half}};
}

}  // namespace

LevelMap LevelMap::Of(const LevelConfig* config) {
    const std::vector<Vector3> ground =
        Navigation::Triangles(1 << NavMeshLayer::JUMP | 1 << NavMeshLayer::NORMAL_GROUND);
    LevelMap map = FrameOf(ground);
    // Both spans must differ from zero, since Draw divides by them; otherwise the computed square
    // stays.
    if (config && config->topLeft.x != config->bottomRight.x && config->topLeft.z != config->bottomRight.z) {
        map = {Resources::TryLoad<Texture>(PICTURE_FOLDER + config->mapName), config->topLeft, config->bottomRight};
    }
    // A picture that did not load is drawn within the configured corners, so positions on the
    // radar still match.
    if (!map.picture) map.picture = std::make_shared<Texture>(Draw(ground, map));
    return map;
}

}  // namespace zy
