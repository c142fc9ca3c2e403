#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/frame/timer.h"
#include "game/skills/spawn_object_type.h"

namespace zy {

class Player;

// A bomb, flash or missile that a skill has put into the battle. Every client runs it; only its owner's reports hits.
class GeneratedBomb : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void SetSkill(int skillID) { SkillId = skillID; }

    ESpawnObjectType type = ESpawnObjectType::BOMB;
    float radius = 0;
    std::string Burst;  // a template shown where it goes off, for the kinds that have none of their own
    Ref<Player> owner;
    int SkillId = 0;

private:
    bool IsOwnersClient() const;
    void LaunchSmallMissile();
    void Detonate();
    void Flash();
    void Nuke();
    void StartSlowArea();
    void LaunchMissile();

    Timer timer;
    Timer nuclearMissleTimer;
    int missleLaunched = 0;
    int smallMissleLaunchNum = 0;
};

// A cloud that gives its skill to the owner's opponents inside it, once a second.
class SlowAreaScript : public Component {
public:
    void Init();
    void Update() override;

    Ref<Player> owner;
    int SkillId = 0;
    float radius = 0;

private:
    void Pulse();

    Timer mPulseTimer;
};

}  // namespace zy
