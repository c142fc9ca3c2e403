// Screens for tests, and real fingers to work them.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace zy {

// A root with the given XML inside it, after its first step.
class Page {
public:
    explicit Page(const std::string& xml, int depth = 0);

    // By name, at any depth.
    Object& operator[](std::string_view name) const { return *mRoot->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        return *(*this)[name].GetComponent<T>();
    }
    Object& Root() const { return *mRoot; }

private:
    Ref<Object> mRoot;
};

// Points are in design pixels. Each call takes one step or more.
namespace Fingers {

void Down(Vector2 point, int finger = 0);
void Move(Vector2 point, int finger = 0);
void Up(int finger = 0);
void Tap(Vector2 point);
// Comes to rest before it lets go.
void Drag(Vector2 from, Vector2 to);

}  // namespace Fingers
}  // namespace zy
