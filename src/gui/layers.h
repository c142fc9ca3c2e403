// The order in which the things of a panel lie on top of one another. Drawing and picking both go by it.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

namespace zy {
class Object;
}

namespace zy::gui {

class HitBox;
class Panel;
class Widget;

// A snapshot, for use before anything in the panel changes. "The page" is the space of that outermost panel.
class Layers {
public:
    struct Clip {
        Matrix4 fromPage;
        Rect rect;
        Vector2 softness;
        const Clip* outer = nullptr;

        bool Shows(Vector3 pagePoint) const;
    };

    // A running widget or hit box.
    struct Item {
        Widget* widget = nullptr;
        HitBox* hitBox = nullptr;
        Matrix4 toPage;
        float alpha = 1;  // of the panels above it
        const Clip* clip = nullptr;
    };

    explicit Layers(const Panel& outermost);
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // From back to front.
    const std::vector<Item>& Items() const { return mItems; }
    // The frontmost hit box under a point of the page, seen along z.
    const Item* HitAt(Vector2 pagePoint) const;

private:
    struct Entry;

    void AddPanel(const Panel& panel, Item state);
    static void Gather(const Object& object, const Item& state, int depth, std::vector<Entry>& entries);

    std::vector<Item> mItems;
    std::deque<Clip> mClips;
};

// The rectangle round the running widgets on and below an object, in its own space.
std::optional<Rect> WidgetBounds(const Object& object);

}  // namespace zy::gui
