// The music that runs on from one menu scene to the next: an opening part, then a repeating one.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace zy {

class MenuMusicScript : public Component {
public:
    static inline Ref<MenuMusicScript> mInstance;

    // Starts the music of that template, unless menu music already plays.
    static void Begin(const std::string& templatePath);
    // Ends the menu music at once, so that the next menu starts its own.
    static void End();
    // Fades out, and then destroys the object.
    void Stop();

    void OnCreate() override;
    void Update() override;

private:
    static constexpr float stopIntermission = 1.5f;  // real seconds

    void FollowOptions();
    void RepeatWhenSilent();
    void Fade();

    bool stop = false;
    float stopStartTime = 0;
};

}  // namespace zy
