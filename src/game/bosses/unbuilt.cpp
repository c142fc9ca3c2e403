// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/bosses/boss_parameter.h"
#include "game/bosses/crimson_queen.h"
#include "game/bosses/crimson_queen_parameter.h"
#include "game/bosses/funnel.h"
#include "game/bosses/verezarozi.h"
#include "game/bosses/verezarozi_parameter.h"

namespace zy {

// The return type is handed to Unbuilt as its template argument so that the call can stand in the
// return statement; the void functions use the plain form. The string is the qualified name typed
// by hand, so a rename has to touch both.
auto CrimsonQueen::Instance() -> Ref<CrimsonQueen> { return Unbuilt<Ref<CrimsonQueen>>("CrimsonQueen::Instance"); }
auto CrimsonQueen::GetFunnel(const std::string&) const -> Ref<Funnel> { return Unbuilt<Ref<Funnel>>("CrimsonQueen::GetFunnel"); }
auto CrimsonQueen::GetRpgList() const -> std::vector<Ref<Funnel>> { return Unbuilt<std::vector<Ref<Funnel>>>("CrimsonQueen::GetRpgList"); }
// A trailing return type is looked up in the scope of the class named before it, so sDashAttack
// needs no qualifier here.
auto CrimsonQueenParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("CrimsonQueenParameter::DASH_ATTACK"); }
auto Funnel::InPlayingState() const -> bool { return Unbuilt<bool>("Funnel::InPlayingState"); }
void Funnel::OnGeneralHit(Player&, DamageProperty&) { Unbuilt("Funnel::OnGeneralHit"); }
void Verezarozi::Skill::Init(Object&) { Unbuilt("Verezarozi::Skill::Init"); }
auto VerezaroziParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("VerezaroziParameter::DASH_ATTACK"); }

}  // namespace zy
