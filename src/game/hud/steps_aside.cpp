// A piece of the HUD that makes room for another while that one is shown.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace zy {

// While the other piece is shown, its object stands moved by so much, and back once that is gone: a notice that would
// be drawn across the radio's words steps down under them.
class StepsAside : public Component {
public:
    void Describe(Fields& f) override {
        f("Of", mOf).Required();
        f("Move", mMove);
    }
    void Start() override { mHome = Owner().LocalPosition(); }
    void Update() override {
        const bool aside = mOf && mOf->ActiveInHierarchy();
        Owner().SetLocalPosition(aside ? mHome + ToVector3(mMove) : mHome);
    }

private:
    Ref<Object> mOf;
    Vector2 mMove;
    Vector3 mHome;
};

ZY_COMPONENT(StepsAside);

}  // namespace zy
