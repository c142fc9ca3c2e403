// Decides whether a tutorial sequence may still be shown, reads its pages and opens the tutorial page.
#pragma once

#include <string>
#include <vector>

namespace zy {

namespace TutorialTriggerType {

inline constexpr const char* GAME_STORY = "01";
inline constexpr const char* FIRST_MISSION = "02";
inline constexpr const char* ATTACK_TUTORIAL = "03";
inline constexpr const char* SHOP_TUTORIAL = "04";
inline constexpr const char* COSTUMIZE_TUTORIAL = "05";
inline constexpr const char* MISSION_TUTORIAL = "06";
inline constexpr const char* FIRST_BOSS = "07";
inline constexpr const char* ENDLESS_TUTORIAL = "08";
inline constexpr const char* FIRST_ONLINE = "09";
inline constexpr const char* FIRST_COOPERATION = "10";
inline constexpr const char* FIRST_COMBAT = "11";
inline constexpr const char* REGISTER_TUTORIAL = "12";
inline constexpr const char* VOID_TUTORIAL = "13";
inline constexpr const char* VOID_COMPOSE = "14";
inline constexpr const char* FREE_WATCH = "15";
inline constexpr const char* BOSS_INSTRUCTION = "16";
inline constexpr const char* HEROIC_MISSION = "17";
inline constexpr const char* SUIT_SET_TUTORIAL = "18";

}  // namespace TutorialTriggerType

enum class TutorialType { TEXTURE, DIALOG };

// One page.
struct TutorialData {
    TutorialType type = TutorialType::TEXTURE;
    std::string ID;  // the page's group of texts, or its dialog
    std::string texturePath;
    int index = 0;  // its mark in the progress bar
};

class TutorialManager {
public:
    static TutorialManager& GetInstance();

    // On a fresh profile: locks the sequences that another sequence unlocks.
    void Init();
    // True when the sequence was started.
    bool Trigger(const std::string& type);
    bool GetTutorialWatched(const std::string& type) const;
    void SetTutorialWatched(const std::string& type, bool watched);
    const std::vector<TutorialData>& GetToDoList() const { return mToDoList; }

private:
    std::vector<TutorialData> mToDoList;
};

}  // namespace zy
