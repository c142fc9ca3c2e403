#include "game/fx/defent_one_by_one_script.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/fx/fx_support.h"

namespace zy {

ZY_COMPONENT(DefentOneByOneScript);

// A time that was set before the start stands: the first hit on a shield shows too.
void DefentOneByOneScript::Start() { RendererOf(*this).SetEnabled(false); }

void DefentOneByOneScript::Update() { RendererOf(*this).SetEnabled(Time::Now() > appearTime); }

}  // namespace zy
