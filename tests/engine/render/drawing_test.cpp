#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "base/random.h"
#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/dev_panel.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"
#include "engine/render/image_effects.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/stock_images.h"
#include "engine/render/texture.h"
#include "support/pictures.h"

namespace zy {
namespace {

// The mean brightness of a picture and its spread over a square of the world, three metres wide, round that point of
// the x axis.
std::pair<float, float> MeanAndSpread(const Image& picture, float middle) {
    std::vector<float> seen;
    for (float x = -1.5f; x <= 1.5f; x += 0.05f) {
        for (float y = -1.5f; y <= 1.5f; y += 0.05f) {
            seen.push_back(Brightness(ColorAt(picture, {middle + x, y, 0})));
        }
    }
    float mean = 0, spread = 0;
    for (float value : seen) mean += value / seen.size();
    for (float value : seen) spread += (value - mean) * (value - mean) / seen.size();
    return {mean, std::sqrt(spread)};
}

// The shader drawing both sides of every face, so that a count of triangles sent tells what was culled by place alone.
std::shared_ptr<Shader> TwoSided(std::string_view name) {
    auto shader = std::make_shared<Shader>(*Shader::Find(name));
    shader->cull = CullMode::Off;
    return shader;
}

class Drawing : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(240, 160);
        camera = MakeObject("<Camera clearFlags='SolidColor'/>")->GetComponent<Camera>();
        camera->Owner().SetTag("MainCamera");
        camera->Owner().SetPosition({0, 0, -10});
    }

    // The screen, the fog and the quality that a test chose are not the next one's.
    void TearDown() override {
        Screen::SetSize(mWidth, mHeight);
        RenderSettings::Current() = mRender;
        QualitySettings::Current() = mQuality;
    }

    static Color Seen(Vector3 world) { return ColorAt(Display::Capture(), world); }

    // "Test/FadingBody": a see-through body showing its nearest faces, faded by the lens down to a floor of 0.45 where
    // it still lays its depth, with a red rim where it is faded; `settings` adds how its fade is reckoned.
    static void DefineRimmedFadingBody(std::string_view settings) {
        Resources::Define(fmt::format(R"(<Resources>
      <Shader path="Test/FadingBody" base="LitAlpha" nearestOnly="true" outline="Hidden/GhostRimHalo"
              _NearFloor="0.45" _NearFadedLaysDepth="1" _GhostInk="#a01010ff" _GhostRim="0.6" _RimWidth="0.01"
              _RimFromLens="0" _RimWhereFaded="1" {}/>
    </Resources>)", settings));
    }

    Ref<Camera> camera;

private:
    const int mWidth = Screen::Width();
    const int mHeight = Screen::Height();
    const RenderSettings mRender = RenderSettings::Current();
    const QualitySettings mQuality = QualitySettings::Current();
};

TEST_F(Drawing, ProjectionsAgreeAndTellWhatIsBehind) {
    camera->Owner().SetEulerAngles({20, 50, 0});
    camera->Owner().SetLocalScale({3, 3, 3});
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 point{9, -4, -1};
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(Cross(point - ray.origin, ray.direction).Length(), 1e-3f);
        const Vector3 clip = (camera->ProjectionMatrix() * camera->WorldToCameraMatrix()).ProjectPoint(point);
        EXPECT_NEAR((clip.x + 1) / 2 * Screen::Width(), screen.x, 0.01f);
        EXPECT_LT(camera->WorldToViewportPoint({-9, 4, -20}).z, 0);
    }
}

TEST_F(Drawing, EveryShaderCompiles) {
    const Ref<Renderer> plain = MakeObject("<Model><Box/></Model>")->GetComponent<Renderer>();
    const Ref<Renderer> full =
        MakeObject(R"(<Model pattern="hex"><Bone name="a"><Box/></Bone></Model>)")->GetComponent<Renderer>();
    for (int detail : {1000, 200}) {
        QualitySettings::Current().maximumShaderLod = detail;
        for (const std::string& shader : Resources::Paths("Shader")) {
            plain->GetMaterial()->SetShader(shader);
            if (Shader::Find(shader)->lit) full->GetMaterial()->SetShader(shader);
            Display::Draw();
            EXPECT_GE(Display::LastFrame().draws, 2) << shader << " at detail " << detail;
        }
    }
}

TEST_F(Drawing, CullsByFrustumLayerDistanceAndSwitch) {
    const Ref<Object> box = MakeObject("<Model bevel='0'><Box/></Model>");
    const auto triangles = [] {
        Display::Draw();
        return Display::LastFrame().triangles;
    };
    // The face towards the lens: the other five turn their backs on it.
    EXPECT_EQ(triangles(), 2);
    box->SetPosition({50, 0, 0});
    EXPECT_EQ(triangles(), 0);
    box->SetPosition({0, 0, 50});
    camera->layerCullDistances[0] = 40;
    EXPECT_EQ(triangles(), 0);
    box->SetLayer(3);
    EXPECT_EQ(triangles(), 2);
    camera->cullingMask = MaskOf(0);
    EXPECT_EQ(triangles(), 0);
    camera->cullingMask = ALL_LAYERS;
    box->GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_EQ(triangles(), 0);
}

// A body beside the lens, or straddling the picture, has a box round all its limbs that reaches into the picture while
// none of them does.
TEST_F(Drawing, ABodyIsDrawnOnlyWhenOneOfItsLimbsComesIntoThePicture) {
    const Ref<Object> body = MakeObject(R"(<Model bevel="0">
        <Bone name="Left" pos="-20 0 0"><Box/></Bone><Bone name="Right" pos="20 0 0"><Box/></Bone>
      </Model>)");
    ASSERT_TRUE(body->GetComponent<SkinnedMeshRenderer>());
    const auto triangles = [] {
        Display::Draw();
        return Display::LastFrame().triangles;
    };
    EXPECT_EQ(triangles(), 0);
    body->Find("Left")->SetLocalPosition({-5, 0, 0});
    // The left box's front and its side towards the lens: nothing of the right one, out of the picture.
    EXPECT_EQ(triangles(), 4);
    body->Find("Left")->SetLocalPosition({-5, 0, -12});
    EXPECT_EQ(triangles(), 0);
}

// The card would cull them: the picture is the same as with both sides of every face drawn. A mirrored object is
// drawn with the card's front turned too, and a limb mirrored within its body is turned inside out, so that it is the
// shader that culls the fronts that shows its outside.
TEST_F(Drawing, FacesTurnedAwayFromTheLensAreNotSent) {
    struct Case {
        const char* model;
        Vector3 objectScale, limbScale;
        CullMode outsideShownBy;
    };
    const char* box = "<Model bevel='0'><Box/></Model>";
    const char* body = "<Model bevel='0'><Bone name='Limb'><Box/></Bone></Model>";
    const Case cases[] = {
        {box, {1, 1, 1}, {1, 1, 1}, CullMode::Back},     // a rigid object
        {box, {-1, 1, 1}, {1, 1, 1}, CullMode::Back},    // mirrored
        {body, {1, 1, 1}, {1, 1, 1}, CullMode::Back},    // a body's limb
        {body, {1, -1, 1}, {1, 1, 1}, CullMode::Back},   // a mirrored body's
        {body, {1, 1, 1}, {1, 1, -1}, CullMode::Front},  // a limb mirrored within its body
    };
    for (const Case& each : cases) {
        const Ref<Object> object = MakeObject(each.model);
        object->SetPosition({2, 1, 0});
        object->SetLocalScale(each.objectScale);
        if (const Ref<Object> limb = object->Find("Limb")) limb->SetLocalScale(each.limbScale);
        const auto drawn = [&](CullMode cull) {
            auto shader = std::make_shared<Shader>(*Shader::Find("Lit"));
            shader->cull = cull;
            object->GetComponent<Renderer>()->GetMaterial()->SetShader(shader);
            Display::Draw();
            return std::pair(Display::LastFrame().triangles, Display::Capture());
        };
        for (const bool orthographic : {false, true}) {
            camera->orthographic = orthographic;
            const auto [sent, picture] = drawn(each.outsideShownBy);
            const auto [everyFace, bothSides] = drawn(CullMode::Off);
            const std::string what = fmt::format("{} {} orthographic {}", each.model, each.limbScale.z, orthographic);
            EXPECT_EQ(everyFace, 12) << what;
            // The front and the two sides towards the lens; seen from far, straight along the sides, all four lie edge
            // on and are sent, and only the back is not.
            EXPECT_EQ(sent, orthographic ? 10 : 6) << what;
            EXPECT_TRUE(picture.pixels == bothSides.pixels) << what;
        }
        object->SetActive(false);
    }
}

// A thing that stands across an edge of the picture sends only its faces that come into it, and looks as it does with
// every face drawn on both sides.
TEST_F(Drawing, AThingAcrossTheEdgeOfThePictureSendsOnlyTheFacesThatComeIntoIt) {
    const Vector3 edge = camera->ScreenToWorldPoint({0, Screen::Height() / 2.0f, 10});
    const auto drawn = [&](const std::string& boxes, CullMode cull) {
        const Ref<Object> thing = MakeObject("<Model bevel='0'>" + boxes + "</Model>");
        auto shader = std::make_shared<Shader>(*Shader::Find("Lit"));
        shader->cull = cull;
        thing->GetComponent<Renderer>()->GetMaterial()->SetShader(shader);
        Image seen = Display::Capture();
        const int triangles = Display::LastFrame().triangles;
        DestroyNow(thing);
        return std::pair(triangles, std::move(seen));
    };
    // One box straddles the left edge, one stands in the middle, the rest beyond the edges and behind the lens.
    const std::string inThePicture = fmt::format("<Box pos='{} 0 0'/><Box pos='0 0 0'/>", edge.x);
    const std::string beyond = "<Box pos='-40 0 0'/><Box pos='30 0 0' size='2'/><Box pos='0 0 -12'/><Box pos='0 12 0'/>";
    const auto [sent, picture] = drawn(inThePicture + beyond, CullMode::Back);
    const auto [sentInside, pictureInside] = drawn(inThePicture, CullMode::Back);
    const auto [everyFace, bothSides] = drawn(inThePicture + beyond, CullMode::Off);
    EXPECT_EQ(sent, sentInside);
    EXPECT_GT(sent, 2);
    EXPECT_EQ(everyFace, 12 * 6);
    EXPECT_EQ(ChangedPixels(picture, bothSides, 0), 0);
    EXPECT_EQ(ChangedPixels(picture, pictureInside, 0), 0);
}

// A software rasteriser that has filled all it was handed is handed what has been drawn since, while the rest of the
// frame is recorded: here from the eighth of a row of see-through boxes, in the first frame the painter draws. Before,
// nothing drawn after the solid things was filled until the frame was shown.
TEST_F(Drawing, ASoftwareRasteriserFillsTheFrameAsItIsRecorded) {
    for (int box = 0; box < 12; ++box) {
        MakeObject(fmt::format("<Model shader='LitAlpha' bevel='0'><Box pos='{} 0 0' size='0.5'/></Model>", box - 6));
    }
    const Image picture = Display::Capture();
    if (!gl::IsSoftware()) GTEST_SKIP() << "a graphics card fills the frame as it is drawn";
    EXPECT_EQ(Display::LastFrame().draws, 12);
    EXPECT_GE(Display::LastFrame().lots, 1);
    EXPECT_NE(ColorAt(picture, {-6, 0, 0}), ColorAt(picture, {-6, 2, 0}));
}

// The faces sent in place of all a mesh's own are not what it is drawn from once it changes.
TEST_F(Drawing, AMeshChangedAfterSomeOfItsFacesWereSentIsDrawnAsItIsNow) {
    const Ref<MeshRenderer> renderer =
        MakeObject(
            "<Model shader='Unlit' bevel='0'><Box pos='-2 0 0' color='#f00'/><Box pos='2 0 0' color='#00f'/></Model>")
            ->GetComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = renderer->mesh->vertices;
    mesh->indices = renderer->mesh->indices;
    mesh->Changed();
    renderer->mesh = mesh;
    EXPECT_EQ(Seen({-2, 0, 0}), Color::RED);
    ASSERT_LT(Display::LastFrame().triangles, Count(mesh->indices) / 3);
    // The red box taken out, and every face sent.
    std::vector<uint32_t> blue;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        if (mesh->vertices[mesh->indices[i]].position.x > 0)
            blue.insert(blue.end(), mesh->indices.begin() + i, mesh->indices.begin() + i + 3);
    }
    mesh->indices = blue;
    mesh->Changed();
    renderer->GetMaterial()->SetShader(TwoSided("Unlit"));
    EXPECT_EQ(Seen({2, 0, 0}), Color::BLUE);
    EXPECT_NE(Seen({-2, 0, 0}), Color::RED);
}

TEST_F(Drawing, AShadowsMapIsDrawnFromPlainCopiesAndFromCoarseOnesWhereItsTexelsAreWide) {
    const Ref<Object> model =
        MakeObject("<Model><Box size='2'/><Cylinder radius='.1' length='2' sides='24' pos='0 2 0'/></Model>");
    const Mesh& mesh = *model->GetComponent<MeshRenderer>()->mesh;
    ASSERT_TRUE(mesh.plain);
    ASSERT_TRUE(mesh.coarse);
    model->GetComponent<Renderer>()->GetMaterial()->SetShader(TwoSided("Lit"));
    const auto triangles = [] {
        Display::Draw();
        return Display::LastFrame().triangles;
    };
    EXPECT_EQ(triangles(), Count(mesh.indices) / 3);
    camera->replacementShader = TwoSided("Custom/RenderShadow");
    // 160 texels high: 6.5 cm each 9 m away, and 1.4 cm 2 m away.
    EXPECT_EQ(triangles(), Count(mesh.coarse->indices) / 3);
    camera->Owner().SetPosition({0, 0, -3});
    EXPECT_EQ(triangles(), Count(mesh.plain->indices) / 3);
    camera->orthographic = true;
    // 2.5 cm and 10 cm each.
    for (const auto& [size, copy] : {std::pair(2.0f, mesh.plain), std::pair(8.0f, mesh.coarse)}) {
        camera->orthographicSize = size;
        EXPECT_EQ(triangles(), Count(copy->indices) / 3) << size;
    }
    camera->replacementShader = Shader::Find("Hidden/Outline");
    EXPECT_EQ(triangles(), Count(mesh.indices) / 3);
}

TEST_F(Drawing, ABackdropRoundTheCameraIsDrawnOnlyWhereItLooks) {
    const Ref<Object> skyline = MakeObject("<Model><Box size='20 60 20' pos='250 0 0' ring='24'/></Model>");
    skyline->GetComponent<Renderer>()->GetMaterial()->SetShader(TwoSided("Lit"));
    const int all = Count(skyline->GetComponent<MeshRenderer>()->mesh->indices) / 3;
    camera->Owner().SetPosition({0, 0, 0});
    int drawn = 0;
    for (float yaw : {0, 90, 180, 270}) {
        camera->Owner().SetEulerAngles({0, yaw, 0});
        Display::Draw();
        EXPECT_GT(Display::LastFrame().triangles, 0) << yaw;
        EXPECT_LT(Display::LastFrame().triangles, all / 2) << yaw;
        drawn += Display::LastFrame().triangles;
    }
    EXPECT_GE(drawn, all);  // every box is seen from some side
}

TEST_F(Drawing, NearHidesFarAndALaterCameraDrawsOverBoth) {
    MakeObject(
        "<Model shader='Unlit'><Box size='2' pos='0 2 0' color='#f00'/><Box size='9' pos='0 0 9' "
        "color='#00f'/></Model>");
    EXPECT_EQ(Seen({0, 2, -1}), Color::RED);
    EXPECT_EQ(Seen({0, -2, 0}), Color::BLUE);
    camera->cullingMask = MaskOf(0);
    MakeObject(R"(<Camera depth="1" clearFlags="Depth" cullingMask="5"/>
                  <Object layer="5" position="0 0 90"><Model shader="Unlit"><Box size="60" color="#0f0"/></Model></Object>)");
    EXPECT_EQ(Seen({0, 2, -1}), Color::GREEN);
}

// The ground's middle lies among the bodies that stand on it: drawn by its far end it comes after them, so that they
// hide their part of it before it is shaded. What blends keeps its place among the rest, and nothing crosses it.
TEST_F(Drawing, TheGroundIsDrawnAfterTheBodiesOnItAndWhatBlendsKeepsItsPlace) {
    Resources::Define(R"(<Resources>
      <Shader path="Test/BlendedAmongSolids" base="Alpha" queue="2000"/>
      <Shader path="Test/BlendedInstead" base="Unlit" blend="Alpha"/>
    </Resources>)");
    const auto make = [](const char* name, const char* xml) {
        const Ref<Object> object = MakeObject(xml);
        object->SetName(name);
        return object;
    };
    // The camera stands at z = -10 and looks along z: the ground's middle is 10 m ahead.
    make("ground", "<Model shader='Unlit'><Box size='200 .1 200' pos='0 -1 0'/></Model>");
    make("near", "<Model shader='Unlit'><Box pos='0 0 -5'/></Model>");
    make("beyond", "<Model shader='Unlit'><Box pos='0 0 5'/></Model>");
    make("blended", "<Model shader='Test/BlendedAmongSolids'><Box pos='0 0 10'/></Model>");
    make("far", "<Model shader='Unlit'><Box pos='0 0 30'/></Model>");
    const auto order = [&] {
        const DrawList list = DrawList::Of(*camera);
        std::vector<std::string> names;
        for (const DrawItem& item : list.Items()) names.push_back(item.renderer->Owner().Name());
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"near", "beyond", "ground", "blended", "far"}));
    // Drawn with a shader that blends in their stead, they keep the order of their middles.
    camera->replacementShader = Shader::Find("Test/BlendedInstead");
    EXPECT_EQ(order(), (std::vector<std::string>{"near", "ground", "beyond", "far"}));
}

// A see-through body nearer the lens than what the camera follows is drawn over the light behind it and leaves it
// seen, where its depth used to hide it. Further off it keeps its place, and light in front of it stays in front.
TEST_F(Drawing, ASeeThroughBodyNearTheLensIsDrawnOverTheLightBehindIt) {
    Resources::Define(R"(<Resources>
      <Shader path="Test/SeeThroughBody" base="Alpha" depthWrite="true" queue="2900"/>
    </Resources>)");
    const Ref<Object> light =
        MakeObject("<Model shader='Additive' bevel='0'><Box size='4 4 .1' color='#0f0'/></Model>");
    light->SetPosition({0, 0, 5});
    const float alone = Seen({0, 0, 5}).g;
    ASSERT_GT(alone, 0.3f);
    const Ref<Object> body =
        MakeObject("<Model shader='Test/SeeThroughBody' bevel='0' _Alpha='.5'><Box size='2' color='#f00'/></Model>");
    camera->focusDistance = 5;
    for (const float z : {-7.f, -5.5f}) {
        body->SetPosition({0, 0, z});
        const Color seen = Seen({0, 0, 5});
        EXPECT_GT(seen.g, alone * 0.4f) << z;
        EXPECT_GT(seen.r, 0.3f) << z;
        EXPECT_LT(seen.g, alone * 0.8f) << z << ": covered by the body";
    }
    body->SetPosition({0, 0, 8});
    const Color behind = Seen({0, 0, 5});
    EXPECT_NEAR(behind.g, alone, 0.03f);
    EXPECT_GT(behind.r, 0.2f);
}

// A prop that fades before the lens, long enough that its middle lies beyond what the camera follows, is drawn before
// the effects. Where it reaches past the lens and has faded away there, it hid the light behind it as an unseen wall
// would: the shield round the soldier was drawn cut off down its edge. What of it stands whole still hides the light.
TEST_F(Drawing, APropFadedBeforeTheLensHidesNoLightBehindWhereItHasFaded) {
    const Ref<Object> light =
        MakeObject("<Model shader='Additive' bevel='0'><Box size='4 4 .1' color='#0f0'/></Model>");
    camera->focusDistance = 6;
    struct Case {
        float light, prop;
        bool hidden;
    };
    for (const Case& each : {Case{-6.5f, 2, false}, Case{12, 18, true}}) {
        light->SetPosition({0, 0, each.light});
        const float alone = Seen({0, 0, each.light}).g;
        ASSERT_GT(alone, 0.3f) << each.light;
        const Ref<Object> prop =
            MakeObject("<Model shader='LevelFading' bevel='0'><Box size='6 6 20' color='#f00'/></Model>");
        prop->SetPosition({0, 0, each.prop});
        const float seen = Seen({0, 0, each.light}).g;
        if (each.hidden) {
            EXPECT_LT(seen, alone * 0.2f) << each.light << ": behind the prop where it stands whole";
        } else {
            EXPECT_GT(seen, alone * 0.8f) << each.light << ": its faded face hid the light";
        }
        DestroyNow(prop);
    }
}

// Paint laid flat on the floor, as a ring's floor is, lies under whatever stands on it, and a see-through body standing
// there, drawn in its own queue before the effects, laid its depth over the paint: a dead body fading on a ring left
// the bare floor in its shape. The paint is drawn first wherever the lens looks down on it, level or on a slope, in
// either blend, and the body then blends over it.
TEST_F(Drawing, PaintFlatOnTheFloorIsDrawnBeforeTheSeeThroughBodiesStandingOnIt) {
    Resources::Define(R"(<Resources>
      <Shader path="Test/SeeThroughBody" base="Alpha" depthWrite="true" queue="2900"/>
    </Resources>)");
    camera->Owner().SetPosition({0, 6, -6});
    camera->Owner().SetEulerAngles({45, 0, 0});
    MakeObject("<Model shader='Unlit' bevel='0'><Box size='30 .1 30' pos='0 -.05 0' color='#00f'/></Model>");
    for (const auto& [shader, rotation] :
         {std::pair{"Additive", Vector3{}}, std::pair{"Alpha", Vector3{}}, std::pair{"Additive", Vector3{-15, 0, 0}},
          std::pair{"Alpha", Vector3{0, 0, -12}}}) {
        const std::string name = fmt::format("{} at {} {} {}", shader, rotation.x, rotation.y, rotation.z);
        const Ref<Object> paint = MakeObject(fmt::format(
            "<Model shader='{}' bevel='0'><Disc radius='3' pos='0 .07 0' color='#0f0'/></Model>", shader));
        paint->SetEulerAngles(rotation);
        // Where the lens looks past the body's top to the paint under it.
        const Vector3 through{0, 1, 0};
        const float alone = Seen(through).g;
        ASSERT_GT(alone, 0.3f) << name;
        const Ref<Object> body =
            MakeObject("<Model shader='Test/SeeThroughBody' bevel='0' _Alpha='.3'><Box size='1' color='#f00'/></Model>");
        body->SetPosition({0, 0.5f, 0});
        const Color seen = Seen(through);
        EXPECT_GT(seen.r, 0.2f) << name;
        // Through both of its faces at 0.3.
        EXPECT_NEAR(seen.g, alone * 0.49f, 0.05f) << name << ": the body's depth hid the paint";
        DestroyNow(body);
        DestroyNow(paint);
    }
}

// A body faded away to nothing, as a dead one is near the lens or over a live one in the gun's sight, still laid its
// depth, and the light behind it, drawn after it, was cut out in its shape. It is not drawn at all now; one that keeps
// some strength, or its inked outline, still is.
TEST_F(Drawing, ABodyFadedToNothingIsNotDrawnAndHidesNothing) {
    const Ref<Object> light =
        MakeObject("<Model shader='Additive' bevel='0'><Box size='4 4 .1' color='#0f0'/></Model>");
    light->SetPosition({0, 0, 5});
    const float alone = Seen({0, 0, 5}).g;
    const int lightDraws = Display::LastFrame().draws;
    ASSERT_GT(alone, 0.3f);
    struct Case {
        const char* shader;
        const char* fade;
        bool drawn;
    };
    for (const Case& each :
         {Case{"LitAlpha", "_AlphaAfterDead='0'", false}, Case{"LitAlpha", "_Alpha='0'", false},
          Case{"Zyrecraft/Enemy/Alpha_Bumped_Specular", "_AlphaAfterDead='0'", false},
          Case{"LitAlpha", "_AlphaAfterDead='.3'", true}, Case{"LitAlpha", "_Alpha='0' _GhostEdge='.5'", true},
          Case{"Zyrecraft/Enemy/Alpha_Bumped_Specular", "_AlphaAfterDead='0' _TraceEdge='.5'", true}}) {
        const std::string name = fmt::format("{} {}", each.shader, each.fade);
        const Ref<Object> body = MakeObject(
            fmt::format("<Model shader='{}' bevel='0' {}><Box size='2' color='#f00'/></Model>", each.shader, each.fade));
        body->SetPosition({0, 0, 0});
        const float seen = Seen({0, 0, 5}).g;
        if (each.drawn) {
            EXPECT_GT(Display::LastFrame().draws, lightDraws) << name;
        } else {
            EXPECT_EQ(Display::LastFrame().draws, lightDraws) << name;
            EXPECT_NEAR(seen, alone, 0.02f) << name << ": its depth hid the light";
        }
        DestroyNow(body);
    }
}

// A see-through body whose shaders show only their nearest faces lays the depth of all its parts first, and then
// blends as one layer: what stands behind it reads as through one, however many of its parts lie one behind another.
// Another body keeps its own layer, a solid one and one whose shader says nothing of it take no such pass, and one
// that asks for it only when large takes it only when it is.
TEST_F(Drawing, ASeeThroughBodyThatShowsOnlyItsNearestFacesBlendsOneLayerOverWhatIsBehindIt) {
    Resources::Define(R"(<Resources>
      <Shader path="Test/Nearest" base="LitAlpha" nearestOnly="true"/>
      <Shader path="Test/NearestWhenLarge" base="LitAlpha" nearestOnly="large"/>
      <Shader path="Test/NearestSolid" base="LitAlpha" blend="Opaque" queue="2000" type="Opaque" nearestOnly="true"/>
    </Resources>)");
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='12 12 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 8});
    const auto part = [](const char* shader, float size, float z) {
        const Ref<Object> made = MakeObject(fmt::format(
            "<Model shader='{}' bevel='0' _Alpha='.5'><Box size='{}' color='#f00'/></Model>", shader, size));
        made->SetPosition({0, 0, z});
        return made;
    };
    // The green of the wall seen through it, and the frame's draws.
    const auto look = [&] {
        const float green = Seen({0, 0, 8}).g;
        return std::pair(green, Display::LastFrame().draws);
    };
    struct Case {
        const char* shader;
        float size;
        bool oneBody;
        bool oneLayer;
        int draws;  // the wall's and the parts', each once more where its depth is laid first
    };
    for (const Case& each :
         {Case{"Test/Nearest", 1, true, true, 5}, Case{"LitAlpha", 1, true, false, 3},
          Case{"Test/Nearest", 1, false, false, 5}, Case{"Test/NearestWhenLarge", 1, true, false, 3},
          Case{"Test/NearestWhenLarge", 3.5f, true, true, 5}, Case{"Test/NearestSolid", 1, true, false, 3}}) {
        const std::string name = fmt::format("{} {} m{}", each.shader, each.size, each.oneBody ? "" : ", two bodies");
        const Ref<Object> front = part(each.shader, each.size, -2);
        const float oneLayer = look().first;
        const Ref<Object> back = part(each.shader, each.size, 2);
        if (each.oneBody) back->SetParent(front);
        const auto [seen, draws] = look();
        EXPECT_EQ(draws, each.draws) << name;
        if (each.shader == std::string_view("Test/NearestSolid")) {
            EXPECT_LT(seen, 0.05f) << name;
        } else if (each.oneLayer) {
            EXPECT_GT(seen, 0.2f) << name;
            EXPECT_NEAR(seen, oneLayer, 0.02f) << name;
        } else {
            EXPECT_LT(seen, oneLayer * 0.75f) << name << ": two layers";
            EXPECT_GT(seen, oneLayer * 0.3f) << name;
        }
        DestroyNow(front);
        if (!each.oneBody) DestroyNow(back);
    }
}

// A body faded by the lens's nearness down to its floor, as a big enemy's limbs before him are, still lays the depth
// of its parts when its shader says so, and stays one layer over what is behind it. Without it, the faded parts lay
// none and each blends over the next, as the soldier's own trace of himself does, so that his farther parts show.
TEST_F(Drawing, ABodyFadedByTheLensToItsFloorStaysOneLayerWhereItsShaderLaysTheFadedDepth) {
    Resources::Define(R"(<Resources>
      <Shader path="Test/NearestFadedLaysDepth" base="LitAlpha" nearestOnly="true" _NearFloor="0.3"
              _NearFadedLaysDepth="1"/>
      <Shader path="Test/NearestFadedLaysNone" base="LitAlpha" nearestOnly="true" _NearFloor="0.3"/>
    </Resources>)");
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='12 12 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 8});
    const auto part = [](const char* shader, float z) {
        // Both parts lie well within the near fade, so that each keeps only the floor of its strength.
        const Ref<Object> made = MakeObject(fmt::format(
            "<Model shader='{}' bevel='0' _Alpha='.5' _NearFade='40'><Box size='1' color='#f00'/></Model>", shader));
        made->SetPosition({0, 0, z});
        return made;
    };
    const float bare = Seen({0, 0, 8}).g;
    ASSERT_GT(bare, 0.9f);
    for (const auto& [shader, oneLayer] :
         {std::pair{"Test/NearestFadedLaysDepth", true}, std::pair{"Test/NearestFadedLaysNone", false}}) {
        const Ref<Object> front = part(shader, -2);
        const float one = Seen({0, 0, 8}).g;
        // One layer at 0.15: the floor of a half-strength body.
        EXPECT_NEAR(one, bare * 0.85f, 0.03f) << shader;
        const Ref<Object> back = part(shader, 2);
        back->SetParent(front);
        const float seen = Seen({0, 0, 8}).g;
        EXPECT_EQ(Display::LastFrame().draws, 5) << shader;
        if (oneLayer) {
            EXPECT_NEAR(seen, one, 0.015f) << shader << ": its faded parts stacked";
        } else {
            EXPECT_NEAR(seen, one * 0.85f, 0.03f) << shader << ": two faded layers";
        }
        DestroyNow(front);
    }
}

// A body drawn at its full strength, faded only where the lens comes near it, with faces that lay no depth so faded (an
// ally's), lays none first: the pass would lay only its whole faces, which hide what is behind them anyway, and drew
// the body twice. It looks as it did with the pass, which a body drawn a hair under full strength still takes.
TEST_F(Drawing, ABodyAtFullStrengthFadedOnlyByTheLensTakesNoDepthPassAndLooksAsWithIt) {
    Resources::Define(R"(<Resources><Shader path="Test/NearestAlly" base="LitAlpha" nearestOnly="true"/></Resources>)");
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='12 12 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 8});
    // Its red front half-way into the near fade and its blue back whole, then both faded, the back less.
    for (const float nearFade : {11.0f, 14.0f}) {
        std::optional<Color> withThePass;
        for (const float alpha : {0.9999f, 1.0f}) {
            const auto part = [&](const char* color, float z) {
                const Ref<Object> made = MakeObject(fmt::format(
                    "<Model shader='Test/NearestAlly' bevel='0' _Alpha='{}' _NearFade='{}'><Box size='1' color='{}'/>"
                    "</Model>",
                    alpha, nearFade, color));
                made->SetPosition({0, 0, z});
                return made;
            };
            const Ref<Object> front = part("#f00", -2);
            part("#00f", 2)->SetParent(front);
            const Color seen = Seen({0, 0, 8});
            const std::string name = fmt::format("near fade {} m, strength {}", nearFade, alpha);
            EXPECT_EQ(Display::LastFrame().draws, alpha < 1 ? 5 : 3) << name;
            EXPECT_GT(seen.r, 0.1f) << name << ": its front";
            EXPECT_GT(seen.b, 0.1f) << name << ": its back";
            if (withThePass) {
                EXPECT_NEAR(seen.r, withThePass->r, 0.01f) << name;
                EXPECT_NEAR(seen.g, withThePass->g, 0.01f) << name;
                EXPECT_NEAR(seen.b, withThePass->b, 0.01f) << name;
            }
            withThePass = seen;
            DestroyNow(front);
        }
    }
}

// Such a body is still drawn where its nearest part comes, after what stands farther off, as it is with the pass. A
// see-through sheet slanting away behind it, whose middle lies between its two faded parts, reads through both: drawn
// part by part, its farther part came before the sheet and hid it.
TEST_F(Drawing, ABodyAtFullStrengthTakingNoDepthPassIsStillDrawnWhereItsNearestPartComes) {
    Resources::Define(R"(<Resources><Shader path="Test/NearestAlly" base="LitAlpha" nearestOnly="true"/></Resources>)");
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='30 30 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 8});
    // The line from the lens to this point of the wall meets the body's two parts and, 0.7 m behind the farther, the
    // sheet, which turns about its middle towards the lens.
    const Vector3 looked{2, 0, 8};
    const auto along = [&](float z) { return Vector3{looked.x * (z + 10) / 18, 0, z}; };
    const Vector3 middle{-1, 0, 0};
    const auto look = [&](bool sheetThere, float alpha) {
        Ref<Object> sheet;
        if (sheetThere) {
            sheet = MakeObject(
                "<Model shader='LitAlpha' bevel='0' _Alpha='.5'><Box size='10 6 .05' color='#fff'/></Model>");
            sheet->SetPosition(middle);
            sheet->SetRotation(Quaternion::LookRotation(Cross(along(3.2f) - middle, Vector3{0, 1, 0})));
        }
        const auto part = [&](const char* color, float z) {
            const Ref<Object> made = MakeObject(fmt::format(
                "<Model shader='Test/NearestAlly' bevel='0' _Alpha='{}' _NearFade='14'><Box size='1' color='{}'/>"
                "</Model>",
                alpha, color));
            made->SetPosition(along(z));
            return made;
        };
        const Ref<Object> front = part("#f00", -2);
        part("#00f", 2)->SetParent(front);
        const Color seen = Seen(looked);
        DestroyNow(front);
        if (sheet) DestroyNow(sheet);
        return seen;
    };
    const Color alone = look(false, 1);
    const Color withThePass = look(true, 0.9999f);
    const Color seen = look(true, 1);
    EXPECT_GT(std::abs(withThePass.g - alone.g), 0.02f) << "the sheet reads through the body that takes the pass";
    EXPECT_NEAR(seen.r, withThePass.r, 0.01f);
    EXPECT_NEAR(seen.g, withThePass.g, 0.01f) << "the sheet behind the body is hidden";
    EXPECT_NEAR(seen.b, withThePass.b, 0.01f);
}

// A body that fades before the one the lens follows, as an enemy at his heels does, is inked along its outer edge only
// where it is drawn faded. Standing wholly beyond that fade it is drawn in one pass, with no depth laid first and no
// rim, and looks as it does with them at a hair under its full strength; straddling the fade, or wholly within it, it
// keeps them, and its rim shows.
TEST_F(Drawing, ABodyWhollyBeyondItsFadeIsDrawnInOnePassAndLooksAsWithItsRim) {
    Screen::SetSize(480, 320);
    Resources::Define(R"(<Resources>
      <Shader path="Test/FadingBody" base="LitAlpha" nearestOnly="true" outline="Hidden/GhostRimHalo"
              _NearFloor="1" _NearFadedLaysDepth="1" _GhostInk="#a01010ff" _GhostRim="0" _RimWidth="0.01"
              _RimFromLens="0" _RimWhereFaded="1"/>
    </Resources>)");
    camera->focusDistance = 10;
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='12 12 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 8});
    // Gone 3 m before him and whole from 0.75 m before him, that is from 9.25 m out of the lens, down to its floor.
    const auto look = [&](float z, float floor, float nearFade, float rim) {
        const Ref<Object> body = MakeObject(
            fmt::format("<Model shader='Test/FadingBody' bevel='0' _NearFloor='{}' _NearFade='{}' _FadeBeforeFocus='3' "
                        "_GhostRim='{}'><Box size='1' color='#c84'/></Model>",
                        floor, nearFade, rim));
        body->SetPosition({0, 0, z});
        Image seen = Display::Capture();
        const int draws = Display::LastFrame().draws;
        DestroyNow(body);
        return std::pair(draws, std::move(seen));
    };
    const auto [wholeDraws, whole] = look(1, 0.45f, 1.2f, 0.6f);
    EXPECT_EQ(wholeDraws, 2) << "the wall and the body's colour";
    // Its fade reaching out past it, to a floor a hair under its full strength.
    const auto [hairDraws, hair] = look(1, 0.9999f, 20, 0.6f);
    EXPECT_EQ(hairDraws, 4) << "the wall, the body's depth, its colour, and its halo and line in one";
    EXPECT_EQ(ChangedPixels(whole, hair, 2), 0);
    for (const float z : {-1.0f, -2.5f}) {
        const auto [draws, rimmed] = look(z, 0.45f, 1.2f, 0.6f);
        EXPECT_EQ(draws, 4) << z;
        EXPECT_GT(ChangedPixels(rimmed, look(z, 0.45f, 1.2f, 0).second, 12), 40) << z << ": its rim";
    }
}

// A faded body's rim is its faces pushed out across the picture: a limb out of the picture by more than that push sends
// none of them, while one just out of it, whose rim could reach in, still sends its own.
TEST_F(Drawing, AFadedBodysLimbOutOfThePictureSendsNoRimUnlessItCouldReachIn) {
    Screen::SetSize(480, 320);
    DefineRimmedFadingBody(R"(_NearFade="40")");
    const float edge = camera->ScreenToWorldPoint({static_cast<float>(Screen::Width()), Screen::Height() / 2.0f, 10}).x;
    const auto triangles = [&](std::optional<float> limbX) {
        const Ref<Object> body = MakeObject(fmt::format(
            "<Model shader='Test/FadingBody' bevel='0'><Bone name='Shown'><Box/></Bone>{}</Model>",
            limbX ? fmt::format("<Bone name='Limb' pos='{} 0 0'><Box/></Bone>", *limbX) : ""));
        Display::Draw();
        DestroyNow(body);
        return Display::LastFrame().triangles;
    };
    const int alone = triangles(std::nullopt);
    EXPECT_EQ(triangles(30), alone) << "far out of the picture";
    EXPECT_GT(triangles(edge + 0.51f), alone) << "a centimetre out of it";
}

// Of a body whose parts fade before the one the lens follows, a part standing wholly beyond that fade lays no depth
// first, while one that is faded still does, and the body looks as it does with the whole part at a hair under its
// full strength, which takes the pass: a faded part before a whole one keeps it hidden, one layer over the wall, and a
// whole part before a faded one hides it. So too of a part's faces.
TEST_F(Drawing, WhatOfAFadingBodyStandsWholeLaysNoDepthFirstAndTheBodyLooksAsWithIt) {
    Screen::SetSize(480, 320);
    DefineRimmedFadingBody(R"(_FadeBeforeFocus="3")");
    camera->focusDistance = 10;
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='12 12 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 8});
    const Vector3 middle{0.3f, 0.2f, 0};
    const auto part = [&](float z, float nearFade, float alpha, const char* color) {
        const Ref<Object> made = MakeObject(fmt::format(
            "<Model shader='Test/FadingBody' bevel='0' _NearFade='{}' _Alpha='{}'><Box size='1.5' color='{}'/></Model>",
            nearFade, alpha, color));
        made->SetPosition(middle + Vector3{0, 0, z});
        return made;
    };
    // Whole from 9.25 m out of the lens with a near fade of 1.2 m; faded at any depth short of 20 m with one of 20 m.
    const auto look = [&](std::optional<float> fadedZ, std::optional<float> wholeZ, float wholeAlpha) {
        std::vector<Ref<Object>> parts;
        if (fadedZ) parts.push_back(part(*fadedZ, 20, 1, "#c84"));
        if (wholeZ) parts.push_back(part(*wholeZ, 1.2f, wholeAlpha, "#48c"));
        if (parts.size() == 2) parts[1]->SetParent(parts[0]);
        Image seen = Display::Capture();
        const int draws = Display::LastFrame().draws;
        DestroyNow(parts[0]);
        return std::pair(draws, std::move(seen));
    };
    for (const auto& [fadedZ, wholeZ] : {std::pair{-0.5f, 1.5f}, std::pair{3.0f, 0.5f}}) {
        const std::string name = fmt::format("faded at {} m, whole at {} m", fadedZ, wholeZ);
        const auto [draws, seen] = look(fadedZ, wholeZ, 1);
        EXPECT_EQ(draws, 5) << name << ": the wall, the faded part's depth, colour, halo and line, the whole one's colour";
        const auto [hairDraws, hair] = look(fadedZ, wholeZ, 0.9999f);
        EXPECT_EQ(hairDraws, 7) << name << ": the whole part's depth, halo and line as well";
        EXPECT_EQ(ChangedPixels(seen, hair, 2), 0) << name;
        // Where the two overlap, the nearer one alone shows, over the wall.
        const bool fadedNearer = fadedZ < wholeZ;
        const Image nearer = fadedNearer ? look(fadedZ, std::nullopt, 1).second : look(std::nullopt, wholeZ, 1).second;
        const Color shown = ColorAt(seen, middle + Vector3{0, 0, std::min(fadedZ, wholeZ) - 0.75f});
        const Color alone = ColorAt(nearer, middle + Vector3{0, 0, std::min(fadedZ, wholeZ) - 0.75f});
        EXPECT_NEAR(shown.r, alone.r, 0.01f) << name;
        EXPECT_NEAR(shown.g, alone.g, 0.01f) << name;
        EXPECT_NEAR(shown.b, alone.b, 0.01f) << name;
        if (fadedNearer) {
            EXPECT_GT(alone.g, 0.2f) << name << ": the wall reads through the faded part";
        }
    }
    // One part, a faded box before a whole one, which comes first among its faces: only the faded box's faces lay their
    // depth first, and the whole box behind it stays hidden where the faded one covers it.
    const auto straddling = [&](float alpha, bool both) {
        const Ref<Object> body = MakeObject(fmt::format(
            "<Model shader='Test/FadingBody' bevel='0' _NearFade='1.2' _Alpha='{}'>{}<Box size='1.5' pos='0 0 -1.5' "
            "color='#c84'/></Model>",
            alpha, both ? "<Box size='1.5' pos='0 0 2' color='#48c'/>" : ""));
        body->SetPosition(middle);
        Image seen = Display::Capture();
        const int triangles = Display::LastFrame().triangles;
        DestroyNow(body);
        return std::pair(triangles, std::move(seen));
    };
    const auto [triangles, seen] = straddling(1, true);
    const auto [hairTriangles, hair] = straddling(0.9999f, true);
    EXPECT_LT(triangles, hairTriangles) << "the whole box's faces laid their depth first";
    EXPECT_EQ(ChangedPixels(seen, hair, 2), 0);
    const Vector3 front = middle + Vector3{0, 0, -2.25f};
    const Color shown = ColorAt(seen, front);
    const Color alone = ColorAt(straddling(1, false).second, front);
    EXPECT_NEAR(shown.r, alone.r, 0.01f);
    EXPECT_NEAR(shown.g, alone.g, 0.01f) << "the whole box shows through the faded one";
    EXPECT_NEAR(shown.b, alone.b, 0.01f);
    EXPECT_GT(alone.g, 0.2f) << "the wall reads through the faded box";
}

// A surface that fades near the lens keeps, at each depth, the smooth step of its near fade from a third of it out (in
// metres, or as a narrow view shows it), and of its fade before the one the lens follows where that is lower.
TEST_F(Drawing, WhatFadesNearTheLensKeepsAsMuchOfItselfAsItsFadesLeaveAtThatDepth) {
    const Ref<Object> wall = MakeObject("<Model shader='Unlit' bevel='0'><Box size='40 40 .1' color='#0f0'/></Model>");
    wall->SetPosition({0, 0, 14});
    const float bare = Seen({0, 0, 14}).g;
    ASSERT_GT(bare, 0.9f);
    const auto step = [](float from, float whole, float depth) {
        const float t = std::clamp((depth - from) / (whole - from), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    struct Case {
        float nearFade, asShown, beforeFocus, focus, field, depth;
    };
    for (const Case c :
         {Case{6, 0, 0, 0, 60, 3}, Case{6, 0, 0, 0, 60, 5}, Case{6, 0, 0, 0, 20, 5}, Case{6, 1, 0, 0, 20, 12},
          Case{2, 0, 3, 8, 60, 6}, Case{6, 0, 3, 8, 60, 5.5f}, Case{0, 0, 3, 8, 60, 5.5f}, Case{6, 0, 3, 8, 60, 9}}) {
        camera->fieldOfView = c.field;
        camera->focusDistance = c.focus;
        // Its face, black, lies at that depth before the lens: what is left of it hides as much of the wall.
        const Ref<Object> sheet = MakeObject(
            fmt::format("<Model shader='LitAlpha' bevel='0' _NearFade='{}' _FadeAsShown='{}' _FadeBeforeFocus='{}'>"
                        "<Box size='1 1 .1' color='#000'/></Model>",
                        c.nearFade, c.asShown, c.beforeFocus));
        sheet->SetPosition({0, 0, c.depth - 10 + 0.05f});
        const float nearFade =
            c.nearFade * (c.asShown > 0 ? std::tan(30 * DEG_TO_RAD) / std::tan(c.field / 2 * DEG_TO_RAD) : 1);
        float kept = nearFade > 0 ? step(0.35f * nearFade, nearFade, c.depth) : 1;
        if (nearFade > 0 && c.beforeFocus > 0)
            kept = std::min(kept, step(c.focus - c.beforeFocus, c.focus - c.beforeFocus / 4, c.depth));
        EXPECT_NEAR(Seen({0, 0, c.depth - 10}).g, bare * (1 - kept), 0.015f)
            << fmt::format("near fade {} (as shown {}) in a view {} degrees high, {} before a focus of {}, {} m off",
                           c.nearFade, c.asShown, c.field, c.beforeFocus, c.focus, c.depth);
        DestroyNow(sheet);
    }
}

TEST_F(Drawing, ALayerThatLeavesTheDepthAloneIsDrawnOverAllAndTheNextCameraStillFindsTheDepthCleared) {
    MakeObject("<Model shader='Unlit'><Box size='9' color='#f00'/></Model>");
    camera->cullingMask = MaskOf(0);
    // Far behind the box, as a page of widgets may lie, the left half green and the right half blue.
    MakeObject(R"(<Camera depth="1" clearFlags="Depth" cullingMask="5"/>
                  <Object layer="5" position="-30 0 90"><Model shader="Alpha"><Box size="60" color="#0f0"/></Model></Object>)");
    const Ref<Object> last = MakeObject(R"(<Camera depth="2" clearFlags="Nothing" cullingMask="6"/>
                  <Object layer="6" position="30 0 90"><Model shader="Unlit"><Box size="60" color="#00f"/></Model></Object>)");
    EXPECT_EQ(Seen({-2, 0, -4.5f}), Color::GREEN);
    EXPECT_EQ(Seen({2, 0, -4.5f}), Color::BLUE);
    // One whose things write depth has it cleared first, as before.
    last->GetComponent<Camera>()->clearFlags = ClearFlags::Depth;
    EXPECT_EQ(Seen({2, 0, -4.5f}), Color::BLUE);
}

TEST_F(Drawing, ACameraThatALaterOneCoversDrawsNothing) {
    MakeObject("<Model shader='Unlit'><Box size='2' color='#f00'/></Model>");
    const Ref<Object> cover = MakeObject("<Camera depth='1' clearFlags='SolidColor' cullingMask='5'/>");
    Display::Draw();
    EXPECT_EQ(Display::LastFrame().draws, 0);
    cover->GetComponent<Camera>()->clearFlags = ClearFlags::Depth;
    EXPECT_EQ(Seen({}), Color::RED);
}

TEST_F(Drawing, EachFogModeHalvesWhereItShould) {
    MakeObject("<Model shader='Level' glow='0'><Quad axis='z' rot='0 180 0' size='9' color='#000'/></Model>");
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogColor = Color::WHITE;
    settings.fogEndDistance = 20;
    for (auto [mode, density] :
         {std::pair{FogMode::Linear, 1.0f}, {FogMode::Exponential, 0.0693f}, {FogMode::ExponentialSquared, 0.0833f}}) {
        settings.fogMode = mode;
        settings.fogDensity = density;
        EXPECT_NEAR(Brightness(Seen({})), 0.5f, 0.02f) << EnumName(mode);
    }
}

// A surface's alpha says how much of its pattern shows, so that a patch laid on the ground can fade its pattern out
// at its rim, as its colour fades into the ground's: with an alpha of 0 the surface is its plain colour, as bright as
// the pattern is on the whole, and with an alpha of 1 the pattern is whole.
TEST_F(Drawing, ASurfaceShowsAsMuchOfItsPatternAsItsAlphaSays) {
    MakeObject(R"(<Object rotation="20 0 0"><Light type="Directional"/></Object>
                  <Model shader="Level" pattern="rock" tile=".6" gloss="0">
                    <Quad axis="z" rot="0 180 0" size="3.6" pos="-2 0 0" color="#a08070"/>
                    <Quad axis="z" rot="0 180 0" size="3.6" pos="2 0 0" color="#a0807000"/>
                  </Model>)");
    const Image picture = Display::Capture();
    const auto [wholeMean, wholeSpread] = MeanAndSpread(picture, -2);
    const auto [plainMean, plainSpread] = MeanAndSpread(picture, 2);
    EXPECT_GT(wholeMean, 0.2f);
    EXPECT_GT(wholeSpread, 0.03f) << "the pattern does not show";
    EXPECT_LT(plainSpread, wholeSpread * 0.1f) << "the pattern shows where the alpha is 0";
    EXPECT_NEAR(plainMean, wholeMean, 0.04f) << "the plain surface is darker or brighter than the patterned one";
}

// At the lowest shader detail a surface shows its pattern in one tone, as the pattern looks from afar: flat, and as
// bright on the whole as the pattern is, its glowing lines' glow among it. A plain face beside them stays as it was.
TEST_F(Drawing, AtTheLowestDetailAPatternShowsInOneToneAsBrightAsItIsOnTheWhole) {
    MakeObject(R"(<Object rotation="20 0 0"><Light type="Directional"/></Object>
                  <Model shader="Level" pattern="rock" tile=".6" gloss="0">
                    <Quad axis="z" rot="0 180 0" size="3.6" pos="-2 0 0" color="#a08070"/>
                  </Model>
                  <Model shader="Level" pattern="lava" tile=".6" gloss="0">
                    <Quad axis="z" rot="0 180 0" size="3.6" pos="2 0 0" color="#504038"/>
                    <Quad axis="z" rot="0 180 0" size="1" pos="0 2.6 0" color="#504038" pattern="none"/>
                  </Model>)");
    const Image full = Display::Capture();
    QualitySettings::Current().maximumShaderLod = 200;
    const Image low = Display::Capture();
    for (float middle : {-2.0f, 2.0f}) {
        const auto [fullMean, fullSpread] = MeanAndSpread(full, middle);
        const auto [lowMean, lowSpread] = MeanAndSpread(low, middle);
        EXPECT_GT(fullSpread, 0.03f) << middle << ": the pattern does not show at full detail";
        EXPECT_LT(lowSpread, fullSpread * 0.1f) << middle << ": the pattern's texels show at the lowest detail";
        EXPECT_NEAR(lowMean, fullMean, 0.04f) << middle << ": the one tone is darker or brighter than the pattern";
    }
    EXPECT_EQ(ColorAt(low, {0, 2.6f, 0}), ColorAt(full, {0, 2.6f, 0})) << "a plain face among patterned ones changes";
}

TEST_F(Drawing, OnlyWhatGlowsGetsAHalo) {
    MakeObject("<Model color='#fff'><Box size='2' pos='-4 0 1' glow='1'/><Box size='2' pos='4 0 1'/></Model>");
    EXPECT_EQ(Seen({-4, 1.2f, 0}), Color::BLACK);
    camera->Owner().AddComponent<GlowEffect>();
    EXPECT_GT(Brightness(Seen({-4, 1.2f, 0})), 0.1f);
    EXPECT_EQ(Seen({4, 1.2f, 0}), Color::BLACK);
}

// Without samples the picture is drawn on directly, so the effects must read a copy of it, taken when they begin.
TEST_F(Drawing, ImageEffectsReadThePictureOnceWithOrWithoutSamples) {
    MakeObject("<Model shader='Unlit'><Box size='2' color='#f00'/></Model>");
    camera->Owner().AddComponent<ColorCorrectionCurves>()->settings.green = {1, 0.5f, 0};
    for (bool smooth : {false, true}) {
        Display::ForceAntiAliasing(smooth);
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(Seen({}), (Color{1, 1, 0, 1})) << smooth;
            EXPECT_EQ(Seen({0, 3, 0}), Color::GREEN) << smooth;
        }
    }
    Display::ForceAntiAliasing(std::nullopt);
}

// Drawn a few pixels small, the smallest copies blur the vignette's dark rim into its clear middle; without them each
// pixel samples the picture itself, so the rim keeps its contrast.
TEST_F(Drawing, ATextureWithoutSmallerCopiesIsSampledAsItIsHoweverSmallItIsDrawn) {
    Resources::Define(R"(<Resources>
        <Texture path="Tests/Copies" file="textures/vignette.svg"/>
        <Texture path="Tests/NoCopies" file="textures/vignette.svg" mipmaps="false"/>
    </Resources>)");
    const auto dot = [](const std::string& texture, float x) {
        MakeObject("<Model shader='Alpha' _MainTex='" + texture + "'><Quad axis='z' rot='0 180 0' size='.3' pos='" +
                   std::to_string(x) + " 0 0' color='#fff'/></Model>");
    };
    dot("Tests/Copies", -2);
    dot("Tests/NoCopies", 2);
    const Image picture = Display::Capture();
    int brightest[2] = {};  // left, right
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int& side = brightest[x < picture.width / 2 ? 0 : 1];
            side = std::max<int>(side, picture.At(x, y)[0]);
        }
    }
    EXPECT_GT(brightest[1], brightest[0] + 40) << brightest[0];
    EXPECT_GT(brightest[0], 20);
}

TEST_F(Drawing, SceneryCastsTheSunsShadowAboveTheLowestQuality) {
    MakeObject(R"(<Light type="Directional" shadows="true"/>
                  <Object rotation="0 45 0"><Light type="Directional" shadows="true" intensity="1.1"/></Object>
                  <Model shader="Level" color="#666"><Box size="30 30 1" pos="0 0 .5"/><Box size="2" pos="-4 0 -4"/></Model>)");
    EXPECT_LT(Brightness(Seen({0, 0, 0})), Brightness(Seen({5, 0, 0})) - 0.2f);
    QualitySettings::Current().level = 0;
    EXPECT_NEAR(Brightness(Seen({0, 0, 0})), Brightness(Seen({5, 0, 0})), 0.03f);
}

// A prop of the scenery that is drawn see-through only when the lens comes near still writes its depth, and so its
// shadow falls as a solid one's does. One that writes no depth casts none.
TEST_F(Drawing, SceneryThatFadesNearTheLensStillCastsTheSunsShadow) {
    struct Case {
        const char* material;
        bool shadow;
    };
    for (const Case& c : {Case{"Level", true}, Case{"LevelFading", true}, Case{"Glass", false}}) {
        SCOPED_TRACE(c.material);
        const Ref<Object> scene = MakeObject(fmt::format(
            R"(<Light type="Directional" shadows="true"/>
               <Object rotation="0 45 0"><Light type="Directional" shadows="true" intensity="1.1"/></Object>
               <Model shader="Level" color="#666"><Box size="30 30 1" pos="0 0 .5"/><Box size="2" pos="-4 0 -4" material="{}"/></Model>)",
            c.material));
        const float shaded = Brightness(Seen({0, 0, 0})), lit = Brightness(Seen({5, 0, 0}));
        if (c.shadow) {
            EXPECT_LT(shaded, lit - 0.2f);
        } else {
            EXPECT_NEAR(shaded, lit, 0.03f);
        }
        DestroyNow(scene);
    }
}

TEST_F(Drawing, AHighlightShowsThroughEverythingButOccluders) {
    const Ref<Object> wall =
        MakeObject("<Model shader='Unlit'><Box size='4 4 .1' pos='0 0 -8.5' color='#000'/></Model>");
    MakeObject("<Model><Sphere radius='.5' pos='0 0 -7' smooth='true' sides='32'/></Model>")
        ->AddComponent<Highlightable>()
        ->Highlight(Color::RED);
    EXPECT_EQ(Seen({0.527f, 0, -7}), Color::RED);
    wall->AddComponent<Highlightable>()->Occlude();
    EXPECT_EQ(Seen({0.527f, 0, -7}), Color::BLACK);
}

TEST_F(Drawing, ATextureIsUprightAndCanBeRewrittenInPart) {
    Image dot(1, 1);
    dot.pixels = {255, 0, 0, 255};
    const auto texture = std::make_shared<Texture>(*Image::Decode(Image(2, 2).EncodePng()));
    const Ref<Object> quad = MakeObject("<MeshRenderer mesh='Meshes/Quad' material='Unlit'/>");
    quad->SetLocalScale({8, 8, 1});
    quad->GetComponent<Renderer>()->GetMaterial()->SetMainTexture(texture);
    EXPECT_EQ(Seen({3, 3, 0}), Color::BLACK);
    texture->SetPixels(dot, 1, 0);
    EXPECT_EQ(Seen({3, 3, 0}), Color::RED);
    EXPECT_EQ(Seen({3, -3, 0}), Color::BLACK);
    EXPECT_EQ(Seen({-3, 3, 0}), Color::BLACK);
}

TEST_F(Drawing, EmittersRestartWithTheirSwitchShareADrawAndLeaveTheGamesLuckAlone) {
    Random::Seed(1);
    const float expected = Random::Value();
    Random::Seed(1);
    const Ref<Object> effect =
        MakeObject("<ParticleEmitter burst='5' life='.5' speed='1'/><ParticleEmitter burst='1' life='9'/>");
    const Ref<ParticleEmitter> emitter = effect->GetComponent<ParticleEmitter>();
    // A pool places an effect after it has switched it on.
    effect->SetPosition({3, 0, 0});
    Engine::Step();
    EXPECT_GT(Brightness(Seen({3, 0, 0})), 0.5f);
    EXPECT_EQ(Display::LastFrame().draws, 1);
    Engine::StepFor(0.6f);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    emitter->emit = false;
    Engine::Step();
    emitter->emit = true;
    Engine::Step();
    EXPECT_EQ(emitter->ParticleCount(), 5);
    EXPECT_EQ(Random::Value(), expected);
}

// Cut down to its outline, a sprite loses nothing that smoothing its texels would show: round any place outside the
// outline, the sprite's texels within a texel's reach are all clear. A round sprite loses its square's corners.
TEST(SpriteOutlines, HoldAllThatShows) {
    constexpr int MARGIN = 2;  // texels round each sprite in its sheet
    constexpr float SPAN = stock_images::SPRITE_SIZE - 2 * MARGIN;
    const auto area = [](const stock_images::Outline& outline) {
        float twice = 0;
        for (int i = 0; i < outline.count; ++i) {
            const Vector2 a = outline.corners[i], b = outline.corners[(i + 1) % outline.count];
            twice += a.y * b.x - a.x * b.y;  // the corners go round clockwise
        }
        return twice / 2;
    };
    for (const std::string& name : SplitWords(stock_images::SpriteNames())) {
        const int index = stock_images::FindSprite(name).value();
        const Image sprite = stock_images::Sprite(index);
        const stock_images::Outline& outline = stock_images::SpriteOutline(index);
        ASSERT_GE(outline.count, 3) << name;
        EXPECT_GT(area(outline), 0.1f) << name;
        const auto inside = [&](Vector2 place) {
            for (int i = 0; i < outline.count; ++i) {
                const Vector2 a = outline.corners[i], b = outline.corners[(i + 1) % outline.count];
                if ((b.x - a.x) * (place.y - a.y) - (b.y - a.y) * (place.x - a.x) > 1e-4f) return false;
            }
            return true;
        };
        int shown = 0;
        for (int i = 0; i <= 120; ++i) {
            for (int j = 0; j <= 120; ++j) {
                const Vector2 place{i / 120.0f, j / 120.0f};
                // In texels of the sprite's picture, from its left and from its foot.
                const float x = MARGIN + place.x * SPAN, y = MARGIN + place.y * SPAN;
                bool shows = false;
                for (int column = static_cast<int>(x) - 1; column <= static_cast<int>(x) + 1; ++column) {
                    for (int row = static_cast<int>(y) - 1; row <= static_cast<int>(y) + 1; ++row) {
                        if (column < 0 || row < 0 || column >= sprite.width || row >= sprite.height) continue;
                        const bool near = std::fabs(column + 0.5f - x) < 1 && std::fabs(row + 0.5f - y) < 1;
                        shows = shows || (near && sprite.At(column, sprite.height - 1 - row)[3] > 0);
                    }
                }
                shown += shows;
                EXPECT_TRUE(!shows || inside(place)) << name << " at " << place.x << ", " << place.y;
            }
        }
        EXPECT_GT(shown, 0) << name;
    }
    EXPECT_LT(area(stock_images::SpriteOutline(stock_images::FindSprite("soft").value())), 0.9f);
    EXPECT_LT(area(stock_images::SpriteOutline(stock_images::FindSprite("splat").value())), 0.8f);
}

// A billboard that stands large on the screen is drawn as its sprite's outline; a small one is a square.
TEST_F(Drawing, ALargeBillboardIsDrawnAsItsSpritesOutline) {
    Screen::SetSize(480, 320);
    const int corners = stock_images::SpriteOutline(stock_images::FindSprite("soft").value()).count;
    ASSERT_GT(corners, 4);
    for (const auto& [size, triangles] : {std::pair{8, corners - 2}, std::pair{2, 2}}) {
        const Ref<Object> effect = MakeObject(
            fmt::format("<ParticleEmitter burst='1' life='9' speed='0' size='{}' sprite='soft' color='#fff'/>", size));
        Engine::Step();
        EXPECT_GT(Brightness(Seen({0, 0, 0})), 0.5f) << size;
        EXPECT_EQ(Display::LastFrame().triangles, triangles) << size;
        DestroyNow(effect);
    }
}

// With the camera following someone 4 m ahead, a particle nearer the lens than he is and large for how near it is gives
// way, as a body in the camera's way does; beyond him, small, laid flat or with no one followed, it is drawn as it is.
// Small and large are as the picture shows them: a narrow sight shows a particle larger than the wide view does.
TEST_F(Drawing, AParticleThatLoomsBeforeWhatTheCameraFollowsGivesWay) {
    struct Case {
        const char* what;
        float depth;
        float size;
        const char* extra;
        float focus;
        float strength;
        float field = 60;  // the view's height in degrees
    };
    const Case cases[] = {
        {"a splat at the lens", 1, 1, "", 4, 0},
        {"a puff that fills the picture", 2, 3, "", 4, 0},
        {"a splat level with him", 4, 1, "", 4, 1},
        {"a splat beyond him", 7, 1, "", 4, 1},
        {"a spark at the lens", 1.5f, 0.1f, "", 4, 1},
        {"a streak at the lens", 1, 1, "stretch='.1' speed='1'", 4, 0},
        {"a ring laid on the floor", 1, 1, "align='Direction' direction='0 1 0'", 4, 1},
        {"a splat at the lens, no one followed", 1, 1, "", 0, 1},
        // A gun's narrow sight draws all of them about three times larger: one that the 60-degree view leaves alone
        // lies over the picture there.
        {"a small splat before him", 2.5f, 0.5f, "", 4, 1},
        {"a small splat before him in a narrow sight", 2.5f, 0.5f, "", 4, 0, 22},
        {"a splat well beyond him in a narrow sight", 10, 0.5f, "", 4, 1, 22},
        // Beyond him but near the lens as the narrow sight shows it, as the blood of what he kills at his hip: a trace.
        {"a splat just beyond him in a narrow sight", 3.7f, 1.3f, "", 2.4f, 0.3f, 22},
        {"the same splat in the wide view", 3.7f, 1.3f, "", 2.4f, 1},
        {"a spark just beyond him in a narrow sight", 3.7f, 0.2f, "", 2.4f, 1, 22},
        {"a gun's flash carried at his hands in a narrow sight", 2.6f, 0.7f, "local='true'", 2.4f, 1, 22},
        {"a splat as deep as it is large", 2, 1.5f, "", 0, 1},
        {"a splat as deep as it is large in a narrow sight", 2, 1.5f, "", 0, 0.17f, 22},
    };
    for (const Case& c : cases) {
        camera->focusDistance = c.focus;
        camera->fieldOfView = c.field;
        const Ref<Object> effect = MakeObject(fmt::format(
            "<ParticleEmitter burst='1' life='9' size='{}' sprite='splat' color='#fff' {}/>", c.size, c.extra));
        effect->SetPosition(camera->Owner().Position() + Vector3::FORWARD * c.depth);
        Engine::Step();
        Mesh batch;
        effect->GetComponent<ParticleEmitter>()->Generate(batch, View(*camera));
        float strength = 0;
        for (const Vertex& corner : batch.vertices) strength = std::max(strength, corner.color[3] / 255.0f);
        EXPECT_NEAR(strength, c.strength, 0.02f) << c.what;
        DestroyNow(effect);
    }
}

// The sparks of a hit on something a metre before the lens, in a gun's narrow sight, ran as streaks across all the
// picture, and a gun firing fast laid one burst over another into a white glare; a hit's star a few metres off lay
// over all of it. A light near the lens as the picture shows it is drawn no larger than a share of the picture, the
// less the nearer; far off, in the wide view, carried as a gun's flash is, or blended, it keeps its size.
TEST_F(Drawing, ALightNearTheLensIsDrawnNoLargerThanAShareOfThePicture) {
    constexpr const char* STAR = "size='1.2' speed='0' sprite='star'";
    constexpr const char* SPARK = "size='.05' speed='14' stretch='.04' direction='1 0 0' spread='0' sprite='spark'";
    struct Case {
        const char* what;
        float depth;
        float field;
        std::string look;
        float most;   // the most of the picture's height that it may measure
        float least;  // and the least
        bool square = true;  // measured by a square's diagonal, whichever way it is turned; else along its length
    };
    // The star is 1.2 m wide: at 3.5 m a 22-degree sight is 1.36 m high, at 12 m 4.66 m; the wide view at 3.5 m 4.04 m.
    // The spark's streak is 0.61 m long, and 2.6 m off that sight is 1.01 m high; a metre off, before him, it gives way.
    const Case cases[] = {
        {"a hit's star before the lens in a narrow sight", 3.5f, 22, STAR, 0.3f, 0.2f},
        {"a hit's star far off in a narrow sight", 12, 22, STAR, 0.27f, 0.25f},
        {"a hit's star as near in the wide view", 3.5f, 60, STAR, 0.31f, 0.29f},
        {"a gun's flash carried at his hands in a narrow sight", 3.5f, 22, fmt::format("{} local='true'", STAR), 0.9f,
         0.86f},
        {"blended smoke before the lens in a narrow sight", 3.5f, 22, fmt::format("{} blend='Alpha'", STAR), 0.9f,
         0.86f},
        {"a spark's streak just beyond him in a narrow sight", 2.6f, 22, SPARK, 0.26f, 0.2f, false},
        {"a spark's streak a metre before the lens in a narrow sight", 1, 22, SPARK, 0, 0, false},
        {"a spark's streak far off in a narrow sight", 12, 22, SPARK, 0.14f, 0.12f, false},
    };
    camera->focusDistance = 2.4f;
    for (const Case& c : cases) {
        camera->fieldOfView = c.field;
        const Ref<Object> effect =
            MakeObject(fmt::format("<ParticleEmitter burst='1' life='9' color='#fff' {}/>", c.look));
        effect->SetPosition(camera->Owner().Position() + Vector3::FORWARD * c.depth);
        Engine::Step();
        const View view(*camera);
        Mesh batch;
        effect->GetComponent<ParticleEmitter>()->Generate(batch, view);
        // From the farthest two of its corners as the picture shows them; none when it is not drawn.
        float widest = 0;
        for (const Vertex& a : batch.vertices) {
            for (const Vertex& b : batch.vertices) {
                const auto shown = [&](Vector3 p) { return (p - view.eye) / view.Depth(p); };
                widest = std::max(widest, Distance(shown(a.position), shown(b.position)));
            }
        }
        const float side = c.square ? widest / std::sqrt(2.0f) : widest;
        const float share = side / (2 * std::tan(c.field / 2 * 3.14159265f / 180));
        EXPECT_LE(share, c.most) << c.what;
        EXPECT_GE(share, c.least) << c.what;
        DestroyNow(effect);
    }
}

TEST_F(Drawing, ATrailFollowsItsObjectUntilItIsRestarted) {
    const Ref<Object> blade = MakeObject("<TrailRenderer time='5' width='1'/>");
    for (int x = -5; x <= 5; ++x) {
        blade->SetPosition({static_cast<float>(x), 0, 0});
        Engine::Step();
    }
    EXPECT_GT(Brightness(Seen({})), 0.5f);
    blade->Call("Start");
    EXPECT_EQ(Seen({}), Color::BLACK);
}

class NamePanel : public DevPanel {
public:
    void OnGUI() override {
        if (Button({10, 10, 100, 30}, "Go")) ++presses;
        name = TextField({10, 50, 100, 30}, name);
    }

    int presses = 0;
    std::string name = "ab";
};

TEST_F(Drawing, ADeveloperPanelTakesClicksAndText) {
    const Ref<NamePanel> panel = Object::Create("Panel")->AddComponent<NamePanel>();
    for (float fromTop : {20.0f, 60.0f}) {
        InputEvents::MouseMove({50, Screen::Height() - fromTop});
        InputEvents::Key("mouse 0", true);
        InputEvents::Key("mouse 0", false);
        Engine::StepFor(0.1f);
    }
    InputEvents::Text("\bc");
    Engine::Step();
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(panel->name, "ac");
    EXPECT_GT(Display::Capture().At(12, 12)[2], 50);
}

}  // namespace
}  // namespace zy
