#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "engine/math/scalar.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"

namespace zy {

// Where a ray FROM + t * ALONG meets the triangle ABC: t, or a value <= 0 when it misses it (or meets it behind FROM).
// Faces seen from behind count; the caller tells them by the face's normal against ALONG.
inline float RayMeetsTriangle(const Vector3& from, const Vector3& along, const Vector3& a, const Vector3& b,
                              const Vector3& c, float flat = 1e-9f) {
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 p = Cross(along, ac);
    const float det = Dot(ab, p);
    if (std::abs(det) < flat) return -1;
    const Vector3 t = from - a;
    const float u = Dot(t, p) / det;
    if (u < 0 || u > 1) return -1;
    const Vector3 q = Cross(t, ab);
    const float v = Dot(along, q) / det;
    if (v < 0 || u + v > 1) return -1;
    return Dot(ac, q) / det;
}

// Faces that many rays are cast against (anything with corners a, b and c), kept in runs of a few neighbours in their
// own order, each run in a box a little larger than its faces, and the runs in groups boxed the same way. A ray is tried
// only against the faces of the runs whose boxes it passes through, in their order, so that whatever it meets first is
// what trying every face in turn would give: most rays of a grid through the picture pass by a body, or a lit way, and
// those that meet it pass by most of its runs.
template <typename F>
class FaceRuns {
public:
    FaceRuns() = default;
    explicit FaceRuns(const std::vector<F>& faces) {
        const int count = Count(faces);
        for (int first = 0; first < count; first += RUN) {
            Run run{.first = first, .end = std::min(first + RUN, count), .box = {faces[first].a, faces[first].a}};
            for (int i = first; i < run.end; ++i) {
                for (const Vector3& corner : {faces[i].a, faces[i].b, faces[i].c}) run.box.Include(corner);
            }
            const Vector3 margin{LOOSE, LOOSE, LOOSE};
            run.box = {run.box.min - margin, run.box.max + margin};
            mRuns.push_back(run);
        }
        for (int first = 0; first < Count(mRuns); first += RUN) {
            Run group{.first = first, .end = std::min(first + RUN, Count(mRuns)), .box = mRuns[first].box};
            for (int i = first; i < group.end; ++i) group.box.Include(mRuns[i].box);
            mGroups.push_back(group);
        }
    }

    // Calls EACH with the index of every face of the runs that the ray from FROM along ALONG (a unit vector) passes
    // through, ahead of FROM and nearer it than REACH, in the faces' order.
    template <typename Each>
    void Along(const Vector3& from, const Vector3& along, float reach, Each each) const {
        for (const Run& group : mGroups) {
            if (!Passes(group.box, from, along, reach)) continue;
            for (int r = group.first; r < group.end; ++r) {
                const Run& run = mRuns[r];
                if (!Passes(run.box, from, along, reach)) continue;
                for (int i = run.first; i < run.end; ++i) each(i);
            }
        }
    }

private:
    static constexpr int RUN = 16;
    // A box's margin, in metres: well over what rounding makes of where a ray meets a face.
    static constexpr float LOOSE = 0.02f;

    struct Run {
        int first = 0, end = 0;
        Bounds box;
    };

    static bool Passes(const Bounds& box, const Vector3& from, const Vector3& along, float reach) {
        float enter = 0, leave = reach;
        for (int axis = 0; axis < 3; ++axis) {
            const float start = from[axis], step = along[axis], low = box.min[axis], high = box.max[axis];
            if (std::abs(step) < 1e-12f) {
                if (start < low || start > high) return false;
                continue;
            }
            float near = (low - start) / step, far = (high - start) / step;
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            if (enter > leave) return false;
        }
        return true;
    }

    std::vector<Run> mRuns;
    std::vector<Run> mGroups;
};

}  // namespace zy
