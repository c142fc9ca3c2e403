#pragma once

#include <string>
#include <vector>

#include "game/bosses/enemy_boss.h"

namespace zy {

class Funnel;

// The last boss, who fights with a swarm of funnels.
class CrimsonQueen : public EnemyBoss {
public:
    static Ref<CrimsonQueen> Instance();

    Ref<Funnel> GetFunnel(const std::string& name) const;
    std::vector<Ref<Funnel>> GetRpgList() const;
};

}  // namespace zy
