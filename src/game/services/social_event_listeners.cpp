#include "engine/core/component.h"

namespace zy {

// The places where a platform's social plug-ins would deliver their events. None of ours has any.
class MyFacebookEventListener : public Component {};
class MyGameCenterEventListener : public Component {};
class MyTwitterEventListener : public Component {};

ZY_COMPONENT(MyFacebookEventListener);
ZY_COMPONENT(MyGameCenterEventListener);
ZY_COMPONENT(MyTwitterEventListener);

}  // namespace zy
