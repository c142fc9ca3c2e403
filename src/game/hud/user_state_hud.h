// HUD state that outlives any one screen: where the touch sticks are, and the lines waiting for the info boxes.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "base/ref.h"
#include "engine/math/vector.h"

namespace zy {

class Object;
class Player;

// Written by the stick managers and read by the input layer. Positions are screen pixels.
struct JoystickHUD {
    // The share of the screen's width in which a new touch re-centres the floating move stick.
    static constexpr float MoveJoystickRatio = 0.3f;

    bool IsFixed = false;
    std::array<Vector2, 2> TouchPos{};
    bool isMoveJoystickPressed = false;
    bool isPressedToRotateCamera = false;
    Vector2 MoveCenter;
    Vector2 ShootCenter;
    float Radius = 0;
};

enum class InfoType { PopInfo, PrivateAchieve, PrivateAchieveWithoutNum, Broadcasting, Warning, ChangeTeam, Mutant };

struct InfoHUD {
    std::string StrInfo1;  // the line, or a killer's name
    std::string StrInfo2;  // a victim's name
    int NumberInfo = 0;
    std::string IconString;
    InfoType type = InfoType::PopInfo;
};

// The queue from which the HUD takes one line a frame.
class InfoBoxHUD {
public:
    void SetInfo(const InfoHUD& info) { list.push_back(info); }
    void SetPrivateAchieve(const std::string& text, int bonus);
    void SetPrivateAchieveWithoutNum(const std::string& text);
    void SetBroadcasting(const std::string& text);
    void SetWarning(const std::string& text);
    void SetChangeTeam(const std::string& text);
    void SetMutantInfo(const std::string& text);
    void PushInfo(const std::string& text);
    void PushFirstBloodInfo(Player& killer, InfoType type);
    void PushMulitKillInfo(Player& killer, int count, InfoType type);
    void PushKillInfo(Player& killer, Player& killed, int attackerType, int weaponID);

    std::optional<InfoHUD> PopInfo();
    int Count() const { return static_cast<int>(list.size()); }
    void Clear() { list.clear(); }
    std::string GetOtherKillIcon(int killStreakId) const;

private:
    // None where the killer's weapon stands for the kill.
    std::optional<std::string> SpecialKillIcon(const Player& killer, int attackerType, int weaponID) const;

    std::deque<InfoHUD> list;
};

class UserStateHUD {
public:
    static UserStateHUD& GetInstance() {
        static UserStateHUD instance;
        return instance;
    }

    JoystickHUD& Joystick() { return mJoystickHUD; }
    InfoBoxHUD& InfoBox() { return mInfoBoxHUD; }

    void Init();
    void Clear();

    int GetUserHp() const;
    int GetUserMaxHp() const;
    int GetUserExp() const;
    Ref<Object> GetUserTransform() const;
    bool IsUserDead() const;

    bool Reload = false;

private:
    JoystickHUD mJoystickHUD;
    InfoBoxHUD mInfoBoxHUD;
};

}  // namespace zy
