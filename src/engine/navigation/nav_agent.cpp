/*
 * Walks agents over a navigation mesh once a frame, round obstacles and each other. Enabled
 * components sit in one list per type; NavCrowd::Step first refreshes the agents, then works out
 * the jostles from those positions, then moves the agents one by one. An agent's state lives in
 * its Motion, where `place` on the mesh leads and the object follows. Queries about the path call
 * Refresh too, so a changed position or destination is dealt with on first use; planning happens
 * only there.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/ref_list.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_surface.h"

namespace zy {
namespace {

constexpr Vector3 SNAP_REACH{4, 6, 4};
// A goal that stays on its polygon keeps its corridor until it has strayed this far.
constexpr float REPLAN_DISTANCE = 1.5f;
// An agent heads for this share of its stopping distance, so that it ends well inside it.
constexpr float STOPPING_SHARE = 0.8f;
constexpr int STEPS_BETWEEN_SHORTCUTS = 12;
constexpr int CORNERS_AHEAD = 6;
constexpr int MOST_CORNERS = 128;
// Of an agent's own stride. Below 1, so that no crowd can keep it from its goal.
constexpr float MOST_JOSTLE = 0.7f;
constexpr float OBSTACLE_LOOKAHEAD = 2;

template <class T>
RefList<T>& Running() {
    // One list for each component type, made on first use.
    static RefList<T> components;
    return components;
}

template <class T>
void StopRunning(const T* component) {
    Running<T>().EraseIf([component](const Ref<T>& each) { return !each || each == component; });
}

// An agent or an obstacle, as the others see it.
struct Cylinder {
    Vector3 base;
    float radius, height;

    bool IsLevelWith(const Cylinder& other) const {
        // Touching ends do not count: one from 0 to 2 and one starting at 2 are not level.
        return base.y < other.base.y + other.height && other.base.y < base.y + height;
    }
};

}  // namespace

struct NavAgent::Motion {
    explicit Motion(NavAgent& owner) : agent(owner) {}

    const nav::Sheet& Sheet() const { return surface->GetSheet(); }
    Cylinder Body() const { return {place.point, agent.Radius, agent.Height}; }
    bool IsWalking() const { return !corridor.empty() && !stopped && agent.Speed > 0; }

    // Catches up with whatever game code did to the object and the destination. False when disabled or off the mesh.
    bool Refresh() {
        if (!agent.IsRunning()) return false;
        const Vector3 position = agent.Owner().Position();
        // With UpdatePosition off, the object may be anywhere and the agent keeps its own place.
        const bool moved = agent.UpdatePosition && position != lastPosition;
        if (moved || !surface || !surface->IsIn(agent.AreaMask)) SnapTo(position);
        if (surface && destination && destinationIsNew) Plan();
        return static_cast<bool>(surface);
    }

    void SnapTo(Vector3 position) {
        const auto spot = NavSurface::Nearest(position - Vector3::UP * agent.BaseOffset, SNAP_REACH, agent.AreaMask);
        surface = spot ? spot->surface : nullptr;
        if (spot) place = spot->place;
        lastPosition = position;
        corridor.clear();
        // The old corridor belongs to the old place, so a destination that is still set must be
        // planned again.
        destinationIsNew = true;
    }

    void Plan() {
        destinationIsNew = false;
        const std::optional<nav::Place> goal = Sheet().Project(*destination);
        // A destination without a place on the mesh is not tried again until it is set anew or the
        // agent snaps.
        if (!goal) return corridor.clear();
        // plannedGoal stays where the last search put it, so small shifts add up: two of 1.0 in
        // the same direction make 2.0 and bring a new search.
        if (corridor.empty() || goal->polygon != plannedGoal.polygon ||
            Distance(goal->point, plannedGoal.point) > REPLAN_DISTANCE) {
            corridor = Sheet().FindCorridor(place, *goal);
            plannedGoal = *goal;
        }
        // A corridor that stops short of the goal's polygon ends at the point of its last polygon
        // nearest the goal.
        end = corridor.back() == goal->polygon ? goal->point : Sheet().ClosestPoint(corridor.back(), goal->point);
    }

    std::span<Vector3> Corners(std::span<Vector3> room) const {
        return corridor.empty() ? room.first(0) : Sheet().Corners(place.point, end, corridor, room);
    }

    float LengthOf(std::span<const Vector3> corners) const {
        float length = 0;
        Vector3 last = place.point;
        for (const Vector3 corner : corners) length += (corner - std::exchange(last, corner)).Flat().Length();
        // The straight line to `end` stands in for corners that found no room.
        return length + (end - last).Flat().Length();
    }

    void SlideBy(Vector3 offset) {
        if (offset != Vector3::ZERO) place = Sheet().Slide(place, place.point + offset, corridor);
    }

    void PlaceObject() {
        if (!agent.UpdatePosition) return;
        const Vector3 position = place.point + Vector3::UP * agent.BaseOffset;
        if (position != lastPosition) agent.Owner().SetPosition(position);
        // Read back rather than copied from `position`: if the object reports something else,
        // Refresh would take the difference for a move by game code and snap again.
        lastPosition = agent.Owner().Position();
    }

    void Step(float seconds, Vector3 jostle, std::span<const Cylinder> obstacles) {
        const Vector3 before = place.point;
        if (IsWalking()) {
            // With Speed 4, Acceleration 8 and 0.1 s, pace goes from 0 to 0.8 and the stride is
            // 0.08, of which a jostle may take 0.056.
            pace = std::min(agent.Speed, pace + agent.Acceleration * seconds);
            SlideBy(ClampLength(jostle, pace * seconds * MOST_JOSTLE));
            const Vector3 heading = Walk(pace * seconds, obstacles);
            KeepOutOf(obstacles, pace * seconds);
            Face(heading, seconds);
        } else {
            pace = 0;
            SlideBy(coasting * seconds);
        }
        coasting = MoveTowards(coasting, Vector3::ZERO, agent.Acceleration * seconds);
        // Measured from the real displacement, pushes and slides included. NavCrowd::Step sees to
        // it that `seconds` is above zero.
        velocity = (place.point - before) / seconds;
        PlaceObject();
    }

    // Gives the direction taken; zero once it has arrived.
    Vector3 Walk(float stride, std::span<const Cylinder> obstacles) {
        Vector3 room[CORNERS_AHEAD];
        const std::span<Vector3> corners = Corners(room);
        // With a StoppingDistance of 1 and 1.05 left, at most 0.25 is walked; at 0.8 left the
        // agent has arrived.
        stride = std::min(stride, LengthOf(corners) - agent.StoppingDistance * STOPPING_SHARE);
        if (corners.empty() || stride < 1e-4f) return {};

        const Vector3 heading = (corners[0] - place.point).Flat().Normalized();
        if (const std::optional<Vector3> detour = WayRound(obstacles, corners[0])) {
            SlideBy(*detour * stride);
            return *detour;
        }
        // One stride can span several corners: 0.5 with the first corner 0.2 away leaves 0.3 for
        // the next leg.
        for (const Vector3 corner : corners) {
            const Vector3 leg = (corner - place.point).Flat();
            SlideBy(ClampLength(leg, stride));
            stride -= leg.Length();
            if (stride <= 0) break;
        }
        if (++steps % STEPS_BETWEEN_SHORTCUTS == 0 && corners.size() > 1) Sheet().Shortcut(place, corners[1], corridor);
        return heading;
    }

    // The tangent past the first obstacle that stands between here and the corner.
    std::optional<Vector3> WayRound(std::span<const Cylinder> obstacles, Vector3 corner) const {
        if (!agent.Avoidance) return std::nullopt;
        const Vector3 leg = (corner - place.point).Flat();
        for (const Cylinder& obstacle : obstacles) {
            const float touching = obstacle.radius + agent.Radius, clearance = touching + agent.Berth;
            const Vector3 offset = (obstacle.base - place.point).Flat();
            if (offset.SqrLength() > Square(clearance + OBSTACLE_LOOKAHEAD + agent.Berth) ||
                !obstacle.IsLevelWith(Body()))
                continue;
            // `along` is the distance ahead on the leg; `aside` is positive when the obstacle lies
            // to the right of it.
            const float along = Dot(offset, leg.Normalized()), aside = Cross(leg.Normalized(), offset).y;
            // Going round an obstacle that covers the goal would keep the agent from getting
            // there.
            const bool holdsGoal = (end - obstacle.base).Flat().Length() < clearance;
            if (along <= 0 || along > leg.Length() || std::abs(aside) >= clearance || holdsGoal) continue;

            // The angle between the line to the centre and the tangent: clearance 1 at distance 2
            // gives 30 degrees. Inside the clearance it is capped at 90, straight sideways.
            const float degrees = std::asin(std::min(clearance / offset.Length(), 1.0f)) * RAD_TO_DEG;
            // Tries first the side away from the obstacle's centre, which is the smaller detour,
            // then the other.
            for (const float side : {-Sign(aside), Sign(aside)}) {
                const Vector3 tangent = Quaternion::Euler(0, side * degrees, 0) * offset.Normalized();
                Vector3 reached;
                // A true Raycast means that the way is blocked, so this tangent is no use.
                if (!Sheet().Raycast(place, place.point + tangent * offset.Length(), reached)) return tangent;
            }
        }
        return std::nullopt;
    }

    // Berth is left out here: it widens the detour but is no reason to push.
    void KeepOutOf(std::span<const Cylinder> obstacles, float stride) {
        if (!agent.Avoidance) return;
        for (const Cylinder& obstacle : obstacles) {
            const Vector3 away = (place.point - obstacle.base).Flat();
            const float clearance = obstacle.radius + agent.Radius;
            if (away.SqrLength() >= Square(clearance) || !obstacle.IsLevelWith(Body())) continue;
            // Pushes out by the overlap but by one stride at most, so a deep overlap takes several
            // frames: 0.3 at a stride of 0.08 takes four.
            SlideBy(away.Normalized() * std::min(clearance - away.Length(), stride));
        }
    }

    void Face(Vector3 heading, float seconds) {
        if (!agent.UpdateRotation || heading == Vector3::ZERO) return;
        Object& object = agent.Owner();
        const Quaternion facing = Quaternion::LookRotation(heading);
        object.SetRotation(RotateTowards(object.Rotation(), facing, agent.AngularSpeed * seconds));
    }

    NavAgent& agent;
    Ref<NavSurface> surface;
    nav::Place place;
    Vector3 lastPosition;  // of the object, as the agent left it

    std::optional<Vector3> destination;
    bool destinationIsNew = false;
    nav::Place plannedGoal;
    nav::Corridor corridor;
    Vector3 end;

    bool stopped = false;
    float pace = 0;
    // `velocity` is what gets reported; `coasting` is the drift of an agent that is not walking.
    Vector3 velocity, coasting;
    int steps = 0;
};

// Moves all the agents, once a frame.
class NavCrowd {
public:
    static void Step() {
        const float seconds = Time::Delta();
        if (seconds <= 0) return;
        std::vector<NavAgent::Motion*> motions;
        RefList<NavAgent>& agents = Running<NavAgent>();
        agents.TakePointers();
        for (size_t i = 0; i < agents.Size(); ++i) {
            NavAgent* agent = agents.At(i);
            if (agent && agent->mMotion->Refresh()) motions.push_back(agent->mMotion.get());
        }
        std::vector<Cylinder> obstacles;
        for (const Ref<NavObstacle>& obstacle : Running<NavObstacle>().Refs()) {
            // It reaches a little down, for an origin that floats above the floor.
            const Vector3 base = obstacle->Owner().Position() + Vector3::DOWN;
            // The extra 1 of height makes up for the lowered base, so the top stays at the origin
            // plus Height.
            obstacles.push_back({base, obstacle->Radius, obstacle->Height + 1});
        }
        const std::vector<Vector3> jostles = Jostles(motions);
        // The jostles come from one snapshot of the positions, so they do not depend on who moves
        // first.
        for (size_t i = 0; i < motions.size(); ++i) motions[i]->Step(seconds, jostles[i], obstacles);
    }

private:
    // How far each agent would have to give way to its neighbours. Only those near each other along x are compared.
    static std::vector<Vector3> Jostles(const std::vector<NavAgent::Motion*>& motions) {
        std::vector<std::pair<Cylinder, size_t>> bodies;
        for (size_t i = 0; i < motions.size(); ++i) {
            if (motions[i]->agent.Avoidance) bodies.emplace_back(motions[i]->Body(), i);
        }
        std::stable_sort(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) {
            return a.first.base.x - a.first.radius < b.first.base.x - b.first.radius;
        });

        std::vector<Vector3> jostles(motions.size());
        for (auto first = bodies.begin(); first != bodies.end(); ++first) {
            const Cylinder& a = first->first;
            for (auto second = first + 1; second != bodies.end(); ++second) {
                const Cylinder& b = second->first;
                const float reach = a.radius + b.radius;
                const Vector3 apart = (b.base - a.base).Flat();
                // The left edge of b lies beyond the right edge of a, and by the sort so do those
                // of later bodies.
                if (apart.x >= reach) break;
                if (apart.SqrLength() >= Square(reach) || !a.IsLevelWith(b)) continue;
                // The slight turn lets two that meet head-on pass each other. The smaller one gives way more.
                const Vector3 away = apart == Vector3::ZERO ? Vector3::RIGHT : apart.Normalized();
                // Radii 0.5 and 1 at distance 0.75 give a factor of 0.5: the small one is pushed
                // back 0.5, the large one 0.25, plus a fifth of that sideways. Motion::Step caps
                // the sum by the stride.
                const Vector3 push = (away + Cross(Vector3::UP, away) * 0.2f) * (1 - apart.Length() / reach);
                jostles[first->second] -= push * b.radius;
                jostles[second->second] += push * a.radius;
            }
        }
        return jostles;
    }
};

namespace {

void StepAgents() { NavCrowd::Step(); }

}  // namespace

ZY_SYSTEM(Navigation, StepAgents);
ZY_COMPONENT(NavAgent);
ZY_COMPONENT(NavObstacle);

NavAgent::NavAgent() : mMotion(std::make_unique<Motion>(*this)) {}
// Defaulted here, where Motion is complete, since unique_ptr must be able to delete it.
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& f) {
    f("Speed", Speed);
    f("Acceleration", Acceleration);
    f("AngularSpeed", AngularSpeed);
    f("UpdateRotation", UpdateRotation);
    f("UpdatePosition", UpdatePosition);
    f("Radius", Radius);
    f("Height", Height);
    f("BaseOffset", BaseOffset);
    f("StoppingDistance", StoppingDistance);
    f("AreaMask", AreaMask);
    f("Avoidance", Avoidance);
    f("Berth", Berth);
}

void NavAgent::OnEnable() { Running<NavAgent>().Add(this); }

void NavAgent::OnDisable() {
    StopRunning(this);
    // A fresh Motion forgets destination, way, speed and surface, so an agent enabled again starts
    // by snapping to the mesh.
    mMotion = std::make_unique<Motion>(*this);
}

// The way is worked out when it is first needed.
bool NavAgent::SetDestination(Vector3 destination) {
    if (!IsRunning()) return false;
    // The old destination goes first, or Refresh could plan a way to it for nothing. True means
    // that the agent is on the mesh, not that the goal can be reached.
    mMotion->destinationIsNew = false;
    mMotion->destination.reset();
    if (!mMotion->Refresh()) return false;
    mMotion->destination = destination;
    mMotion->destinationIsNew = true;
    mMotion->stopped = false;
    return true;
}

// Gives the end that the corridor leads to, which may differ from the point asked for.
Vector3 NavAgent::Destination() const { return HasPath() ? mMotion->end : Owner().Position(); }
bool NavAgent::HasPath() const { return mMotion->Refresh() && !mMotion->corridor.empty(); }

// Zero without a path too, so ask HasPath to tell that from arrival.
float NavAgent::RemainingDistance() const {
    Vector3 room[MOST_CORNERS];
    return HasPath() ? mMotion->LengthOf(mMotion->Corners(room)) : 0;
}

Vector3 NavAgent::SteeringTarget() const {
    if (!HasPath()) return Owner().Position();
    Vector3 room[CORNERS_AHEAD];
    const std::span<Vector3> corners = mMotion->Corners(room);
    return corners.empty() ? mMotion->end : corners[0];
}

void NavAgent::ResetPath() {
    mMotion->destination.reset();
    mMotion->corridor.clear();
}

void NavAgent::Stop() {
    // Destination and corridor stay, so that Resume can carry on.
    mMotion->stopped = IsRunning();
    mMotion->velocity = mMotion->coasting = {};
}

void NavAgent::Resume() { mMotion->stopped = false; }
Vector3 NavAgent::Velocity() const { return mMotion->velocity; }

void NavAgent::SetVelocity(Vector3 velocity) {
    if (!IsRunning()) return;
    mMotion->velocity = mMotion->coasting = velocity;
    // A walking agent takes only the speed from this, capped at Speed in the next step; one
    // without a path coasts in the given direction.
    mMotion->pace = velocity.Length();
}

bool NavAgent::IsOnMesh() const { return mMotion->Refresh(); }

bool NavAgent::Warp(Vector3 position) {
    if (!IsRunning()) return false;
    ResetPath();
    Owner().SetPosition(position);
    // Snaps directly, since with UpdatePosition off Refresh would not notice the move.
    mMotion->SnapTo(position);
    if (!mMotion->surface) return false;
    mMotion->PlaceObject();
    return true;
}

void NavAgent::Move(Vector3 offset) {
    if (!mMotion->Refresh()) return;
    mMotion->SlideBy(offset);
    mMotion->PlaceObject();
}

bool NavAgent::Raycast(Vector3 target, Vector3& reached) const {
    reached = Owner().Position();
    // Off the mesh it counts as blocked, with `reached` at the object's position.
    return !mMotion->Refresh() || mMotion->Sheet().Raycast(mMotion->place, target, reached);
}

void NavObstacle::Describe(Fields& f) {
    f("Radius", Radius);
    f("Height", Height);
}

void NavObstacle::OnEnable() { Running<NavObstacle>().Add(this); }
void NavObstacle::OnDisable() { StopRunning(this); }

}  // namespace zy
