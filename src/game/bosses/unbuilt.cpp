// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/bosses/boss_parameter.h"
#include "game/bosses/crimson_queen.h"
#include "game/bosses/crimson_queen_parameter.h"
#include "game/bosses/dead_eye.h"
#include "game/bosses/dead_eye_parameter.h"
#include "game/bosses/enemy_special.h"
#include "game/bosses/frost_stone.h"
#include "game/bosses/frost_stone_parameter.h"
#include "game/bosses/funnel.h"
#include "game/bosses/slasher.h"
#include "game/bosses/verezarozi.h"
#include "game/bosses/verezarozi_parameter.h"
#include "game/enemies/enemy_state.h"

namespace zy {

auto CrimsonQueen::Instance() -> Ref<CrimsonQueen> { return Unbuilt<Ref<CrimsonQueen>>("CrimsonQueen::Instance"); }
auto CrimsonQueen::GetFunnel(const std::string&) const -> Ref<Funnel> { return Unbuilt<Ref<Funnel>>("CrimsonQueen::GetFunnel"); }
auto CrimsonQueen::GetRpgList() const -> std::vector<Ref<Funnel>> { return Unbuilt<std::vector<Ref<Funnel>>>("CrimsonQueen::GetRpgList"); }
auto CrimsonQueenParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("CrimsonQueenParameter::DASH_ATTACK"); }
void DeadEye::Skill::Init(Object&) { Unbuilt("DeadEye::Skill::Init"); }
auto DeadEyeParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("DeadEyeParameter::DASH_ATTACK"); }
void EnemySpecialPositionScript::Describe(Fields&) { Unbuilt("EnemySpecialPositionScript::Describe"); }
auto EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE() -> EnemyState& { return Unbuilt<EnemyState&>("EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE"); }
void FrostStone::Skill::Init(Object&) { Unbuilt("FrostStone::Skill::Init"); }
auto FrostStoneParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("FrostStoneParameter::DASH_ATTACK"); }
auto Funnel::InPlayingState() const -> bool { return Unbuilt<bool>("Funnel::InPlayingState"); }
void Funnel::OnGeneralHit(Player&, DamageProperty&) { Unbuilt("Funnel::OnGeneralHit"); }
void Slasher::Skill::Init(Object&, bool) { Unbuilt("Slasher::Skill::Init"); }
void Verezarozi::Skill::Init(Object&) { Unbuilt("Verezarozi::Skill::Init"); }
auto VerezaroziParameter::DASH_ATTACK() -> sDashAttack { return Unbuilt<sDashAttack>("VerezaroziParameter::DASH_ATTACK"); }

}  // namespace zy
