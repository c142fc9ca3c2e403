#pragma once

#include <map>
#include <string>
#include <vector>

namespace zy {

class Object;

// What is seen on a player while a skill works on him.
class SkillEffects {
public:
    // Reads the sheet, once.
    void Load();
    bool Has(int skillId);
    void Play(Object& body, int skillId);
    void Stop(Object& body, int skillId);

private:
    struct Effect {
        std::string resource;
        std::string attachment;  // the name of a part of the body
        float life = 0;          // seconds; one without a life lasts until it is stopped
    };

    static Object& AttachmentOf(Object& body, const Effect& effect);

    std::map<int, std::vector<Effect>> mEffects;
    bool mLoaded = false;
};

}  // namespace zy
