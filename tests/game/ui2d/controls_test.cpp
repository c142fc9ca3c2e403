/*
 * Drives the toolkit's controls with made-up touches and frames, and compares what they report and
 * draw with values worked out by hand. Touches go through the fixture to the controls on root,
 * which gathers their reports as texts in commands; these pile up until a test clears or takes
 * them. Drawn refreshes the list of sprites, so it must be called before root->drawn is read. The
 * screen size and the packs are shared state, and a test that depends on a size sets it first. The
 * tests of the data table, the animations, the configuration and the collision shapes do without
 * the fixture.
 */
#include <fmt/core.h>

#include <numbers>

#include "engine/core/scene.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/frame/in_game_ui_script.h"
#include "game/ui2d/controls/ui_animation.h"
#include "game/ui2d/packs/pack_data.h"
#include "game/ui2d/sprites/sprite_2d.h"
#include "game/ui2d/sprites/sprite_mesh.h"
#include "game/ui2d/text/configure.h"
#include "toolkit_fixture.h"

namespace zy::ui2d {
namespace {

std::string Format(const std::string& text, Vector2 a) { return fmt::format("{} {:.3g} {:.3g}", text, a.x, a.y); }

Vector2 ToScreen(Vector2 design) { return UIConstant::GetPosForScreenAdaptived(design); }
Vector2 ToDesign(Vector2 screen) { return UIConstant::GetReversePosForScreenAdaptived(screen); }

// Design points, through the mapping of the screen in use.
class ScaledToolkit : public Toolkit {
protected:
    // The list is taken by value, so turning it into screen points in place leaves the caller's
    // points alone.
    void StrokeAt(std::vector<Vector2> design) {
        for (Vector2& point : design) point = ToScreen(point);
        Stroke(design);
    }
    template <class Control>
    std::string CommandsAt() {
        // Leaves the control under test as the only one that can answer the strokes.
        root->RemoveAll();
        Add<Control>();
        // The control spans 100 to 300 both ways, so these points lie 50 from its centre at angles
        // of 0, a quarter and half a turn. The second stroke has one point and is a tap on the
        // centre.
        StrokeAt({{250, 200}, {200, 250}, {150, 200}});
        StrokeAt({{200, 200}});
        // Takes the reports and leaves the list empty for the next control.
        return Join(std::exchange(root->commands, {}), ", ");
    }
};

TEST_F(ScaledToolkit, TouchesReachEachKindOfControlOnScreensOfOtherShapes) {
    // The first has the 3:2 shape of the 960 by 640 design at twice its size; the others are wider
    // in shape.
    for (const auto& [width, height] : {std::pair{1920, 1280}, {800, 480}, {1280, 720}, {2400, 1080}}) {
        UseScreen(width, height);
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        EXPECT_EQ(CommandsAt<UIClickButton>(), "0:0 0 0, 0:0 0 0");
        EXPECT_EQ(CommandsAt<UIImage>(), "0:0 0 0, 0:0 0 0");
        EXPECT_EQ(CommandsAt<UIFrame>(), "0:0 0 0, 0:0 0 0");
        // A push button answers the two strokes with different commands, and a select button
        // answers just the first.
        EXPECT_EQ(CommandsAt<UIPushButton>(), "0:0 0 0, 0:1 0 0");
        EXPECT_EQ(CommandsAt<UISelectButton>(), "0:0 0 0");

        // Moves are in screen pixels; the places they report are design points.
        const Vector2 a = ToScreen({250, 200}), b = ToScreen({200, 250}), c = ToScreen({150, 200});
        // On 1920 by 1280 the first step is reported as -100 100, twice its design length of 50,
        // while its start comes back as 250 200. The last entry is the tap, which reports its
        // start and, as it does not move, nothing else.
        EXPECT_EQ(CommandsAt<UIMove>(), Join(std::vector{Format("0:0", ToDesign(a)), Format("0:1", b - a),
                                                         Format("0:1", c - b), Format("0:3", ToDesign(c)),
                                                         Format("0:2", ToDesign(c)),
                                                         Format("0:0", ToDesign(ToScreen({200, 200})))},
                                              ", "));

        root->RemoveAll();
        Add<UIZoom>();
        const Vector2 left = ToScreen({150, 200}), middle = ToScreen({200, 200}), right = ToScreen({230, 200});
        // Two fingers, numbered 0 and 1. Their distance grows from 50 to 80 design points, and the
        // command carries the change in pixels, 60 on the 1920 by 1280 screen. The five touches
        // give three commands: a start, a change and an end.
        Send(Began, left);
        Send(Began, middle, 1);
        Send(Moved, right, 1);
        Send(Ended, left);
        Send(Ended, right, 1);
        EXPECT_THAT(root->commands,
                    ElementsAre("0:0 0 0", Format("0:1", {Distance(left, right) - Distance(left, middle), 0}), "0:2 0 0"));
        root->commands.clear();

        // Just inside and just outside the far corner of the control.
        const auto button = Add<UIClickButton>();
        // The far edge does not belong to the control, so the corner itself is outside and one
        // pixel before it is inside.
        const Vector2 corner = ToScreen({300, 300});
        EXPECT_TRUE(button->PtInRect(corner - Vector2{1, 1}));
        EXPECT_FALSE(button->PtInRect(corner));
    }
}

TEST_F(ScaledToolkit, SticksDialsAndTurnsMeasureTheFingerOnTheDesignScreen) {
    for (const auto& [width, height] : {std::pair{960, 640}, {1920, 1280}, {2400, 1080}}) {
        UseScreen(width, height);
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // Angles are in radians and distances in design points, so the same texts are expected on
        // each screen. The stick gives angle and distance, the wheel the angle alone. The rotation
        // reports each quarter turn by itself, hence 1.57 twice, and does not answer the tap.
        EXPECT_EQ(CommandsAt<UIJoystickButton>(), "0:0 0 0, 0:1 1.57 50, 0:1 3.14 50, 0:2 0 0, 0:0 0 0, 0:2 0 0");
        EXPECT_EQ(CommandsAt<UIWheelButton>(), "0:0 0 0, 0:1 1.57 0, 0:1 3.14 0, 0:2 0 0, 0:0 0 0, 0:2 0 0");
        EXPECT_EQ(CommandsAt<UIRotate>(), "0:0 0 0, 0:1 1.57 0, 0:1 1.57 0, 0:2 0 0");
    }
    // Stretched unevenly, whole screen pixels stand a little apart from whole design pixels.
    UseScreen(800, 480);
    const auto stick = Add<UIJoystickButton>();
    // Ends 60 to the right of the centre, at angle 0. The direction can still be read after the
    // finger has lifted.
    StrokeAt({{200, 200}, {260, 200}});
    EXPECT_NEAR(stick->Direction(), 0, 0.03f);
    root->commands.clear();
    Send(Began, ToScreen({200, 200}));
    // No end is sent, so the stick is read while it is held. The finger stands 60 below the
    // centre, and as y grows upwards that is three quarters of a turn.
    Send(Moved, ToScreen({200, 140}));
    EXPECT_NEAR(stick->Distance(), 60, 1.5f);
    EXPECT_NEAR(stick->Direction(), 1.5f * std::numbers::pi_v<float>, 0.03f);
}

TEST_F(ScaledToolkit, AClippedTextIsClippedAlikeWhenItIsLaidOutAgain) {
    UseScreen(1920, 1280);
    const auto text = Add<UIText>();
    text->SetRect({100, 100, 200, 40});
    text->Set("mono", "ab", Color::WHITE);
    text->SetClip({100, 100, 15, 40});
    // The second glyph spans 110 to 120 in design points, and a clip that ends at 115 cuts it in
    // half. Corner 1 is the upper right one, so its x is the cut edge: 230 pixels on this screen.
    const float cut = Drawn().at(1).Vertices()[1].x;
    EXPECT_EQ(cut, ToScreen({115, 0}).x);
    // Setting the same text lays it out anew, and the clip has to reach the new glyphs as well.
    text->SetText("ab");
    EXPECT_EQ(Drawn().at(1).Vertices()[1].x, cut);
}

TEST_F(Toolkit, ASpritesQuadFollowsAScreenThatIsStretchedUnevenly) {
    UseScreen(800, 480);
    const auto image = Add<UIImage>();
    image->AddObject({Unit(1), 0});
    image->SetRect({100, 100, 32, 32});
    // Corners run from the upper left to the upper right, the lower right and the lower left.
    // Other tests here rely on this order too.
    const Corners corners = Drawn().at(0).Vertices();
    // Centre 116 maps to 400 + (116 - 480) * 5/6 and 240 + (116 - 320) * 3/4; the size to 26.7 by 24.
    const Corners expected{{{83.33f, 99}, {110, 99}, {110, 75}, {83.33f, 75}}};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(corners[k].x, expected[k].x, 0.01f) << k;
        EXPECT_NEAR(corners[k].y, expected[k].y, 0.01f) << k;
    }
    // The picture is 32 texels of a page 256 wide. The stretched screen changes the corners but
    // not the part of the texture that is shown.
    EXPECT_EQ(Drawn().at(0).UV()[1], (Vector2{32 / 256.0f, 1}));
}

TEST_F(Toolkit, TheBattleTakesScreenPixelsOnlyOnTheTwoScreensItKnows) {
    for (const auto& [width, height, adopts] : {std::tuple{1024, 768, true}, {1136, 640, true}, {1280, 720, false}}) {
        UseScreen(width, height);
        const Vector2 factors = UIConstant::ScreenAdaptived;
        // Both are called on each screen, so the test also shows that neither acts on the size
        // meant for the other.
        InGameUIScript::SetIPadScreen();
        InGameUIScript::SetIPhone5Screen();
        if (adopts) {
            EXPECT_EQ((Vector2{UIConstant::ScreenLocalWidth, UIConstant::ScreenLocalHeight}),
                      (Vector2(static_cast<float>(width), static_cast<float>(height))));
            // With factors of one a design point is a pixel, so the button covers 100 up to but
            // not including 300.
            EXPECT_EQ(UIConstant::ScreenAdaptived, Vector2::ONE);
            // A control is then touched where it stands in screen pixels.
            const auto button = Add<UIClickButton>();
            EXPECT_TRUE(button->PtInRect({100, 100}));
            EXPECT_FALSE(button->PtInRect({300, 300}));
        } else {
            EXPECT_EQ(UIConstant::ScreenLocalWidth, 960);
            EXPECT_EQ(UIConstant::ScreenAdaptived, factors);
        }
    }
}

TEST_F(Toolkit, AClickButtonFollowsItsFingerInAndOut) {
    const auto button = Add<UIClickButton>();
    // Lifted outside, the button reports nothing and is back to normal. The next stroke also
    // leaves it but returns before lifting, and that one counts as a click.
    Stroke({{200, 200}, {400, 200}});
    EXPECT_EQ(button->m_State, UIButtonBase::Normal);
    Stroke({{200, 200}, {400, 200}, {210, 200}});
    // A touch that starts outside is not taken, and so its end on the button is no click either.
    EXPECT_FALSE(button->HandleInput({.position = {400, 400}, .phase = Began}));
    EXPECT_FALSE(button->HandleInput({.position = {200, 200}, .phase = Ended}));
    EXPECT_THAT(root->commands, ElementsAre("0:0 0 0"));

    Send(Began, {200, 200});
    // A cancelled touch leaves the button pressed. A touch of another finger can still take it
    // over and click it.
    Send(Canceled, {200, 200});
    EXPECT_EQ(button->m_State, UIButtonBase::Pressed);
    Send(Began, {200, 200}, 3);
    Send(Ended, {200, 200}, 3);
    EXPECT_THAT(root->commands, ElementsAre("0:0 0 0", "0:0 0 0"));
}

TEST_F(Toolkit, AButtonDrawsTheSetOfItsStateAndItsHoverOnlyWhilePressed) {
    const auto button = Add<UIClickButton>();
    const std::array colours{Color::RED, Color::GREEN, Color::BLUE};
    // Gives each state a colour of its own, so that the colours drawn tell which set was chosen.
    for (int state = 0; state < 3; state++) {
        button->AddObject(UIButtonBase::State(state), {Unit(1), 0});
        button->SetColor(UIButtonBase::State(state), colours[state]);
    }
    button->SetHoverSprite(packs.GetMaterial(0), {0, 0, 8, 4}, {10, 0});
    button->SetRect({100, 100, 200, 200});
    const auto colourOf = [&] {
        std::vector<Color> shown;
        for (const UISpriteX& sprite : Drawn()) shown.push_back(sprite.Color);
        return shown;
    };
    EXPECT_THAT(colourOf(), ElementsAre(Color::RED));
    Send(Began, {200, 200});
    // The new centre is (100, 100), and the hover's offset of 10 puts it at (110, 100).
    button->SetRect({0, 0, 200, 200});
    ASSERT_EQ(Count(Drawn()), 2);
    EXPECT_EQ(root->drawn[1].Position(), (Vector2{110, 100})) << "the hover follows the new rectangle";
    EXPECT_EQ(root->drawn[1].Size(), (Vector2{8, 4}));
    // Enable picks the disabled set and hides the hover although the press was not lifted. The
    // Disabled state by itself, with Enable on, draws nothing.
    button->Enable = false;
    EXPECT_THAT(colourOf(), ElementsAre(Color::BLUE));
    button->Enable = true;
    button->m_State = UIButtonBase::Disabled;
    EXPECT_THAT(colourOf(), testing::IsEmpty());
}

TEST_F(Toolkit, ABlockSwallowsWhatIsInsideItAndAMoveWaitsForItsThreshold) {
    const auto block = Add<UIBlock>();
    // The block takes moves and ends without having seen a start.
    EXPECT_TRUE(block->HandleInput({.position = {150, 150}, .phase = Moved}));
    EXPECT_TRUE(block->HandleInput({.position = {150, 150}, .phase = Ended}));
    EXPECT_FALSE(block->HandleInput({.position = {50, 50}, .phase = Ended}));
    root->RemoveAll();

    const auto move = Add<UIMove>();
    // A move has to exceed the threshold: 160 - 150 = 10 is not enough, 11 is. Once past it, the
    // step of 5 is reported too, though it is below the threshold.
    move->MinX = move->MinY = 10;
    EXPECT_FALSE(move->HandleInput({.position = {150, 150}, .phase = Began}));
    EXPECT_FALSE(move->HandleInput({.position = {160, 150}, .phase = Moved}));
    EXPECT_TRUE(move->HandleInput({.position = {161, 150}, .phase = Moved}));
    EXPECT_TRUE(move->HandleInput({.position = {161, 155}, .phase = Moved}));
    EXPECT_FALSE(move->HandleInput({.position = {161, 155}, .phase = Ended}));
    // This touch stays below the threshold, so its start is all it reports.
    move->HandleInput({.position = {150, 150}, .phase = Began});
    move->HandleInput({.position = {155, 150}, .phase = Moved});
    move->HandleInput({.position = {155, 150}, .phase = Ended});
    EXPECT_THAT(root->commands, ElementsAre("0:0 150 150", "0:1 11 0", "0:1 0 5", "0:3 161 155", "0:2 161 155",
                                            "0:0 150 150"));
}

TEST_F(Toolkit, NumbersPickTheirModulesAndAlign) {
    const auto number = Add<UINumeric>();
    // Gives the module chosen for each character: a digit takes the module of its own number,
    // while the comma, the minus and the x have modules of their own.
    const auto modules = [&](std::string_view text) {
        number->Set(Unit(0), 0, text);
        std::vector<int> picked;
        for (const auto& sprite : number->GetSpriteSet().m_Sprite) picked.push_back(sprite->ModuleIdx);
        return picked;
    };
    EXPECT_THAT(modules("1,234"), ElementsAre(1, 10, 2, 3, 4));
    EXPECT_THAT(modules("-5"), ElementsAre(18, 5));
    EXPECT_THAT(modules("x2"), ElementsAre(17, 2));
    EXPECT_THAT(modules(""), testing::IsEmpty());

    number->SetRect({100, 50, 200, 20});
    number->Set(Unit(0), 0, "123");
    const auto& digits = number->GetSpriteSet().m_Sprite;
    // A digit is 10 wide and the gap is 1. The total of 33 is three times 11, so the gap after the
    // last digit is counted as well.
    EXPECT_EQ(digits[1]->Position().x - digits[0]->Position().x, 11);
    EXPECT_EQ(digits[2]->Position().x - digits[1]->Position().x, 11);
    EXPECT_EQ(number->GetOriginalSize(), (Vector2{33, 16}));
    EXPECT_EQ(number->GetObjectRect().Center(), (Vector2{200, 60}));
    // Writing the field moves nothing by itself; SetRect lays the number out again. Its centre is
    // then 100 + 33 / 2 = 116.5.
    number->AlignStyle = UINumeric::enAlignStyle::left;
    EXPECT_EQ(number->GetObjectRect().Center(), (Vector2{200, 60})) << "only the next layout moves it";
    number->SetRect({100, 50, 200, 20});
    EXPECT_EQ(number->GetObjectRect().Center(), (Vector2{116.5f, 60}));
}

TEST_F(Toolkit, ANumericButtonTintsItsNumberByItsState) {
    const auto button = Add<UINumericButton>();
    button->AddObject(UIButtonBase::Normal, {Unit(1), 0});
    button->AddObject(UIButtonBase::Pressed, {Unit(1), 0});
    button->AddObject(UIButtonBase::Disabled, {Unit(1), 0});
    button->SetNumeric(Unit(0), 0, "12", 2);
    button->SetTextColor(Color::GREEN, Color::RED);
    button->SetRect({100, 100, 200, 200});
    // Leaves out the first sprite, the button's own picture. It therefore needs a state in which
    // the button is drawn, and the disabled case below reads the whole list instead.
    const auto numberColours = [&] {
        std::vector<Color> shown;
        for (const UISpriteX& sprite : Drawn()) shown.push_back(sprite.Color);
        return std::vector(shown.begin() + 1, shown.end());
    };
    EXPECT_THAT(numberColours(), ElementsAre(Color::GREEN, Color::GREEN));
    EXPECT_EQ(root->drawn[2].Position().x - root->drawn[1].Position().x, 12) << "10 wide and 2 apart";
    EXPECT_EQ(root->drawn[1].Position().x + root->drawn[2].Position().x, 400) << "centred on the button";

    Send(Began, {200, 200});
    EXPECT_THAT(numberColours(), ElementsAre(Color::RED, Color::RED));
    button->m_State = UIButtonBase::Disabled;
    std::vector<Color> shown;
    for (const UISpriteX& sprite : Drawn()) shown.push_back(sprite.Color);
    EXPECT_THAT(shown, ElementsAre(Color::RED, Color::RED)) << "no button in that state, and the number keeps its tint";
    button->m_State = UIButtonBase::Normal;
    EXPECT_THAT(numberColours(), ElementsAre(Color::GREEN, Color::GREEN));
    // The press is remembered apart from m_State, which the test has overwritten meanwhile:
    // lifting the finger still gives the command.
    Send(Ended, {200, 200});
    EXPECT_THAT(root->commands, ElementsAre("0:0 0 0")) << "the button reports, not its number";

    // The disabled picture keeps the 32 by 32 of its module, while the normal one takes the new
    // size and the number is scaled by the factor.
    button->SetAllSize({50, 40}, 1.5f);
    EXPECT_EQ(button->GetSize(UIButtonBase::Normal), (Vector2{50, 40}));
    EXPECT_EQ(button->GetSize(UIButtonBase::Disabled), (Vector2{32, 32}));
    Drawn();
    const Rect digits = UISpriteSet::UnionRect(RectAround(root->drawn[1].Position(), root->drawn[1].Size()),
                                               RectAround(root->drawn[2].Position(), root->drawn[2].Size()));
    EXPECT_NEAR(digits.width, 36, 0.001f) << "(10 + 2) * 2, by 1.5";
    EXPECT_NEAR(digits.height, 24, 0.001f) << "16, by 1.5";
    // Unlike the plain number's AlignStyle field, this call needs no SetRect after it. Centred,
    // the first digit stood just left of 200.
    button->SetTextAlignment(UINumeric::enAlignStyle::left);
    Drawn();
    EXPECT_LT(root->drawn[1].Position().x, 130) << "an alignment of the button lays out at once";
}

TEST_F(Toolkit, TextsOnImagesAndButtonsTakeTheirOffsetWhenTheySay) {
    const auto image = Add<UITextImage>();
    image->SetTextOffset(0, 10);
    image->SetText("mono", "a", Color::RED);
    const float imageTextY = Drawn().at(0).Position().y;
    root->RemoveAll();

    const auto button = Add<UITextButton>();
    button->SetTextOffset(0, 10);
    button->SetText("mono", "a", Color::RED);
    const float buttonTextY = Drawn().at(0).Position().y;
    EXPECT_EQ(imageTextY - buttonTextY, 10) << "the image applies its offset at once, the button does not";
    // Setting the rectangle is what brings the button's offset in, and then both texts stand at
    // the same height.
    button->SetRect({100, 100, 200, 200});
    EXPECT_EQ(Drawn().at(0).Position().y, imageTextY);

    root->RemoveAll();
    // The image outlived its removal from root because the test holds it too.
    root->Add(image);
    image->SetRect({100, 100, 200, 200});
    image->AddObject({Unit(1), 0});
    // The clip's right edge runs through the middle of the picture. It cuts what is drawn, but the
    // sprite's own size stays 32 by 32.
    image->SetClip({0, 0, 200, 200});
    ASSERT_EQ(Count(Drawn()), 2) << "its picture, then its text";
    EXPECT_EQ(root->drawn[0].Size(), (Vector2{32, 32}));
    const Rect before = image->GetObjectRect();
    image->Destory();
    EXPECT_EQ(image->GetObjectRect(), before) << "its sprites stay, only their materials go";
    EXPECT_EQ(Count(image->GetSpriteSet().m_Sprite), 1);
}

TEST_F(Toolkit, TheManagersMeshKeepsRunsOfOneMaterialInOrder) {
    // The result is dropped; the unit is asked for because material 0 of the packs is used below.
    Unit(1);
    const auto screen = Object::Create("Screen")->AddComponent<UIManager>();
    screen->SetParameter(24, 5, true);
    screen->InitializeSpriteMesh();
    screen->InitializeSpriteCamera();
    UIMesh& mesh = *screen->Owner().Find("UIMesh")->GetComponent<UIMesh>();
    EXPECT_EQ(screen->Owner().Find("UIMesh")->Layer(), 24);
    const SpriteCamera& camera = *screen->Owner().Find("SpriteCamera")->GetComponent<SpriteCamera>();
    // On the 960 by 640 screen the camera maps the corners one to one, so sprite positions can be
    // given in pixels.
    EXPECT_EQ(camera.ScreenToWorld({0, 0}), (Vector2{0, 0}));
    EXPECT_EQ(camera.ScreenToWorld({960, 640}), (Vector2{960, 640}));

    const std::shared_ptr<Material> a = packs.GetMaterial(0);
    // A copy with the same contents but another object. The order a, b, a must give three parts:
    // drawing both runs of a together would change which sprite lies on top.
    const auto b = std::make_shared<Material>(*a);
    for (const auto& material : {a, b, a}) {
        auto sprite = std::make_shared<UISpriteX>(UISpriteX::FromTexture(material, {0, 0, 8, 8}));
        mesh.Add(sprite);
    }
    auto slotless = std::make_shared<UISpriteX>();
    slotless->SetSize({8, 8});
    mesh.Add(slotless);
    // Builds the mesh from the sprites added so far, so it must run before the mesh is read.
    mesh.DoLateUpdate();
    const MeshRenderer& renderer = *mesh.Owner().GetComponent<MeshRenderer>();
    EXPECT_EQ(Count(renderer.mesh->Parts()), 3);
    // Three quads of two triangles each make 18 indices. The second quad starts at vertex 4, as
    // each quad brings four vertices.
    EXPECT_EQ(Count(renderer.mesh->indices), 18) << "the sprite without a material is left out";
    EXPECT_THAT(std::vector(renderer.mesh->indices.begin() + 6, renderer.mesh->indices.begin() + 12),
                ElementsAre(4, 7, 5, 7, 6, 5));

    screen->Destory();
    EXPECT_TRUE(renderer.mesh->indices.empty());
}

TEST_F(Toolkit, AFlipBookIsClickedByATouchThatEndsOnIt) {
    const auto book = std::make_shared<UIAnimation>(root.Get());
    book->SetRect({100, 100, 200, 200});
    root->Add(book);
    // A start counts for nothing here, inside or outside. The end on the book gives the click
    // although the touch began elsewhere, and an end outside gives none.
    EXPECT_FALSE(book->HandleInput({.position = {500, 500}, .phase = Began}));
    EXPECT_TRUE(book->HandleInput({.position = {150, 150}, .phase = Ended}));
    EXPECT_FALSE(book->HandleInput({.position = {150, 150}, .phase = Began}));
    book->HandleInput({.position = {500, 500}, .phase = Ended});
    EXPECT_THAT(root->commands, ElementsAre("0:0 0 0"));
}

TEST_F(Toolkit, AVerticalScrollerGoesAgainstTheFingerAndMapsTapsFromItsTop) {
    const auto scroller = Add<UIScroller>();
    // A range of 0 to 1000 in slots of 100.
    scroller->SetScroller(UIScroller::ScrollerDir::Vertical, 0, 1000, 100);
    // Two moves of 20 each bring the list to 40, yet one move command is reported.
    Stroke({{200, 190}, {200, 170}, {200, 150}});
    EXPECT_EQ(scroller->ScrollerPos(), 40) << "y grows upwards, so a finger going down moves the list on";
    Engine::StepFor(3);
    const float rest = scroller->ScrollerPos();
    EXPECT_GT(rest, 40) << "it glides on";
    EXPECT_EQ(std::fmod(rest, 100.0f), 0) << "and comes to rest on a slot";
    // The closing command carries the number of the slot it rests on, which is the position
    // divided by 100.
    EXPECT_THAT(root->commands, ElementsAre("0:1 0 20", fmt::format("0:3 {} 0", rest / 100)));

    root->commands.clear();
    scroller->QuickMoved = true;
    // The top edge is at 300. A tap at 280 is 20 below it and falls in slot 0, although the list
    // had moved on by at least 100; a tap at 110 is 190 below and falls in slot 1, which leaves
    // the list at 100.
    Stroke({{200, 280}});
    Stroke({{200, 110}});
    EXPECT_THAT(root->commands, ElementsAre("0:4 0 0", "0:4 1 0"));
    EXPECT_EQ(scroller->ScrollerPos(), 100);
}

// Sprites on a 960 by 640 screen take design pixels as screen pixels; the texture page is 256 texels wide.
class SpriteTest : public Toolkit {
protected:
    // Asks for the unit so that material 0 is there for the sprites below.
    SpriteTest() { Unit(1); }
    // With the default texels a side of 100 shows one texel per design point, so a cut of 30
    // points is also a cut of 30 texels.
    UISpriteX Square(Vector2 center, float side, Rect texels = {0, 0, 100, 100}) {
        UISpriteX sprite = UISpriteX::FromTexture(packs.GetMaterial(0), texels);
        sprite.SetSize({side, side});
        sprite.SetPosition(center);
        return sprite;
    }
    // Turns the horizontal texture coordinates back into texel columns of the 256 wide page.
    static std::vector<float> Us(UISpriteX& sprite) {
        std::vector<float> us;
        for (const Vector2& uv : sprite.UV()) us.push_back(uv.x * 256);
        return us;
    }
};

TEST_F(SpriteTest, CornersAreCutToWholePixelsOnlyWhereTheyShouldBe) {
    // The edges at 95.7, 105.7, 45.5 and 55.5 are cut down to whole pixels. Turned by a quarter,
    // corner 0 goes from (-5, 5) to (-5, -5) about the centre and keeps its fractions.
    UISpriteX sprite = Square({100.7f, 50.5f}, 10);
    EXPECT_EQ(sprite.Vertices(), (Corners{{{95, 55}, {105, 55}, {105, 45}, {95, 45}}}));
    sprite.SetRotation(std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(sprite.Vertices()[0].x, 95.7f, 0.001f) << "a turned sprite turns about its unrounded centre";
    EXPECT_NEAR(sprite.Vertices()[0].y, 45.5f, 0.001f);
    sprite.SetLayer(3);
    // 16 and -1 are ignored, and the layer set before them stays.
    sprite.SetLayer(16);
    sprite.SetLayer(-1);
    EXPECT_EQ(sprite.Layer(), 3);

    UseScreen(1920, 1280);
    // At twice the size half the side is 2.7 pixels, and on this screen it is not rounded unless
    // ScaleWithInt asks for it.
    UISpriteX small = Square({0, 0}, 2.7f);
    EXPECT_NEAR(small.Vertices()[0].x, -2.7f, 0.001f);
    small.ScaleWithInt = true;
    // The flag takes effect when the sprite is worked out again, so the position is set once more
    // without changing it.
    small.SetPosition({0, 0});
    EXPECT_EQ(small.Vertices()[0].x, -2) << "toward zero";
}

TEST_F(SpriteTest, AClipCutsCornersAndTexelsAndItsOffsetsSlantAnEdge) {
    // The square ends at 110 and the clip starts at 200. With nothing left to show, all corners go
    // to (-1, -1) and the texels to zero.
    UISpriteX away = Square({100, 100}, 20);
    away.SetClip({200, 200, 50, 50});
    EXPECT_THAT(away.Vertices(), testing::Each(Vector2{-1, -1}));
    EXPECT_THAT(away.UV(), testing::Each(Vector2{0, 0}));

    UISpriteX touching = Square({100, 100}, 20);
    // The clip starts just where the square ends. That still counts as touching, so the result is
    // a flat quad and not the corners at -1.
    touching.SetClip({110, 0, 100, 500});
    EXPECT_EQ(touching.Vertices()[0].x, 110);
    EXPECT_EQ(touching.Vertices()[1].x, 110) << "a quad of no width";

    UISpriteX slanted = Square({100, 100}, 100);
    slanted.SetClip({80, 0, 500, 500});
    // The clip puts the left edge at 80, and the offset moves only the upper left corner on to
    // 100. The square starts at 50, so the texels there are 100 - 50 = 50 above and 80 - 50 = 30
    // below.
    slanted.SetClipOffs(0, {20, 0});
    EXPECT_EQ(slanted.Vertices(), (Corners{{{100, 150}, {150, 150}, {150, 50}, {80, 50}}}));
    EXPECT_THAT(Us(slanted), ElementsAre(50, 100, 100, 30));

    // Half a turn about (100, 100) takes the clipped corner (80, 150) to (120, 50). With the
    // offset it would have started from 100 and stayed there.
    slanted.SetRotation(std::numbers::pi_v<float>);
    const Corners turned = slanted.Vertices();
    EXPECT_NEAR(turned[0].x, 120, 0.001f) << "a turned sprite ignores the offsets";
    EXPECT_NEAR(turned[0].y, 50, 0.001f);
    EXPECT_NEAR(turned[3].x, 120, 0.001f);

    UISpriteX flipped = Square({100, 100}, 100);
    flipped.SetClip({80, 0, 500, 500});
    // The clip still takes away texels 0 to 30; the flip then swaps the two ends, so 100 stands on
    // the left and 30 on the right.
    flipped.SetFlipX(true);
    EXPECT_THAT(Us(flipped), ElementsAre(100, 30, 30, 100));
}

TEST_F(SpriteTest, ACornerOffsetWaitsForTheNextChange) {
    UISpriteX sprite = Square({100, 100}, 100);
    sprite.SetClip({80, 0, 500, 500});
    const Corners before = sprite.Vertices();
    sprite.SetClipOffs(0, {20, 0});
    EXPECT_EQ(sprite.Vertices(), before);
    // Setting the same position makes the sprite work out its corners again, and now the offset
    // counts: 80 + 20 = 100.
    sprite.SetPosition({100, 100});
    EXPECT_EQ(sprite.Vertices()[0].x, 100);
}

TEST_F(SpriteTest, ASetTurnsOnlyItsFirstSpriteAndKeepsItsSpritesWhenDestroyed) {
    UISpriteSet set;
    EXPECT_EQ(set.GetSpritesRect(), (Rect{}));
    EXPECT_EQ(set.GetCenter(), (Vector2{}));
    // An empty set has an empty rectangle and a zero centre, but its rotation is that of the first
    // sprite, and there is none.
    EXPECT_THROW(set.GetSpriteRotation(), std::out_of_range);
    set.AddSprites({Unit(0), 0, 0, 3});
    set.SetSpriteRotation(1);
    EXPECT_EQ(set.m_Sprite[0]->Rotation(), 1);
    EXPECT_EQ(set.m_Sprite[1]->Rotation(), 0);
    const Rect before = set.GetSpritesRect();
    set.Destory();
    EXPECT_EQ(Count(set.m_Sprite), 3);
    EXPECT_EQ(set.GetSpritesRect(), before);
}

TEST(UnitDataTable, NumbersArePackedIntoFieldsOfTheRowsWords) {
    constexpr int32_t NUMBER = 1, WHOLE = 1 << 29;
    // A column's format holds its kind in the low bits, the shift from bit 16 and the width from
    // bit 24. WHOLE marks a column that reads the word without a mask.
    const auto field = [](int shift, int width) { return NUMBER | shift << 16 | width << 24; };
    ByteWriter out;
    // Four columns and two rows, then the labels and the formats. Each row holds one text and one
    // 32-bit word, and the three number columns share that word.
    out.WriteInt16(4);
    out.WriteInt16(2);
    for (const char* label : {"text", "field", "word", "nothing"}) WriteUncode(out, label);
    for (const int32_t format : {0, field(4, 3), field(3, 0) | WHOLE, field(0, 0)}) out.WriteInt32(format);
    out.WriteInt16(1);
    out.WriteInt16(1);
    for (const auto& [text, word] : {std::pair{"hi", 0b1011'0101}, {"yo", -8}}) {
        WriteUncode(out, text);
        out.WriteInt32(word);
    }
    ByteReader in(out.Written());
    UnitDataTable table;
    ASSERT_TRUE(table.Load(in));
    EXPECT_EQ(in.Remaining(), 0u);

    // 0b1011'0101 shifted by 4 is 0b1011, of which the width of 3 keeps 0b011. The whole column
    // just shifts by 3, giving 22.
    EXPECT_EQ(table.GetData(0, 1, 0, false), 0b011);
    EXPECT_EQ(table.GetData(0, 2, 0, false), 0b1011'0101 >> 3);
    // -8 shifted by 4 is -1, all bits set, and the mask leaves 0b111. Without a mask the sign
    // stays.
    EXPECT_EQ(table.GetData(1, 1, 0, false), 0b111) << "shifted with its sign, then masked";
    EXPECT_EQ(table.GetData(1, 2, 0, false), -1);
    EXPECT_EQ(table.GetData(0, 3, 0, false), 0) << "a field of no width";

    // With true as its last argument the call writes. 0b1110 is cut to 0b110 and put at bit 4,
    // which turns the word into 0b1110'0101 and leaves its lower bits alone.
    table.GetData(0, 1, 0b1110, true);
    EXPECT_EQ(table.GetData(0, 1, 0, false), 0b110) << "only the field's bits are written";
    EXPECT_EQ(table.GetData(0, 2, 0, false), 0b1110'0101 >> 3);
    table.GetData(0, 2, 1000, true);
    EXPECT_EQ(table.GetData(0, 2, 0, false), 1000 >> 3) << "a whole word is written unshifted";

    EXPECT_EQ(table.GetData(1, 0, "", false), "yo");
    // Writing a number into a text column changes nothing. Asking with the wrong kind or past the
    // last row gives 0 or an empty text and does not throw.
    EXPECT_EQ(table.GetData(1, 0, 5, true), 0);
    EXPECT_EQ(table.GetData(1, 0, "", false), "yo");
    EXPECT_EQ(table.GetData(1, 1, "", false), "");
    EXPECT_EQ(table.GetData(2, 1, 0, false), 0);
    EXPECT_EQ(table.GetData(2, 0, "", false), "");
}

// The test font has cells of 10 by 20 and advances of 9; glyphs stand 1 apart.
class TextTest : public Toolkit {
protected:
    std::shared_ptr<UIText> Text(std::string text, TextAlign align = TextAlign::TOP_LEFT, float wrap = 1000) {
        const auto label = Add<UIText>();
        // The alignment and the wrap width come before the text, so that the first layout already
        // uses them.
        label->AlignStyle = align;
        label->SetWidth(wrap);
        label->Set("mono", std::move(text), Color::WHITE);
        return label;
    }
    std::vector<Vector2> Glyphs() {
        std::vector<Vector2> at;
        for (const UISpriteX& glyph : Drawn()) at.push_back(glyph.Position());
        return at;
    }
    // Lists the heights of the lines in drawing order, merging neighbours of equal height. A line
    // without glyphs does not appear.
    std::vector<float> Rows() {
        std::vector<float> rows;
        for (const Vector2& glyph : Glyphs()) {
            if (rows.empty() || rows.back() != glyph.y) rows.push_back(glyph.y);
        }
        return rows;
    }
};

TEST_F(TextTest, CentredTextShiftsEveryLineAlikeAndFindsItsMiddleAcross) {
    Text("ab", TextAlign::CENTER_CENTER);
    // 105 and 115 from the left, moved by half of 200 - 19; the line against the top, moved down by 80.
    EXPECT_THAT(Glyphs(), ElementsAre(Vector2{195.5f, 209}, Vector2{205.5f, 209}));
    root->RemoveAll();
    const auto three = Text("ab\nc\nef", TextAlign::CENTER_CENTER);
    // A changed field needs UpdateText to take effect.
    three->AutoLine = false;
    three->UpdateText();
    // The first line stands where a single line stood, and the others follow 21 lower each: the
    // block is not centred by its own height.
    EXPECT_THAT(Rows(), ElementsAre(209, 188, 167));
    EXPECT_EQ(Glyphs()[2].x, 105 + 0.5f * (200 - 9)) << "each line is centred on its own width";
    root->RemoveAll();
    Text("ab", TextAlign::TOP_CENTER);
    EXPECT_THAT(Glyphs(), ElementsAre(Vector2{195.5f, 289}, Vector2{205.5f, 289}));
}

TEST_F(TextTest, LinesBreakShortOfTheWrapWidthAndKeepTheirInnerSpaces) {
    // A word "aa" measures 9 + 1 + 9 = 19, and a space after it 1 + 9: "aa bb" takes 48.
    EXPECT_THAT(Rows(), testing::IsEmpty());
    // 95 % of 51 is 48.45, just above the 48 needed; 95 % of 50.5 is 47.975, just below.
    Text("aa bb", TextAlign::TOP_LEFT, 51);
    EXPECT_EQ(Count(Rows()), 1) << "48 fits in 95 % of 51";
    root->RemoveAll();
    Text("aa bb", TextAlign::TOP_LEFT, 50.5f);
    EXPECT_EQ(Count(Rows()), 2) << "but not in 95 % of 50.5";
    root->RemoveAll();
    Text("aa bb", TextAlign::TOP_LEFT, 0);
    EXPECT_EQ(Count(Rows()), 2) << "with no wrap width, a word a line";
    root->RemoveAll();
    Text("a  b", TextAlign::TOP_LEFT, 1000);
    // Spaces are glyphs too, and are drawn as sprites.
    EXPECT_EQ(Count(Drawn()), 4) << "two spaces stay";
    root->RemoveAll();

    // With automatic lines the empty line is dropped, which leaves two lines of 21. Without them
    // it counts, though it draws nothing.
    const auto lines = Text("a\n\nb", TextAlign::TOP_LEFT, 1000);
    EXPECT_EQ(Count(Rows()), 2);
    EXPECT_EQ(lines->GetTextHeight(), 2 * 21);
    lines->AutoLine = false;
    lines->UpdateText();
    EXPECT_EQ(lines->GetTextHeight(), 3 * 21);
    // An empty text removes the glyphs but leaves the height of the layout before it.
    lines->SetText("");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(lines->GetTextHeight(), 3 * 21);
}

TEST_F(TextTest, AZoomDoublesTheCellsAndTheSameLayoutComesOutTwice) {
    const auto label = Text("ab\ncd");
    label->SetSize(2, true);
    const std::vector<Vector2> first = Glyphs();
    EXPECT_EQ(root->drawn[0].Size(), (Vector2{20, 40}));
    // The next glyph starts 19 further on and not 20, so the gap between letters stays at 1
    // whatever the zoom.
    EXPECT_EQ(first[1].x - first[0].x, 2 * 9 + 1) << "the advance is zoomed, the spacing not";
    label->UpdateText();
    EXPECT_EQ(Glyphs(), first);
}

TEST_F(Toolkit, ALayoutAppliesShortValuesOnlyFromTwoCharactersAndTrimsItsTexts) {
    Resources::Define(R"(<Resources><Text path='layout2'><![CDATA[<UI><UIElem>
        <UIButton id="1" type="click" rect="100, 100, 200, 200" enable="0" visible="no"><Hover material="mono" rect="0,0,8,4"/></UIButton>
        <UIButton id="9" type="Click" rect="0,0,1,1"/>
        <UIText id="2" rect="0,0,300,300" font="mono" chargap="5" linegap="05" enable="false">
            two words
            and more	</UIText>
        <UIText id="3" rect="0,0,300,300" font="mono" autoline="false">one line</UIText>
        <UIImage id="4" rect="0,0,10,10"/></UIElem>
        <UIAnimation><Animation id="5" control_id="1,2,4"><Rotate time="0.2" angle="90" restore="true"/>
        <Translate time="0.2" offset="0,50" restore="true"/></Animation></UIAnimation></UI>]]></Text>
        <Template path="Screen2"><UIManager/><UIHelper m_ui_cfgxml="layout2" m_ui_material_path="font/" m_font_path=""
            m_UIManagerRef="."/></Template></Resources>)");
    const Ref<UIHelper> helper = Instantiate("Screen2")->GetComponent<UIHelper>();
    const auto& controls = helper->m_control_table;
    EXPECT_FALSE(controls.contains(9)) << "type names are exact";
    auto& button = dynamic_cast<UIClickButton&>(*controls.at(1));
    EXPECT_TRUE(button.Enable) << "one character is not enough to change it";
    EXPECT_FALSE(button.Visible);
    auto& text = dynamic_cast<UIText&>(*controls.at(2));
    // A gap of "5" is one character long and is ignored, so the default of 1 remains; "05" has two
    // and is taken as 5.
    EXPECT_EQ(text.CharacterSpacing, 1);
    EXPECT_EQ(text.LineSpacing, 5);
    EXPECT_FALSE(text.Enable);
    // The white space at both ends goes, the tab included, while the line break and the
    // indentation inside stay.
    EXPECT_EQ(text.GetText(), "two words\n            and more");
    EXPECT_EQ(text.GetTextHeight(), 4 * 25) << "with no wrap width, a word a line";
    EXPECT_EQ(dynamic_cast<UIText&>(*controls.at(3)).GetTextHeight(), 21);

    // Moved over to root, so that the touches and the drawing of the fixture reach it.
    helper->m_UIManagerRef->Remove(button);
    root->Add(controls.at(1));
    button.Visible = true;
    Send(Began, {200, 200});
    EXPECT_EQ(Count(Drawn()), 1) << "the hover of the layout, over a button that has no art";

    helper->StartAnimation(5);
    // Half of the 0.2 seconds, so about half of the way of 50. The tolerance allows for a frame
    // more or less.
    Engine::StepFor(0.1f);
    EXPECT_NEAR(dynamic_cast<UIImage&>(*controls.at(4)).GetRect().y, 25, 5);
    EXPECT_NEAR(text.GetRect().y, 25, 5) << "a text moves";
    Engine::StepFor(0.3f);
    EXPECT_EQ(button.GetRect(), (Rect{100, 100, 200, 200})) << "restored at the end";
    EXPECT_EQ(text.GetRect(), (Rect{0, 0, 300, 300}));
}

// A pass ends in the frame in which its time runs out, and what follows it comes a frame later: with frames of
// 0.1 s a pass of 1 s takes 1.1 s.
TEST(UIAnimations, AMoveEndsStaysJumpsBackReturnsOrRepeatsByItsFlags) {
    // Holds the flags of a move, the x expected at frames 15 and 25, and whether it still runs
    // after 35 frames.
    struct Case {
        const char* name;
        bool restore, loop, reverse;
        float at1_5, at2_5;
        bool runs;
    };
    // A pass takes 11 frames. At frame 15 the second one is 4 frames in: a loop stands at 40, a
    // return at 100 - 40 = 60. At frame 25 a third pass is 3 frames in, at 30, while restore and
    // reverse has finished at 0.
    const Case cases[] = {{"plain", false, false, false, 100, 100, false},
                          {"restore", true, false, false, 0, 0, false},
                          {"restore and reverse", true, false, true, 60, 0, false},
                          {"loop and reverse", false, true, true, 60, 30, true},
                          {"loop", false, true, false, 40, 30, true}};
    for (const Case& c : cases) {
        UIAnimations animation;
        animation.translate = {.have = true, .time = 1, .offset = {100, 0}, .restore = c.restore, .loop = c.loop,
                               .reverse = c.reverse};
        animation.Reset();
        animation.Start();
        float x = 0;
        std::vector<float> samples;
        // 35 frames outlast the 22 that a move there and back takes, so whatever ends has ended.
        for (int frame = 1; frame <= 35; frame++) {
            animation.Update(0.1f);
            // Read only while the move is on, so x keeps the last value reported. Reading matters
            // as well: it is what lets a finished pass go, as the end of this test shows.
            if (animation.IsTranslating()) x = animation.GetTranslate().x;
            if (frame == 15 || frame == 25) samples.push_back(x);
        }
        EXPECT_NEAR(samples[0], c.at1_5, 5) << c.name;
        EXPECT_NEAR(samples[1], c.at2_5, 5) << c.name;
        EXPECT_EQ(animation.IsRuning(), c.runs) << c.name;
        if (!c.runs) {
            EXPECT_EQ(x, c.at2_5) << c.name << " comes to rest exactly";
        }
    }

    UIAnimations both;
    both.translate = {.have = true, .time = 1, .offset = {100, 50}};
    both.rotate = {.have = true, .time = 1, .offset = 1};
    both.Reset();
    both.Start();
    // Five seconds in one step on a pass of one second: the offset is held at its end and does not
    // overshoot to 500.
    both.Update(5);
    EXPECT_EQ(both.GetTranslate(), (Vector2{100, 50})) << "a long frame ends the pass exactly";
    EXPECT_EQ(both.translate.status, UIAnimations::state::end);
    both.Update(0.1f);
    both.GetTranslate();
    EXPECT_FALSE(both.IsTranslating()) << "and the next read lets it go";
    both.Reset();
    both.Start();
    // Stop ends the move alone, so the two kinds of animation have to be asked about separately.
    both.Stop();
    EXPECT_FALSE(both.IsTranslating());
    EXPECT_TRUE(both.IsRotating()) << "a stop leaves the turn";
}

TEST(Configure, CommentsGoWithTheNextLineAndBracketsAreKeysUnlessTheyCloseTheLine) {
    Configure text;
    // comment1 is the comment line before a key, and a blank line between does not lose it;
    // comment2 is the comment behind the value. Of two comment lines in a row the last is kept.
    ASSERT_TRUE(text.Load("[s]\n# one\n\nk = v # tail\n# a\n# b\nj = 1\n[x = 2\n[]\nt = ()\n"));
    EXPECT_EQ(text.GetValue("s", "k")->comment1, "one");
    EXPECT_EQ(text.GetValue("s", "k")->comment2, "tail");
    EXPECT_EQ(text.GetSingle("s", "k"), "v");
    EXPECT_EQ(text.GetValue("s", "j")->comment1, "b");
    // Without a closing bracket the line is a plain key with its bracket. The line [] opens no
    // section either, since t is still found in s.
    EXPECT_EQ(text.GetSingle("s", "[x"), "2");
    EXPECT_EQ(text.GetSingle("s", "t"), "()") << "too short to be a list";
    EXPECT_EQ(text.CountArray("s", "t"), -1);
    EXPECT_FALSE(text.GetSection("x"));
    // Setting does not create a missing key, and adding does not overwrite one that exists.
    EXPECT_FALSE(text.SetSingle("s", "missing", "1"));
    EXPECT_FALSE(text.AddValueSingle("s", "k", "again", "", ""));
    EXPECT_EQ(text.GetSingle("s", "k"), "v");
}

TEST(Sprite2D, ShapesFollowTheSpritesSizeAndTurn) {
    Sprite2D ball;
    ball.SetSize({40, 20});
    ball.SetLocalCollideType(Sprite2D::CollideType::Circle);
    // Centre and radius, as parts of half the smaller side: 1 becomes 10 for a sprite of 40 by 20.
    ball.SetLocalCollidePointers({0, 0, 1});
    EXPECT_THAT(ball.GlobalCollidePointers(), ElementsAre(0, 0, 10)) << "half the smaller side";

    Sprite2D box;
    box.SetSize({40, 20});
    box.SetPosition({100, 50});
    box.SetRotation(std::numbers::pi_v<float> / 2);
    box.SetLocalCollideType(Sprite2D::CollideType::Rectangle);
    // Corners in units of half the size. They are turned first and stretched afterwards: (-1, -1)
    // turns to (1, -1) and lands at (100 + 20, 50 - 10) = (120, 40), so the box stays 40 wide and
    // the list starts at another corner.
    box.SetLocalCollidePointers({-1, -1, 1, 1});
    const std::vector<float> corners = box.GlobalCollidePointers();
    const std::vector<float> expected{120, 40, 120, 60, 80, 60, 80, 40};
    ASSERT_EQ(corners.size(), expected.size());
    for (int i = 0; i < Count(expected); i++) EXPECT_NEAR(corners[i], expected[i], 0.001f) << i;

    // Mounted on a turned parent, it is picked by its own rotation alone.
    Sprite2D parent;
    parent.SetRotation(std::numbers::pi_v<float> / 2);
    Sprite2D child;
    child.SetSize({40, 20});
    child.SetParent(&parent);
    // The child has no turn of its own, so it is picked as 40 wide and 20 high: 15 to the side is
    // inside, 15 up is outside. Counting the parent's turn would swap the two answers.
    child.SetMountRotation(true);
    child.SetMountPosition(true);
    EXPECT_TRUE(child.Pick({15, 0}));
    EXPECT_FALSE(child.Pick({0, 15}));
}

}  // namespace
}  // namespace zy::ui2d
