// Lets go of the pictures that a page holds, without waiting for the page itself to be released.
#pragma once

#include "engine/core/object.h"

namespace zy::MemoryManager {

// On the object and below it. An empty Ref is fine.
void FreeWidgetAssets(Ref<Object> object);
// The same, and then destroys the object.
void FreeWidget(Ref<Object> object);

}  // namespace zy::MemoryManager
