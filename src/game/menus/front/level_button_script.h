// One level on a stage map. The first click selects it, and a second starts it.
#pragma once

#include "engine/core/component.h"
#include "gui/event_listener.h"

namespace zy {

class MapPanelScript;

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class LevelButtonScript : public Component, public gui::PointerHandler {
public:
    enum class LevelButtonStatus { Normal, Locked, Boss, Infinity };

    void Describe(Fields& f) override;

    void Init(int mapId, int levelId, Ref<MapPanelScript> mapPanel);
    void CheckStatus();
    void OnClick() override;
    // Takes the highlight off.
    void Cancel();
    bool IsLocked() const { return m_Status == LevelButtonStatus::Locked; }

    Ref<gui::Sprite> Background;
    Ref<gui::Sprite> Highlight;
    Ref<gui::Label> Number;
    Ref<Object> BossMark;
    int m_MapID = 0;
    int m_LevelID = 0;

private:
    bool IsOpen() const;
    void Select();

    LevelButtonStatus m_Status = LevelButtonStatus::Normal;
    Ref<MapPanelScript> m_ParentMapPanel;
    bool mIsHighLight = false;
};

}  // namespace zy
