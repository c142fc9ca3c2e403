#pragma once

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/net/request.h"
#include "game/net/request_tap.h"
#include "game/player/input_controller.h"
#include "game/player/remote_player.h"
#include "game/skills/player_skill.h"
#include "support/battle.h"

namespace zy {

// A soldier of 1000 hit points in the arena, past the protection of the first seconds.
class SoldierTest : public testing::Test {
protected:
    explicit SoldierTest(const BattleSetup& setup = {}) : battle(setup) {
        battle.Step(2.1f);
        soldier.SetMaxHp(1000);
        soldier.SetHp(1000);
    }
    // The keys, fingers and pads that a test held go up, and the device is a desktop without a pad again.
    ~SoldierTest() override {
        InputEvents::ReleaseAll();
        InputEvents::SetJoysticks({});
        InputEvents::SetTouchPlatform(false);
        battle.Step();
    }

    // As authored: 10 is ten per cent.
    void Give(SkillsType type, float value) { soldier.GetSkills().AddSkill({type, value}); }

    void Hit(int damage) {
        DamageProperty hit(nullptr, damage, PlayerDamageType::MELEE);
        soldier.OnHit(hit);
    }

    static void GoOnline(Mode mode) {
        GameApp::GetInstance().GetGameMode().TypeOfNetwork = NetworkType::MultiPlayer_Internet;
        GameApp::GetInstance().GetGameMode().ModePlay = mode;
    }

    RemotePlayer& Join(int channelId, Vector3 position, const OnlineCustomizeData& loadout = {}) {
        const auto player = std::make_shared<RemotePlayer>();
        player->SetChannelID(channelId);
        player->CreateUserState(loadout);
        player->GetUserState().LoadCurrentCustomize(true, 0);
        player->Init();
        player->SetPosition(position);
        battle.World().AddRemotePlayer(player);
        return *player;
    }

    // Only the soldier's own frame: the rest of an online battle needs a server.
    void StepSoldier(float seconds) {
        for (float time = 0; time < seconds; time += Time::STEP) {
            Time::Advance(Time::STEP);
            soldier.Loop(Time::STEP);
        }
    }

    Battle battle;
    LocalPlayer& soldier = battle.Soldier();
};

// The requests of one kind that the game sends while this lives.
template <class SomeRequest>
struct Sent : std::vector<typename SomeRequest::Body> {
    RequestTap tap{[this](const Request& request) {
        if (const auto* wanted = dynamic_cast<const SomeRequest*>(&request)) this->push_back(*wanted);
    }};
};

}  // namespace zy
