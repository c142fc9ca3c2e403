/*
 * Builds small levels from markup, steps the engine, and checks the colours of captured pictures
 * or the shaders, fog and glow that result. The quality level and paint loadout live in the one
 * shared user state, so each test starts from the High quality set by the fixture and changes it
 * before building what it wants drawn. The shadow and paint tests compare one picture or point
 * with another instead of with fixed colours. A level needs two steps before it is measured,
 * because the shadow camera gets its target between them.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/host/screen.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "game/frame/game_app.h"
#include "game/fx/character_shader_controller.h"
#include "game/fx/fog_render.h"
#include "game/fx/graphics_config.h"
#include "game/fx/post_process_render.h"
#include "game/fx/shader_manager.h"
#include "game/fx/shadow_camera.h"
#include "game/profile/user_state.h"
#include "support/errors.h"
#include "support/pictures.h"
#include "support/screen_size.h"

namespace zy {
namespace {

class Graphics : public testing::Test {
protected:
    // As a member it is constructed before SetUp changes the size and destroyed after the test
    // body ends.
    const KeptScreenSize keptScreen;

    // With bInit false, opening a level loads the saved profile, which would replace the quality a
    // test has chosen. The last test relies on just that.
    void SetUp() override {
        Screen::SetSize(240, 160);
        GameApp::GetInstance().GetUserState().bInit = true;  // as if the title had read the save
        SetQuality(DeviceCaps::Capbility::High);
    }

    // Bloom and colour correction are on at High alone, so General and Low differ only in the
    // level itself.
    static void SetQuality(DeviceCaps::Capbility level) {
        GraphicQuality& quality = GameApp::GetInstance().GetUserState().mGraphicQuality;
        quality.mSwitchBloom = quality.mSwitchColorCorrection = level == DeviceCaps::Capbility::High;
        quality.SetCapbility(static_cast<int>(level));
    }

    // Seen from above, with the sun 45 degrees up in the west and a soldier two metres over the origin.
    static Ref<Object> MakeLevel(const std::string& name, const std::string& groundScale = "1") {
        // The name and the scale are spliced into the markup as text, so the scale may be one
        // number or three, as in "1 2 3".
        const Ref<Object> level = MakeObject(R"(
            <Object name="Main Camera" tag="MainCamera" position="0 12 0" rotation="90 0 0"><Camera/><GlowEffect/></Object>
            <LevelGraphics level=")" + name + R"(" pitch="45" yaw="90"/>
            <Object name="Ground" position="1 0 1" scale=")" +
                                             groundScale +
                                             R"("><Model shader="Level"><Quad size="40" color="#888"/></Model></Object>
            <Object name="Soldier" layer="8" position="0 2 0"><Model><Box/></Model></Object>)");
        // The first step lets the level set up its graphics. Below High there may be no shadow
        // camera, hence the check, and the second step runs with the soldier as its target.
        Engine::Step();
        if (ShadowCamera::GetInstance()) ShadowCamera::GetInstance()->target = level->Find("Soldier");
        Engine::Step();
        return level;
    }

    // Time is counted at 60 frames a second, so 0.5 makes 30 rounds. The two blends are advanced
    // by hand after each engine step.
    static void StepBlends(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Engine::Step();
            FogRender::GetInstance().Update();
            PostProcessRender::GetInstance().Update();
        }
    }
};

// The sun is 45 degrees up, so a body 2 m over the origin throws its shadow 2 m to the east, at x
// = 2. The points 1.2 m to its side and 1.6 m beyond it must stay lit, which catches a shadow
// stretched by the floor's scale.
TEST_F(Graphics, TheShadowLandsUnderTheSoldierOnFloorsOfAnyScale) {
    for (const char* scale : {"1", "0.5", "2", "1 2 3"}) {
        const Ref<Object> level = MakeLevel("Campaign01_01", scale);
        const Image picture = Display::Capture();
        const float lit = Brightness(ColorAt(picture, {-3, 0, 0}));
        EXPECT_LT(Brightness(ColorAt(picture, {2, 0, 0})), lit * 0.75f) << scale;
        EXPECT_NEAR(Brightness(ColorAt(picture, {2, 0, 1.2f})), lit, 0.03f) << scale;
        EXPECT_NEAR(Brightness(ColorAt(picture, {3.6f, 0, 0})), lit, 0.03f) << scale;
        DestroyNow(level);
    }
}

TEST_F(Graphics, ABossLevelMovesTheShadowCameraBackAndTheHiveGetsRelief) {
    const Ref<Object> level = MakeLevel("Campaign02_boss");
    EXPECT_TRUE(GraphicsConfig::IsBossLevel());
    EXPECT_EQ(ShadowCamera::GetInstance()->distance, 15);
    EXPECT_EQ(level->Find<Renderer>("Ground")->SharedMaterial()->ShaderName(), "Level_Parallax_Shadow");
    EXPECT_TRUE(level->Find<ColorCorrectionCurves>("Main Camera"));
    DestroyNow(level);
    // The boss state must go with the level, or the next one would inherit it.
    EXPECT_FALSE(GraphicsConfig::IsBossLevel());
}

// General is enough to lose these. The glow component stays on the camera, only disabled, and the
// ground keeps its plain shader.
TEST_F(Graphics, LowQualityHasNoShadowCameraAndNoGlow) {
    SetQuality(DeviceCaps::Capbility::General);
    const Ref<Object> level = MakeLevel("Campaign01_01");
    EXPECT_FALSE(level->Find("ShadowCamera"));
    EXPECT_EQ(level->Find<Renderer>("Ground")->SharedMaterial()->ShaderName(), "Level");
    EXPECT_FALSE(level->Find<GlowEffect>("Main Camera")->Enabled());
}

TEST_F(Graphics, EveryLevelHasAGraphicsFileAndABrokenOneIsDroppedWhole) {
    // The mesh entries below name this object, so the load fails for its short lightDir and not
    // for a missing mesh.
    Object::Create("Ground");
    for (LevelName level : EnumValues<LevelName>()) EXPECT_TRUE(GraphicsConfig::GetImprovedMesh(level));
    // The first entry is complete and the second has two numbers where the first has four. One bad
    // entry must reject the good one as well.
    Resources::Define(R"(<Resources><Text path="Graphics/Campaign01_04"><![CDATA[<root>
        <mesh improveType="Apply_Shadow_Only" meshObj="Ground" lightDir="0:1:0:0"/>
        <mesh improveType="Apply_Shadow_Only" meshObj="Ground" lightDir="0:1"/></root>]]></Text></Resources>)");
    // The loop above has already read this level, so the unload comes between the new definition
    // and the next read.
    Resources::UnloadUnused();
    const CaughtErrors errors;
    EXPECT_FALSE(GraphicsConfig::GetImprovedMesh(LevelName::Campaign01_04));
    EXPECT_TRUE(errors.Has("Failed to load GraphicsConfig: "));
}

TEST_F(Graphics, WalkingIntoAZoneBlendsFromTheLevelsOwnAirAndOutlivesTheZone) {
    const Ref<Object> level = MakeObject(R"(
        <Environment ambient="#000" fog="linear" fogColor="#800000" fogEnd="100"/>
        <Object tag="MainCamera" name="Camera"><Camera/><GlowEffect/></Object>
        <Object><GlowEffectTrigger m_StartAtFirst="true" glowIntensity="1"/></Object>
        <AtmosphereZone position="0 0 20" size="6" fog="#200000" fogEnd="40" ambient="#fff" glow="3"/>
        <Object name="Enemy" layer="11"><CharacterController/></Object>
        <Object name="Soldier" layer="8" position="9 0 0"><CharacterController/></Object>)");
    const RenderSettings& air = RenderSettings::Current();
    const GlowEffect::Settings& glow = level->Find<GlowEffect>("Camera")->settings;
    // An enemy inside the zone must change nothing: the fog still ends at 100 after twelve frames.
    level->Find("Enemy")->SetPosition({0, 0, 20});
    StepBlends(0.2f);
    EXPECT_EQ(air.fogEndDistance, 100);

    level->Find("Soldier")->SetPosition({0, 0, 20});
    StepBlends(0.5f);
    // Fog distance and glow close in fast at first: after half a second they have gone about 0.63
    // of the way, 100 - 60 * 0.63 = 62 and 1 + 2 * 0.63 = 2.27. Ambient light moves evenly and is
    // at half.
    EXPECT_NEAR(air.fogEndDistance, 62, 2);
    // Neither the level's fog nor the zone's has any green, so green here would mean the blend
    // began from some other colour.
    EXPECT_EQ(air.fogColor.g, 0);
    EXPECT_NEAR(air.ambientLight.r, 0.5f, 0.04f);
    EXPECT_NEAR(glow.glowIntensity, 2.27f, 0.05f);

    // The zone goes in mid-blend, yet ambient light and glow must still arrive at its values.
    DestroyNow(level->Find("Atmosphere"));
    StepBlends(4);
    EXPECT_FALSE(air.fog);
    EXPECT_EQ(air.ambientLight, Color::WHITE);
    EXPECT_NEAR(glow.glowIntensity, 3, 0.01f);
}

class Paint : public Graphics {
protected:
    // The colour of a painted plate whose loadout has that mode.
    static Color PlateIn(int mode, float seconds = 0) {
        // Slot 1 matches the m_BodyType of the part below, and is filled before that part is
        // created.
        GameApp::GetInstance().GetUserState().GetCurrentCustomize().mAvatarColorArray[1] = {
            ToByte(mode), 33, {0, 255, 0, 255}, 0};
        const Ref<Object> part = MakeObject(R"(
            <Environment ambient="#fff"/><Object tag="MainCamera" position="0 0 -4"><Camera/></Object>
            <Model shader="Zyrecraft/SNDM_new"><Box color="#808080" paint="1"/></Model>
            <CharacterShaderController m_BodyType="1"/>)");
        // The extra 0.05 s gives the part a few frames to take its paint even when no time is
        // asked for.
        Engine::StepFor(seconds + 0.05f);
        const Color color = ColorAt(Display::Capture(), {});
        // The next plate stands at the same spot, so this one must be gone first.
        DestroyNow(part);
        return color;
    }
};

TEST_F(Paint, EveryModeShowsExceptAtTheLowestQuality) {
    const Color bare = PlateIn(0);
    const Color green = PlateIn(1);
    EXPECT_GT(green.g, green.r + 0.4f);
    std::vector<Color> seen{bare, green};
    for (int mode = 2; mode <= 10; ++mode) {
        const Color color = PlateIn(mode);
        // Each mode is compared with all those before it, the bare plate included, so no two may
        // look alike.
        EXPECT_FALSE(Contains(seen, color)) << mode;
        seen.push_back(color);
    }
    // Mode 9 is animated: the same plate 0.3 s later has another colour.
    EXPECT_NE(PlateIn(9), PlateIn(9, 0.3f));
    SetQuality(DeviceCaps::Capbility::Low);
    EXPECT_EQ(PlateIn(1), bare);
}

TEST_F(Paint, HuesFallIntoSectors) {
    EXPECT_EQ(CharacterShaderController::GetHSV(Color::GRAY), 0);
    EXPECT_FLOAT_EQ(CharacterShaderController::GetHSV(Color::MAGENTA), 300.0f / 360);
    Material material("Zyrecraft/SNDM_new");
    // Hue times six gives the sector and the way through it. For 0.875 that is 5.25, so the last
    // two numbers are 0.25 and 0.75; 0.5 and 1 fall on whole sectors and give 0 and 1. A single 1
    // among the other components marks the sector.
    const std::tuple<float, Vector4, Vector4> sectors[] = {{1, {0, 0, 0, 0}, {0, 1, 0, 1}},
                                                           {0.5f, {0, 1, 0, 0}, {0, 0, 0, 1}},
                                                           {0.875f, {0, 0, 0, 0}, {1, 0, 0.25f, 0.75f}}};
    for (const auto& [hue, first, second] : sectors) {
        CharacterShaderController::SetSeXiang(material, hue);
        EXPECT_EQ(material.GetVector("_seXiang_vector1"), first) << hue;
        EXPECT_EQ(material.GetVector("_seXiang_vector2"), second) << hue;
    }
}

TEST_F(Graphics, OutlinesSwitchOnOnceAndNotAtAllOnAnIncompleteAvatar) {
    const Ref<Object> avatar = MakeObject(R"(<Repeat each="body head hand foot" item="part">
        <Object name="${part}"><Model shader="Zyrecraft/SNDM_new"><Box/></Model></Object></Repeat>)");
    const std::shared_ptr<Material> head = avatar->Find<Renderer>("head")->GetMaterial();
    ShaderManager& shaders = ShaderManager::GetInstance();
    shaders.EnableOutline(*avatar, {}, {});
    // The second call must not add the suffix again.
    shaders.EnableOutline(*avatar, {}, {});
    EXPECT_EQ(head->ShaderName(), "Zyrecraft/SNDM_new_outline");
    shaders.CloseOutline(*avatar, {}, {});
    DestroyNow(avatar->Find("foot"));
    // With the foot gone the switch must throw before it touches the head, leaving no
    // half-switched avatar.
    EXPECT_ANY_THROW(shaders.SwitchShader(*avatar));
    EXPECT_EQ(head->ShaderName(), "Zyrecraft/SNDM_new");
}

TEST_F(Graphics, AtTheLowestQualitySoldiersAndEnemiesLoseTheirRimLight) {
    for (const char* shader : {"Zyrecraft/SNDM_new", "Zyrecraft/Enemy/Bumped_Specular"}) {
        const Ref<Object> level = MakeObject(R"(
            <Object name="Main Camera" tag="MainCamera" position="0 0 -4"><Camera/></Object>
            <Object name="Body"><Model shader=")" +
                                             std::string(shader) + R"("><Sphere color="#556"/></Model></Object>)");
        Engine::Step();
        // The point lies 0.48 from the sphere's centre, close to its outline. Low is compared with
        // General because bloom and colour correction are off in both, which leaves the rim light
        // as the difference.
        const auto edge = [&](DeviceCaps::Capbility level) {
            SetQuality(level);
            return Brightness(ColorAt(Display::Capture(), {0.48f, 0, 0}));
        };
        EXPECT_LT(edge(DeviceCaps::Capbility::Low), edge(DeviceCaps::Capbility::General) - 0.03f) << shader;
        DestroyNow(level);
    }
}

// Last: it leaves the whole game's services running.
TEST_F(Graphics, ALevelOpenedWithoutTheTitleIsDrawnAtTheSavedQuality) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    // High is saved first and the profile in memory then set to Low, so High can come back only
    // from the save.
    ASSERT_TRUE(GameApp::GetInstance().Save());
    profile.bInit = false;
    profile.mGraphicQuality.SetCapbility(static_cast<int>(DeviceCaps::Capbility::Low));
    const Ref<Object> level = MakeLevel("Campaign01_01");
    EXPECT_TRUE(profile.bInit);
    EXPECT_EQ(profile.mGraphicQuality.mCapbility, DeviceCaps::Capbility::High);
    EXPECT_TRUE(level->Find("ShadowCamera"));
    EXPECT_TRUE(level->Find<GlowEffect>("Main Camera")->Enabled());
}

}  // namespace
}  // namespace zy
