// The rows of the result page: a mission with its star and reward, and the kills of one kind of enemy.
#pragma once

#include "engine/core/component.h"
#include "game/enemies/enemy_type.h"

namespace zy {

class Mission;
struct KillEnemyInfo;

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class MissionResultUI : public Component {
public:
    void Init(Mission& mission, bool isFirstTimeComplete);
    void ShowReward();
    bool IsFirstTimeCompleted() const { return mIsFirstTimeComplete; }

    void Describe(Fields& f) override;

    Ref<Mission> mMission;
    Ref<gui::Sprite> StarBackgroundIcon;
    Ref<gui::Sprite> StarForewardIcon;

private:
    Ref<gui::Label> Description;
    Ref<gui::Sprite> Background;
    Ref<Object> RewardObj;
    Ref<gui::Sprite> RewardCurrency;
    Ref<gui::Label> RewardAmount;
    Ref<gui::Sprite> ClearedMark;
    bool mIsFirstTimeComplete = false;
    int mDescriptionWidth = 0;  // the label's own width, before a text narrowed it
};

class EnemyKillInfoScript : public Component {
public:
    // The picture and the name of a kind, from the enemy table.
    static void ShowEnemy(EnemyType type, gui::Sprite& icon, gui::Label& name);

    void Init(const KillEnemyInfo& info);

    void Describe(Fields& f) override;

private:
    Ref<gui::Sprite> EnemyIcon;
    Ref<gui::Label> EnemyName;
    Ref<gui::Label> KillCount;
    Ref<gui::Label> EliteKillCount;
};

}  // namespace zy
