#include "base/random.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_factory.h"
#include "game/frame/animation_string.h"
#include "game/fx/audio_name.h"

namespace zy {
namespace {

using namespace AnimationString;

// The common biter. It needs no graph: the shared states and their decisions are its whole behaviour.
class Drone : public Enemy {
public:
    void Init(Object& body) override {
        Enemy::Init(body);
        SetShoutTimer(AudioName::ENEMY_AMBIENT1_DIGGER, 5);
        attackRange = 3;
        RandomRunAnimation();
        MakeFrontalMeleeAttack(4);
    }

    void StartDead() override {
        Enemy::StartDead();
        PlayDeathAnimation(ENEMY_DEAD, ENEMY_DEAD01);
    }

    void DoDead() override { FadeOutAfterDeathAnimation(); }

private:
    // Three gaits keep a swarm from marching in step.
    void RandomRunAnimation() {
        const int roll = Random::Range(0, 100);
        runAnimationName = roll < 40 || IsElite ? ENEMY_RUN : roll < 60 ? ENEMY_RUN01 : ENEMY_RUN02;
    }
};

}  // namespace

ZY_ENEMY_KIND(Drone, EnemyType::DRONE, nullptr);

}  // namespace zy
