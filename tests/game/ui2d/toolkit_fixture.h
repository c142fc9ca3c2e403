// A small set of packs, a font, and a manager that keeps what its controls draw and report.
#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "game/ui2d/controls/ui_captioned.h"
#include "game/ui2d/controls/ui_gestures.h"
#include "game/ui2d/packs/res2d_manager.h"
#include "game/ui2d/ui_constant.h"
#include "game/ui2d/ui_helper.h"
#include "support/screen_size.h"

namespace zy::ui2d {

using enum TouchPhase;
using testing::ElementsAre;

// Unit 0 has a first frame of nineteen images and a second frame with a single box, while units 1
// and 2 each hold one 32 by 32 image. The tests lean on these counts and sizes, and on the two
// small units coming last.
inline constexpr const char* FIXTURE = R"(<Resources>
  <Packs2D path="_Old/_UI" materials="1">
    <Unit>
      <Image rect="0 0 10 16"/><Box size="7 9"/><Caption>é𝄞</Caption><Line/>
      <Frame><Repeat count="19" index="i"><Place image="0"/></Repeat></Frame>
      <Frame><Place box="0" at="5 6"/></Frame>
      <Step frame="0"/><Step frame="1"/>
    </Unit>
    <Repeat count="2" index="i"><Unit><Image rect="0 0 32 32"/><Frame><Place image="0"/></Frame><Step frame="0"/></Unit></Repeat>
    <Table><Texts name="a"/><Numbers name="b"/><Row a="é𝄞" b="-7"/></Table>
    <File>abc</File>
  </Packs2D>
  <Material path="font/mono_M" shader="Overlay" _MainTex="toolkit/page0.svg"/>
</Resources>)";

class Recorder : public UIManager, public UIHandler {
public:
    void DrawSprite(UISpriteX& sprite) override { drawn.push_back(sprite); }
    void HandleEvent(UIControl& control, int command, float wparam, float lparam) override {
        // The record is made before onCommand runs, because that callback may destroy the control,
        // and nothing here touches the control afterwards. Numbers keep three significant digits,
        // so a quarter turn reads 1.57.
        commands.push_back(fmt::format("{}:{} {:.3g} {:.3g}", control.Id, command, wparam, lparam));
        if (onCommand) onCommand();
    }

    std::vector<UISpriteX> drawn;
    std::vector<std::string> commands;
    std::function<void()> onCommand;
};

class Toolkit : public testing::Test {
protected:
    // Declared first, so it is built before the constructor body changes the screen size and is
    // destroyed after the other members.
    const KeptScreenSize keptScreen;

    Toolkit() {
        Resources::Define(FIXTURE);
        Resources::Define("<Resources><Text path='font/mono_cfg'>160 160 10 20 0 0\n" +
                          Join(std::vector<std::string>(95, "9"), " ") + "</Text></Resources>");
        UseScreen(960, 640);
        root->SetUIHandler(root.Get());
    }

    // The scale factors are worked out from the current size, so InitScreenInfo has to follow
    // SetSize.
    static void UseScreen(int width, int height) {
        Screen::SetSize(width, height);
        UIConstant::InitScreenInfo();
    }
    std::shared_ptr<UnitUI> Unit(int index) {
        packs.Init(index);
        return packs.vUI[index];
    }
    template <class Control>
    std::shared_ptr<Control> Add() {
        auto control = std::make_shared<Control>();
        // Spans 100 to 300 on both axes, so the middle is (200, 200).
        control->SetRect({100, 100, 200, 200});
        control->Enable = true;
        root->Add(control);
        return control;
    }
    void Send(TouchPhase phase, Vector2 at, int finger = 0) {
        root->HandleInput({.fingerId = finger, .position = at, .phase = phase});
    }
    // The last point of a longer stroke is sent twice, as the final move and as the lift, and a
    // single point makes a plain tap. The list must not be empty, since front is called on it.
    void Stroke(std::vector<Vector2> points) {
        Send(Began, points.front());
        for (int i = 1; i < Count(points); i++) Send(Moved, points[i]);
        Send(Ended, points.back());
    }
    // What a new control reports for a stroke through its middle and then a tap.
    template <class Control>
    std::string CommandsOf() {
        root->RemoveAll();
        Add<Control>();
        Stroke({{250, 200}, {200, 250}, {150, 200}});
        Stroke({{200, 200}});
        // Taking the commands leaves the list empty for the next kind of control.
        return Join(std::exchange(root->commands, {}), ", ");
    }
    // Returns the live list, so the next call replaces what an earlier reference shows.
    std::vector<UISpriteX>& Drawn() {
        root->drawn.clear();
        Engine::Step();
        return root->drawn;
    }
    // CDATA keeps the layout's markup as plain text, so the xml must not contain the sequence that
    // closes such a section.
    Ref<UIHelper> Layout(const std::string& xml) {
        Resources::Define("<Resources><Text path='layout'><![CDATA[" + xml + R"(]]></Text><Template path="Screen">
            <UIManager/><UIHelper m_ui_cfgxml="layout" m_UIManagerRef="."/></Template></Resources>)");
        return Instantiate("Screen")->GetComponent<UIHelper>();
    }

    Res2DManager& packs = Res2DManager::GetInstance();
    Ref<Recorder> root = Object::Create("Root")->AddComponent<Recorder>();
};

}  // namespace zy::ui2d
