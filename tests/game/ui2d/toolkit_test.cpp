/*
 * Checks the 2D toolkit from pack loading through controls, text, layouts and sprites to the
 * splash scene. Most tests put controls under the fixture's recorder, feed touches through its
 * input handler or step the engine, and then compare the commands and sprites it collected.
 * Commands pile up across strokes until a test takes them, whereas sprites are gathered afresh for
 * each call of Drawn. Only the Configure and Splash tests run without the fixture.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/ui2d/controls/ui_captioned.h"
#include "game/ui2d/controls/ui_gestures.h"
#include "game/ui2d/packs/res2d_manager.h"
#include "game/ui2d/text/configure.h"
#include "game/ui2d/ui_constant.h"
#include "game/ui2d/ui_helper.h"
#include "support/errors.h"
#include "toolkit_fixture.h"

namespace zy::ui2d {
namespace {

using testing::ElementsAre;

TEST_F(Toolkit, PacksLoadStepByStepAndShareMaterials) {
    // The order matters: the configuration is read first, then the wanted units, tables and files
    // are marked, and only then does stepwise loading begin.
    packs.LoadConfig();
    packs.SetResUI(0, 1);
    packs.SetResData(0);
    packs.SetResFile(0);
    packs.LoadResInit(Res2DManager::LOADMODE_STEPBY, 100);
    EXPECT_FALSE(packs.LoadResPro());
    while (!packs.LoadResPro()) {
    }
    EXPECT_EQ(packs.byLoadPercent, 100);
    // The box sits at 5 6 from the middle of the 960 by 640 screen with y turned over, which gives
    // 480 + 5 = 485 and 320 - 6 = 314.
    EXPECT_EQ(packs.vUI[0]->GetModulePositionRect(0, 3, 0), (Rect{485, 314, 7, 9}));
    EXPECT_EQ(packs.vDataTable[0]->GetData(0, 0, "", false), "é𝄞");
    EXPECT_EQ(packs.vDataTable[0]->GetData(0, 1, 0, false), -7);
    EXPECT_EQ(ToText(packs.vFile[0]->byData), "abc");
    // Both units use material 0, so it outlives the first release and goes with the second.
    packs.FreeUI(0, true);
    EXPECT_TRUE(packs.GetMaterial(0));
    packs.FreeUI(1, true);
    EXPECT_FALSE(packs.GetMaterial(0));
}

TEST_F(Toolkit, ADamagedRecordDoesNotShiftTheNextAndACutPackIsSurvived) {
    const auto pack = Resources::Load<TextAsset>("_Old/_UI/resUI");
    // Length in bytes of each of the two one-image records that end the pack. It has to change if
    // those units in FIXTURE change.
    constexpr int SMALL_UNIT = 44;
    pack->text[pack->text.size() - 2 * SMALL_UNIT + 1] = 0x7f;  // unit 1 claims thousands of materials
    packs.LoadConfig();
    packs.SetResUI(0, 2);
    packs.LoadImmediately(0);
    // The damaged unit comes out empty, yet unit 2 still reads correctly, so its start does not
    // depend on what unit 1 claims to contain.
    EXPECT_EQ(packs.vUI[1]->GetFrameCount(0), 0);
    EXPECT_EQ(packs.vUI[2]->GetModuleSize(0, 0, 0), (Vector2{32, 32}));

    // Cuts the pack one byte at a time, down to nothing, and loads unit 0 again at each length.
    // Releasing it first makes Unit read the shortened bytes.
    while (!pack->text.empty()) {
        pack->text.pop_back();
        packs.FreeUI(0, true);
        ASSERT_TRUE(Unit(0));
    }
    // Unlike a cut pack, a cut configuration is reported by an exception.
    Resources::Load<TextAsset>("_Old/_UI/res")->text.resize(9);
    EXPECT_THROW(packs.LoadConfig(), std::out_of_range);
}

TEST_F(Toolkit, EachKindOfControlReportsItsCommands) {
    EXPECT_EQ(CommandsOf<UIClickButton>(), "0:0 0 0, 0:0 0 0");
    EXPECT_EQ(CommandsOf<UIImage>(), "0:0 0 0, 0:0 0 0");
    EXPECT_EQ(CommandsOf<UIFrame>(), "0:0 0 0, 0:0 0 0");
    EXPECT_EQ(CommandsOf<UIPushButton>(), "0:0 0 0, 0:1 0 0");
    EXPECT_EQ(CommandsOf<UISelectButton>(), "0:0 0 0");
    // The stroke goes from the right of the middle to above it and then to its left, so the angles
    // are a quarter and a half turn, each at distance 50.
    EXPECT_EQ(CommandsOf<UIJoystickButton>(), "0:0 0 0, 0:1 1.57 50, 0:1 3.14 50, 0:2 0 0, 0:0 0 0, 0:2 0 0");
    EXPECT_EQ(CommandsOf<UIWheelButton>(), "0:0 0 0, 0:1 1.57 0, 0:1 3.14 0, 0:2 0 0, 0:0 0 0, 0:2 0 0");
    // Here each angle is the turn since the previous point, so 1.57 comes twice, and the tap adds
    // no command.
    EXPECT_EQ(CommandsOf<UIRotate>(), "0:0 0 0, 0:1 1.57 0, 0:1 1.57 0, 0:2 0 0");
    EXPECT_EQ(CommandsOf<UIMove>(), "0:0 250 200, 0:1 -50 50, 0:1 -50 -50, 0:3 150 200, 0:2 150 200, 0:0 200 200");

    root->RemoveAll();
    Add<UIZoom>();
    Send(Began, {150, 200});
    Send(Began, {200, 200}, 1);
    // The fingers go from 50 apart to 80 apart, which is reported as 30. Two touches and two lifts
    // still give one start and one end.
    Send(Moved, {230, 200}, 1);
    Send(Ended, {150, 200});
    Send(Ended, {230, 200}, 1);
    EXPECT_THAT(root->commands, ElementsAre("0:0 0 0", "0:1 30 0", "0:2 0 0"));
}

TEST_F(Toolkit, PanelsSpeakForTheirChildrenAndHandlersMayDestroyThem) {
    Add<UIClickButton>()->Id = 1;
    // A Ref does not keep the panel alive, so the last check can see that it is gone. A shared
    // pointer held here would prevent that.
    const Ref<UIPanelX> panel = Add<UIPanelX>().get();
    panel->Id = 2;
    auto child = std::make_shared<UIClickButton>();
    child->SetRect({100, 100, 200, 200});
    panel->Add(std::move(child));
    // Added last, the block takes the first stroke and nothing is reported. Once it is disabled,
    // the second stroke reaches the panel, which answers with its own Id for its child.
    const auto block = Add<UIBlock>();
    Stroke({{200, 200}});
    block->Enable = false;
    // Runs while the touch is still being handled, so the panel disappears under its caller, and a
    // second Destory must do no harm.
    root->onCommand = [&] {
        panel->Destory();
        panel->Destory();
        root->RemoveAll();
    };
    Stroke({{200, 200}});
    EXPECT_THAT(root->commands, ElementsAre("2:0 0 0"));
    EXPECT_FALSE(panel);
}

TEST_F(Toolkit, QuadsAndHitsFollowALargerScreen) {
    UseScreen(1920, 1280);
    const auto image = Add<UIImage>();
    image->AddObject({Unit(1), 0});
    image->SetRect({100, 100, 32, 32});
    // At scale 2 the image covers 200 to 264 in pixels. The right edge is exclusive: 263 is a hit
    // and 264 is not.
    EXPECT_TRUE(image->PtInRect({200, 263}));
    EXPECT_FALSE(image->PtInRect({264, 200}));
    EXPECT_EQ(Drawn().at(0).Vertices(), (Corners{{{200, 264}, {264, 264}, {264, 200}, {200, 200}}}));
    // The clip leaves x from 116 and y up to 124, so the top left corner becomes (232, 248) in
    // pixels. That cuts 16 from the left and 132 - 124 = 8 from the top, and the UV moves by the
    // same amounts out of 256.
    image->SetClip({116, 0, 500, 124});
    EXPECT_EQ(Drawn().at(0).Vertices()[0], (Vector2{232, 248}));
    EXPECT_EQ(Drawn().at(0).UV()[0], (Vector2{16 / 256.0f, 1 - 8 / 256.0f}));
    // The image holds on to its unit after the manager lets go of it.
    packs.FreeUI(1, true);
    EXPECT_EQ(image->GetSize(), (Vector2{32, 32}));
}

TEST_F(Toolkit, NumbersAndTextsAreLaidOut) {
    const auto number = Add<UINumeric>();
    number->AlignStyle = UINumeric::enAlignStyle::right;
    number->Set(Unit(0), 0, "123");
    // The number is 33 wide and ends at the right edge, 300, so its centre lies 16.5 before it.
    EXPECT_EQ(number->GetObjectRect().Center(), (Vector2{300 - 16.5f, 200}));
    root->RemoveAll();

    const auto text = Add<UIText>();
    text->AlignStyle = TextAlign::TOP_RIGHT;
    text->Set("mono", "ab cd ef", Color::RED, 60);
    // Eight characters give seven sprites, because the space where the line wraps is not drawn.
    ASSERT_EQ(Count(Drawn()), 7);
    EXPECT_EQ(root->drawn[5].Position(), (Vector2{286, 268}));
    text->Set("font2", "é世", Color::RED);
    EXPECT_EQ(Count(Drawn()), 1);
    root->RemoveAll();

    const auto button = Add<UITextButton>();
    button->SetText("mono", "a", Color::WHITE);
    button->SetTextColor(Color::GREEN, Color::BLUE);
    // There is no lift, so the button is still held and shows its second colour.
    Send(Began, {200, 200});
    EXPECT_EQ(Drawn().at(0).Color, Color::BLUE);
    root->RemoveAll();

    const auto label = Add<UILabelX>();
    const auto table = std::make_shared<TextAsset>(TextAsset{"[f]\nheight = 20\nchars = (\n(65 A 0 0 60 20)\n)"});
    label->SetFont(std::make_shared<UIFontInfo>("f", nullptr, table));
    label->SetText("AAAA");
    // Each letter is 60 wide: three take 180 of the 200 available, and a fourth would end at 240.
    EXPECT_EQ(Count(Drawn()), 3);
    EXPECT_THROW(CvFont(nullptr, "1 2 3\n4"), std::invalid_argument);
}

TEST_F(Toolkit, TheScrollerGlidesSnapsAndWraps) {
    const auto scroller = Add<UIScroller>();
    scroller->SetScroller(UIScroller::ScrollerDir::Horizontal, 0, 2000, 100);
    Stroke({{250, 200}, {220, 200}, {190, 200}});
    // Two moves of 30 to the left add up to 60, and the glide only starts after the lift.
    EXPECT_EQ(scroller->ScrollerPos(), 60);
    Engine::StepFor(2);
    // The glide comes to rest on a multiple of the step of 100, and command 3 reports it as 800 /
    // 100 = 8.
    EXPECT_EQ(scroller->ScrollerPos(), 800);
    Stroke({{250, 200}});
    EXPECT_THAT(root->commands, ElementsAre("0:1 30 0", "0:3 8 0", "0:4 1 0"));
    scroller->Loop = true;
    scroller->OnMove(-830, 0);
    // 800 - 830 = -30, which wraps round the length of 2000 to 1970.
    EXPECT_EQ(scroller->ScrollerPos(), 1970);
}

TEST_F(Toolkit, AFlipBookHoldsItsLastFrame) {
    const auto book = std::make_shared<UIAnimation>(root.Get());
    root->Add(book);
    book->AddAnimation("a", Unit(0));
    book->PlayAnimation("a");
    // The first step shows the frame of nineteen images, and the second, the single box, stays on
    // screen when the animation is over.
    EXPECT_EQ(Count(Drawn()), 19);
    Engine::StepFor(0.13f);
    EXPECT_EQ(Count(Drawn()), 1);
    EXPECT_TRUE(book->IsOverPlayAnimation());
}

TEST_F(Toolkit, ALayoutMovesAndTurnsControlsThatHaveNoArt) {
    const Ref<UIHelper> helper = Layout(R"(<UI><UIElem>
        <UIButton type="odd"/><UIButton id="1" type="push" rect="10,20,30,40"/><UIImage id="2" rect="0,0,5,5"/>
        <UIText id="3" rect="0,0,99,99" font="mono" chargap="5" linegap="05"> hi </UIText></UIElem>
        <UIAnimation><Animation id="7" control_id="1,2,3"><Rotate time="0.5" angle="90"/>
        <Translate time="0.5" offset="100,0" restore="true" reverse="true"/></Animation></UIAnimation></UI>)");
    const auto& text = dynamic_cast<UIText&>(*helper->m_control_table.at(3));
    // A chargap of "5" gives a spacing of 1, while a linegap of "05" gives 5.
    EXPECT_EQ((Vector2{text.CharacterSpacing, text.LineSpacing}), (Vector2{1, 5}));
    helper->StartAnimation(7);
    Engine::StepFor(0.5f);
    // Both effects run side by side, so the move of 100 is done after half a second. It averages
    // 200 a second, so the tolerance of 5 allows about 0.025 seconds of frame timing.
    EXPECT_NEAR(helper->m_control_table.at(1)->GetRect().x, 110, 5);
    Engine::StepFor(1);
    EXPECT_EQ(helper->m_control_table.at(1)->GetRect(), (Rect{10, 20, 30, 40}));
}

TEST_F(Toolkit, ABadLayoutKeepsWhatCameBefore) {
    const CaughtErrors errors;
    const auto helper =
        Layout(R"(<UI><UIElem><UIImage id="1" rect="0,0,5,5"/><UIImage id="2" rect="1,2"/></UIElem></UI>)");
    // The second image lacks two of its four numbers, so it is reported and left out while the
    // first stays.
    EXPECT_EQ(Count(helper->m_UIManagerRef->GetControls()), 1);
    EXPECT_TRUE(errors.Has("too few numbers"));
}

TEST_F(Toolkit, SpritesAreBatchedAndCollide) {
    const auto manager = Object::Create("Sprites")->AddComponent<Sprite2DManager>();
    const auto sprite = [&](Vector2 at, Sprite2D::CollideType type, std::vector<float> shape) {
        auto made = std::make_shared<Sprite2DAnimated>();
        made->AddAnimation("a", Sprite2DAnimated::CreateAnimation(*Unit(1)));
        made->PlayAnimation("a");
        made->SetPosition(at);
        made->SetLocalCollideType(type);
        made->SetLocalCollidePointers(shape);
        manager->Add(made);
        return made;
    };
    // Shapes are given in fractions of half the 32 by 32 sprite, so the box reaches 16 and the
    // ball has radius 16. At (30, 30) the nearest corner is about 19.8 away, a miss. At (30, 0)
    // the gap to the edge is 14, a hit.
    const auto box = sprite({0, 0}, Sprite2D::CollideType::Rectangle, {-1, -1, 1, 1});
    const auto ball = sprite({30, 30}, Sprite2D::CollideType::Circle, {0, 0, 1});
    Vector2 contact;
    EXPECT_FALSE(Sprite2DCollider::Collide(*box, *ball, contact));
    ball->SetPosition({30, 0});
    EXPECT_TRUE(Sprite2DCollider::Collide(*box, *ball, contact));
    Engine::Step();
    const Mesh& mesh = *manager->GetSpriteMesh()->Owner().GetComponent<MeshRenderer>()->mesh;
    // Both quads share one mesh part, and the second repeats the first's index pattern shifted by
    // its four vertices.
    EXPECT_THAT(mesh.indices, ElementsAre(0, 3, 1, 3, 2, 1, 4, 7, 5, 7, 6, 5));
    EXPECT_EQ(Count(mesh.Parts()), 1);
}

TEST(Configure, WritesBackWhatItRead) {
    Configure text;
    // A key ahead of the first section is dropped, a repeated key keeps its first value, and only
    // the first equals sign splits a line.
    ASSERT_TRUE(text.Load("lost = 1\r\n# top\r[a] # note\nk = x=y\nk = 2\nv = (1\t2  3)\ne = ( )\nt = (\n(4 5)\n)"));
    EXPECT_EQ(text.GetArray2("a", "t", 0, 1), "5");
    EXPECT_EQ(text.CountArray("a", "k"), -1);
    EXPECT_EQ(text.Save(), "#top\n[a]\t#note\nk = x=y\nv = (1 2 3)\ne = ( )\nt = (\n\t(4 5)\n)\n\n\n");
    // An empty row inside a nested array makes the whole load fail.
    EXPECT_FALSE(text.Load("[b]\nt = (\n()\n)"));
}

TEST(Splash, LoadsItsUnitAndATapEndsIt) {
    Scene::Load("Boot");
    Engine::StepFor(0.2f);
    EXPECT_TRUE(Res2DManager::GetInstance().GetMaterial(0));
    InputEvents::MouseMove({300, 300});
    InputEvents::Key("mouse 0", true);
    Engine::Step();
    // Pressing alone does not leave the scene. The release does, and it also frees the logo's
    // unit.
    EXPECT_EQ(Scene::Name(), "Boot");
    InputEvents::Key("mouse 0", false);
    Engine::StepFor(0.1f);
    EXPECT_EQ(Scene::Name(), "MainMenu");
    EXPECT_FALSE(Res2DManager::GetInstance().vUI[UIConstant::UI_LOGO_INDEX]);
}

}  // namespace
}  // namespace zy::ui2d
