/*
 * Gives each surface its navigation mesh and answers path, ray and sampling queries across the
 * enabled surfaces. The first call to GetSheet gathers colliders as faces, and SheetFor looks for
 * a matching sheet in memory, then in a cache file, and bakes one as the last resort. After that
 * the surface returns the sheet it holds without looking at the colliders again. Queries pick the
 * surface with the nearest spot and then stay on its sheet.
 */
#include "engine/navigation/nav_surface.h"

#include <cstring>
#include <map>

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/host/host.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_body.h"

namespace zy {
namespace {

// Raise it when the same geometry would bake differently.
constexpr int BAKE_VERSION = 1;
constexpr size_t DIGEST_LENGTH = 32;
constexpr Vector3 QUERY_REACH{4, 6, 4};
constexpr int MOST_PATH_CORNERS = 256;

// In the order of enabling, which settles ties in Nearest: the earlier surface wins.
std::vector<Ref<NavSurface>>& RunningSurfaces() {
    static std::vector<Ref<NavSurface>> surfaces;
    return surfaces;
}

// Collects colliders as triangles.
struct FaceList {
    std::vector<nav::Face> faces;
    int solid = 0;
    bool isFloor = false;

    void operator()(const geometry::Triangle& t) { faces.push_back({t.a, t.b, t.c, solid, isFloor}); }

    void operator()(const geometry::Box& box) {
        // Corner numbers are bits, 4 for x, 2 for y and 1 for z, so 5 is right, low and far along
        // z. The sides are all wound outwards, so a line's way in and way out cancel and the bake
        // fills the box.
        static constexpr int SIDES[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        const auto corner = [&](int bits) {
            const Vector3 signs{bits & 4 ? 1.0f : -1.0f, bits & 2 ? 1.0f : -1.0f, bits & 1 ? 1.0f : -1.0f};
            return box.center + box.rotation * Scale(box.half, signs);
        };
        for (const auto& side : SIDES) {
            (*this)(geometry::Triangle{corner(side[0]), corner(side[1]), corner(side[2])});
            (*this)(geometry::Triangle{corner(side[0]), corner(side[2]), corner(side[3])});
        }
    }

    // The box around it is near enough to walk round.
    void operator()(const geometry::Capsule& capsule) {
        const Vector3 axis = capsule.b - capsule.a;
        const Vector3 half{capsule.radius, capsule.radius + axis.Length() / 2, capsule.radius};
        // A capsule whose ends coincide is a sphere, and its zero axis has no direction to turn
        // to.
        const Quaternion turn = axis == Vector3::ZERO ? Quaternion() : Quaternion::FromTo(Vector3::UP, axis);
        (*this)(geometry::Box{(capsule.a + capsule.b) / 2, turn, half});
    }
};

std::vector<nav::Face> FacesOn(LayerMask floors, LayerMask obstacles) {
    FaceList list;
    for (const PhysicsBody* body : PhysicsBody::All()) {
        // A body whose layer is in both masks counts as floor.
        list.isFloor = floors.Has(body->Layer());
        if (body->GetCollider().IsTrigger() || !(list.isFloor || obstacles.Has(body->Layer()))) continue;
        const Bounds& bounds = body->Shape().GetBounds();
        for (const auto& piece : body->Shape().PiecesNear({bounds.min - Vector3::ONE, bounds.max + Vector3::ONE})) {
            std::visit(list, piece);
        }
        // One number for each body, not each piece, so that its pieces are filled together as one
        // solid.
        ++list.solid;
    }
    return std::move(list.faces);
}

template <class T>
std::string_view BytesOf(const T* values, size_t count = 1) {
    // A view of the values themselves, which must outlive it. Types with padding would not do,
    // since equal values could then differ in their bytes.
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

// A cache file is the digest of the rest, then each tile after its size.
std::string Packed(const std::vector<std::string>& tiles) {
    std::string body;
    for (const std::string& tile : tiles) {
        const auto size = static_cast<uint32_t>(tile.size());
        body.append(BytesOf(&size)).append(tile);
    }
    return Md5Hex(body) + body;
}

std::optional<std::vector<std::string>> Unpacked(std::string_view file) {
    if (file.size() < DIGEST_LENGTH) return std::nullopt;
    std::string_view body = file.substr(DIGEST_LENGTH);
    // A damaged or shortened file fails here and is baked anew, as is a missing one, which arrives
    // as an empty string.
    if (Md5Hex(body) != file.substr(0, DIGEST_LENGTH)) return std::nullopt;
    std::vector<std::string> tiles;
    // Each round drops the size and the tile just read. Tiles of 100 and 50 bytes make a body of
    // 158, which shrinks to 54 and then to 0.
    for (uint32_t size = 0; body.size() >= sizeof size; body.remove_prefix(sizeof size + tiles.back().size())) {
        std::memcpy(&size, body.data(), sizeof size);
        tiles.emplace_back(body.substr(sizeof size, size));
    }
    return tiles;
}

std::shared_ptr<const nav::Sheet> SheetFor(const std::vector<nav::Face>& faces, const nav::BakeSettings& settings,
                                           bool upsideDown) {
    static std::map<std::string, std::shared_ptr<const nav::Sheet>> known;
    // Whatever can change the result has to be part of this key, since it names both the entry in
    // memory and the file.
    const std::string key = Md5Hex(fmt::format("{} {} {} {}", BAKE_VERSION, upsideDown, Md5Hex(BytesOf(&settings)),
                                               Md5Hex(BytesOf(faces.data(), faces.size()))));
    // A slot in the map, filled at the end. If the bake throws, it stays null and the next call
    // tries again. Surfaces with equal faces and settings share one sheet.
    std::shared_ptr<const nav::Sheet>& sheet = known[key];
    if (sheet) return sheet;

    const std::string path = fmt::format("{}/navigation/{}.mesh", Host::Get().DataFolder(), key);
    std::optional<std::vector<std::string>> tiles = Unpacked(ReadFile(path).value_or(""));
    if (!tiles) {
        tiles = nav::BakeTiles(faces, settings);
        // The file just saves time later, so failing to write it is logged and the fresh tiles are
        // used.
        if (!tiles->empty() && !WriteFile(path, Packed(*tiles))) Log("Could not keep the navigation mesh in {}", path);
    }
    sheet = std::make_shared<nav::Sheet>(std::move(*tiles), upsideDown);
    return sheet;
}

}  // namespace

ZY_COMPONENT(NavSurface);

void NavSurface::Describe(Fields& f) {
    f("Layers", mLayers).Required();
    f("Obstacles", mObstacles);
    f("Area", mArea);
    f("Radius", mRadius);
    f("Height", mHeight);
    f("Climb", mClimb);
    f("Slope", mSlope);
    f("Ceiling", mCeiling);
    f("Above", mAbove);
}

void NavSurface::OnEnable() { RunningSurfaces().emplace_back(this); }

void NavSurface::OnDisable() {
    // Clears out references to surfaces that are gone as well.
    std::erase_if(RunningSurfaces(), [this](const Ref<NavSurface>& each) { return !each || each == this; });
}

// While the loading screen is still up.
void NavSurface::Start() { GetSheet(); }

const nav::Sheet& NavSurface::GetSheet() {
    if (mSheet) return *mSheet;
    std::vector<nav::Face> faces = FacesOn(mLayers, mObstacles);
    // Mirrored, a ceiling is a floor like any other to the bake.
    if (mCeiling) {
        for (nav::Face& face : faces) {
            for (Vector3* corner : {&face.a, &face.b, &face.c}) corner->y = -corner->y;
        }
    }
    // The limit is mirrored too. With mAbove at 3, a ceiling at 4 becomes -4, which is below -3
    // and can be walked on, while a ledge at 2 becomes -2 and cannot.
    mSheet = SheetFor(faces, {mRadius, mHeight, mClimb, mSlope, mCeiling ? -mAbove : INFINITE}, mCeiling);
    return *mSheet;
}

std::optional<NavSurface::Spot> NavSurface::Nearest(Vector3 position, Vector3 extents, int areaMask) {
    std::optional<Spot> best;
    for (const Ref<NavSurface>& surface : RunningSurfaces()) {
        if (!surface->IsIn(areaMask)) continue;
        // Makes the sheet if this surface has none yet, so a query that comes before Start may
        // have to wait for a bake.
        const std::optional<nav::Place> place = surface->GetSheet().Nearest(position, extents);
        if (place && (!best || SqrDistance(place->point, position) < SqrDistance(best->place.point, position))) {
            best = Spot{surface, *place};
        }
    }
    return best;
}

std::vector<Vector3> Navigation::Triangles(int areaMask) {
    std::vector<Vector3> corners;
    for (const Ref<NavSurface>& surface : RunningSurfaces()) {
        if (surface->IsIn(areaMask)) surface->GetSheet().AddTriangles(corners);
    }
    return corners;
}

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float maxDistance, int areaMask) {
    const auto spot = NavSurface::Nearest(position, Vector3::ONE * maxDistance, areaMask);
    // The search covers a box, whose corners are about 1.73 times as far away as its sides.
    if (!spot || Distance(spot->place.point, position) > maxDistance) return std::nullopt;
    return spot->place.point;
}

std::vector<Vector3> Navigation::FindPath(Vector3 from, Vector3 to, int areaMask) {
    const auto start = NavSurface::Nearest(from, QUERY_REACH, areaMask);
    if (!start) return {};
    const nav::Sheet& sheet = start->surface->GetSheet();
    // The goal is sought on the start's own sheet, so a path does not cross from one surface to
    // another.
    const std::optional<nav::Place> goal = sheet.Project(to);
    if (!goal) return {};

    const nav::Corridor corridor = sheet.FindCorridor(start->place, *goal);
    Vector3 room[MOST_PATH_CORNERS];
    // When the goal cannot be reached, the path ends at the point of the last polygon that is
    // closest to it. Paths with more corners than the room holds are cut short.
    const auto corners = sheet.Corners(start->place.point, sheet.ClosestPoint(corridor.back(), to), corridor, room);
    std::vector<Vector3> path{start->place.point};
    path.insert(path.end(), corners.begin(), corners.end());
    return path;
}

bool Navigation::Raycast(Vector3 from, Vector3 to, Vector3& reached, int areaMask) {
    // Stands when no mesh is near `from`, which counts as blocked.
    reached = from;
    const auto start = NavSurface::Nearest(from, QUERY_REACH, areaMask);
    return !start || start->surface->GetSheet().Raycast(start->place, to, reached);
}

}  // namespace zy
