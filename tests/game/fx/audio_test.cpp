/*
 * Tests the AudioManager on the main camera, the player's sound options and the menu music, which
 * is an object of its own. Each sound or piece of music is a child object with an AudioSource,
 * below the camera unless a parent is given, so the tests look at those children to see what was
 * made, reused or stopped. The fixture loads a blank scene, sets up the profile, makes the camera
 * and takes the manager after a step. Changes to the profile reach the manager and the menu music
 * from there.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/fx/play_sound_in.h"
#include "game/profile/user_state.h"
#include "support/pictures.h"

namespace zy {
namespace {

constexpr const char* OK = AudioName::MENU_BOTTON_OK;  // a short clip: 0.28 s

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Resources::Define(R"(<Resources><Scene path="Blank"/></Resources>)");
        Scene::Load("Blank");
        Engine::Step();
        // Comes before the manager is made, since a manager takes its volume from the profile.
        GameApp::GetInstance().GetUserState().Init();
        MakeObject(R"(<Object name="Main Camera" tag="MainCamera"><Camera/><AudioManager/></Object>)");
        Engine::Step();
        audio = AudioManager::GetInstance();
        // An ASSERT cannot be used in a constructor, so a missing manager is passed over here and
        // reported by the first test.
        if (audio) camera = audio->Owner();
    }
    // The time scale is global, and resetting it here also covers a test that an ASSERT ends
    // early.
    ~AudioTest() override { Time::SetScale(1); }

    // The sound objects below the manager, in order.
    std::vector<Ref<AudioSource>> Sounds() const {
        // Music has another name prefix and is left out, and so is a loop that was given a parent
        // other than the camera.
        std::vector<Ref<AudioSource>> sounds;
        for (const Ref<Object>& child : camera->Children()) {
            if (child->Name().starts_with("AudioSound::")) sounds.push_back(child->GetComponent<AudioSource>());
        }
        return sounds;
    }

    Ref<Object> camera;
    Ref<AudioManager> audio;
};

TEST_F(AudioTest, NothingIsTakenOrMadeWhileSoundsCannotBeHeard) {
    ASSERT_TRUE(audio);
    audio->PlaySoundLoop(AudioName::PLAYER_FOOTSTEP);
    const Ref<AudioSource> loop = Sounds().at(0);
    // The two ways of being inaudible: first muted at volume 1, then not muted at volume 0.
    // Neither may make a new source, while the loop that already runs takes on both settings.
    for (const bool mute : {true, false}) {
        audio->SetSoundMute(mute);
        audio->SetSoundVolume(mute ? 1 : 0);
        audio->PlaySound(OK);
        audio->PlaySoundAt(OK, Vector3(1, 2, 3));
        audio->PlaySoundLoop(AudioName::PLAYER_FLOAT);
        EXPECT_EQ(Sounds().size(), 1u);
        EXPECT_TRUE(loop->IsPlaying()) << "the loop goes on, silently";
        EXPECT_TRUE(loop->Mute == mute && loop->Volume == (mute ? 1 : 0));
    }
}

TEST_F(AudioTest, PoolsGrowWhenBusyAndAreReusedInOrderWithTheirLastRange) {
    audio->PlaySound(OK);
    // The first source is still busy with its clip, so the pool makes a second one.
    audio->PlaySoundAt(OK, Vector3(5, 0, 0), Rolloff::Logarithmic, 50);
    const std::vector<Ref<AudioSource>> made = Sounds();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->Owner().Position(), Vector3(5, 0, 0));
    EXPECT_EQ(made[1]->Owner().Parent(), camera) << "a placed sound moves with the camera";
    // Longer than the clip of 0.28 s, so both sources are free again and the next play takes the
    // first of them.
    Engine::StepFor(0.5f);
    audio->PlaySound(OK);
    EXPECT_EQ(Sounds(), made);
    EXPECT_TRUE(made[0]->IsPlaying() && !made[1]->IsPlaying());
    // The first source is busy again, so this play gets the second, which was last used for the
    // placed sound.
    audio->PlaySound(OK);
    EXPECT_EQ(made[1]->RolloffMode, Rolloff::Logarithmic);
    EXPECT_EQ(made[1]->MaxDistance, 50) << "a plain play keeps what the last placed one set";
}

TEST_F(AudioTest, SingleFormsAskForAnyCopyOrForTheirOwnersCopy) {
    const Ref<Object> soldier = Object::Create("Soldier");
    const Ref<Object> other = Object::Create("Other");
    audio->PlaySound(OK, soldier);
    // Without an owner any running copy will do, even the soldier's. With an owner only that
    // owner's copy counts, so `other` gets a new source.
    audio->PlaySoundSingle(OK);
    EXPECT_EQ(Sounds().size(), 1u);
    audio->PlaySoundSingle(OK, soldier);
    EXPECT_EQ(Sounds().size(), 1u);
    audio->PlaySoundSingle(OK, other);
    EXPECT_EQ(Sounds().size(), 2u);
    // An explicit null asks for a copy that has no owner, and both copies here have one.
    EXPECT_TRUE(audio->IsPlayingSound(OK, other) && !audio->IsPlayingSound(OK, nullptr));
}

TEST_F(AudioTest, ALoopPerOwnerIsKeptStoppedAndTakenAgain) {
    const Ref<Object> owner = Object::Create("Owner");
    const Ref<Object> parent = Object::Create("Rider");
    parent->SetPosition({0, 4, 0});
    // Asking again in every frame must keep the one loop going and not add another.
    for (int frame = 0; frame < 30; ++frame) {
        audio->PlaySoundSingleLoop(AudioName::ATV_MINI_MOVE, owner, parent);
        Engine::Step();
    }
    ASSERT_EQ(parent->ChildCount(), 1);
    // The loop hangs below the given parent and moves with it, so Sounds() would not find it.
    const Ref<AudioSource> loop = parent->Children()[0]->GetComponent<AudioSource>();
    EXPECT_TRUE(loop->Loop && loop->IsPlaying());
    EXPECT_EQ(loop->Owner().Position(), Vector3(0, 4, 0));
    EXPECT_EQ(loop->MaxDistance, AudioManager::LOOP_RANGE);
    audio->StopSound(AudioName::ATV_MINI_MOVE, owner);
    EXPECT_FALSE(loop->IsPlaying());
    audio->PlaySoundSingleLoop(AudioName::ATV_MINI_MOVE, owner, parent);
    EXPECT_TRUE(loop->IsPlaying()) << "the same object, taken again";
}

TEST_F(AudioTest, StoppingWithoutAnOwnerAlsoStopsTheCopiesOfOwnersThatHaveGone) {
    // Three loops: one without an owner, one whose owner is destroyed and one whose owner lives.
    // Stopping with null reaches the first two, as a reference to a destroyed object counts as
    // null. Otherwise the loop of a lost owner could not be stopped by name.
    const Ref<Object> gone = Object::Create("Gone");
    const Ref<Object> kept = Object::Create("Kept");
    audio->PlaySoundLoop(AudioName::PLAYER_FLOAT);
    audio->PlaySoundLoop(AudioName::PLAYER_FLOAT, gone);
    audio->PlaySoundLoop(AudioName::PLAYER_FLOAT, kept);
    // The owner has to be gone at once, as no step comes before the stop.
    DestroyNow(gone);
    audio->StopSound(AudioName::PLAYER_FLOAT, nullptr);
    const std::vector<Ref<AudioSource>> sounds = Sounds();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_FALSE(sounds[0]->IsPlaying() || sounds[1]->IsPlaying());
    EXPECT_TRUE(sounds[2]->IsPlaying());
    // StopSound left all three objects in place for later use; this removes them, which shows
    // after the next step.
    audio->StopAllSound();
    Engine::Step();
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(AudioTest, MusicMakesACopyPerCallThatCountsUntilAllMusicStops) {
    // Unlike a sound, muted music is still made and plays on silently.
    audio->SetMusicMute(true);
    audio->PlayMusic(AudioName::BGM_WIN);
    // Music has no pool that is searched first: the same piece asked for twice gives two copies.
    audio->PlayMusic(AudioName::BGM_WIN);
    int copies = 0;
    for (const Ref<Object>& child : camera->Children()) {
        if (!child->Name().starts_with("AudioMusic::")) continue;
        ++copies;
        const Ref<AudioSource> source = child->GetComponent<AudioSource>();
        EXPECT_TRUE(source->Mute && source->Loop && source->IsPlaying());
    }
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(audio->IsPlayingMusic(AudioName::BGM_WIN));
    audio->StopAllMusic();
    EXPECT_FALSE(audio->IsPlayingMusic(AudioName::BGM_WIN));
}

TEST_F(AudioTest, ThePlayersOptionsReachTheManagerAndANewSceneStartsEmpty) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    audio->PlaySoundLoop(AudioName::PLAYER_FLOAT);
    profile.SetPlaySound(false);
    profile.SetSoundVolume(0.3f);
    // The option reaches the running source at once, with no step in between.
    EXPECT_TRUE(Sounds()[0]->Mute);
    EXPECT_FLOAT_EQ(Sounds()[0]->Volume, 0.3f);

    profile.SetPlaySound(true);
    // The blank scene has no camera, so the manager goes with the old scene. The loop was still
    // running then, and the next manager must not believe that it plays.
    Scene::Load("Blank");
    Engine::Step();
    EXPECT_FALSE(AudioManager::GetInstance());
    MakeObject(R"(<Object name="Main Camera" tag="MainCamera"><Camera/><AudioManager/></Object>)");
    Engine::Step();
    const Ref<AudioManager> next = AudioManager::GetInstance();
    ASSERT_TRUE(next && next != audio);
    EXPECT_FALSE(next->IsPlayingSound(AudioName::PLAYER_FLOAT));
    next->PlaySound(OK);
    EXPECT_TRUE(next->IsPlayingSound(OK));
    const Ref<AudioSource> made = next->Owner().Children().back()->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(made->Volume, 0.3f) << "the volume is the profile's";
}

TEST_F(AudioTest, APlacedSoundWaitsForItsTimeOfGameAndPlaysOnce) {
    MakeObject(R"(<Object position="3 0 4"><PlaySoundIn InTime="0.5" Sound="Audio/SFX/Menu/Menu_ButtonOK"/></Object>)");
    // The second that passes at scale 0 does not count towards InTime. Afterwards 0.45 s is too
    // early and 0.55 s is past it.
    Time::SetScale(0);
    Engine::StepFor(1);
    EXPECT_TRUE(Sounds().empty()) << "a paused game delays it";
    Time::SetScale(1);
    Engine::StepFor(0.45f);
    EXPECT_TRUE(Sounds().empty());
    Engine::StepFor(0.1f);
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds()[0]->Owner().Position(), Vector3(3, 0, 4));
    EXPECT_EQ(Sounds()[0]->MaxDistance, AudioManager::PLACED_RANGE);
    Engine::StepFor(1);
    EXPECT_FALSE(Sounds()[0]->IsPlaying()) << "never again";
}

class MenuMusicTest : public AudioTest {
protected:
    // The music object has two sources, the opening at 0 and the repeating part at 1. Find's
    // result is used unchecked, so call this only while the music exists.
    std::vector<Ref<AudioSource>> Parts() const {
        return Scene::Find(AudioName::MENU_MUSIC_NAME)->GetComponents<AudioSource>();
    }
};

TEST_F(MenuMusicTest, SwitchedOffAndOnItGoesOnWithTheRepeatingPart) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    MenuMusicScript::Begin(AudioName::BGM_MENU_SINGLE);
    MenuMusicScript::Begin(AudioName::BGM_MENU_ONLINE);
    Engine::Step();
    ASSERT_TRUE(MenuMusicScript::mInstance);
    EXPECT_TRUE(Parts()[0]->IsPlaying() && !Parts()[1]->IsPlaying()) << "one object, and its opening first";

    // Switching off stops both parts. Switching on again starts the repeating part, without the
    // opening.
    profile.SetPlayMusic(false);
    Engine::StepFor(0.5f);
    EXPECT_FALSE(Parts()[0]->IsPlaying() || Parts()[1]->IsPlaying());
    profile.SetPlayMusic(true);
    profile.SetMusicVolume(0.6f);
    Engine::Step();
    EXPECT_TRUE(!Parts()[0]->IsPlaying() && Parts()[1]->IsPlaying());
    EXPECT_FLOAT_EQ(Parts()[1]->Volume, 0.6f);

    Scene::Load("Blank");
    Engine::StepFor(0.1f);
    EXPECT_TRUE(Parts()[1]->IsPlaying()) << "it runs on across scenes";
    MenuMusicScript::End();
    EXPECT_FALSE(MenuMusicScript::mInstance);
}

TEST_F(MenuMusicTest, StoppedWhilePausedItFadesInRealTimeAndGoes) {
    GameApp::GetInstance().GetUserState().SetMusicVolume(0.8f);
    MenuMusicScript::Begin(AudioName::BGM_MENU_SINGLE);
    Engine::Step();
    Time::SetScale(0);
    MenuMusicScript::mInstance->Stop();
    // Together with the STEP that Engine::Step adds, this makes a single frame of 0.5 s. One third
    // of the fade of 1.5 s is then over, and 0.8 has come down to about 0.53.
    Time::Advance(0.5f - Time::STEP);
    Engine::Step();
    EXPECT_NEAR(Parts()[0]->Volume, 0.8f * (1 - 0.5f / 1.5f), 1e-4f);
    // 1.45 s after the stop the object is still there; 0.1 s later the fade is over and it is
    // gone.
    Engine::StepFor(0.95f);
    ASSERT_TRUE(MenuMusicScript::mInstance);
    EXPECT_LT(Parts()[0]->Volume, 0.05f) << "each frame takes its share off what the last one left";
    Engine::StepFor(0.1f);
    EXPECT_FALSE(MenuMusicScript::mInstance);
    EXPECT_FALSE(Scene::Find(AudioName::MENU_MUSIC_NAME));
}

}  // namespace
}  // namespace zy
