// Controls that hold a value from 0 to 1. The track is the widget on their own object.
#pragma once

#include <vector>

#include "gui/event_listener.h"

namespace zy::gui {

class Sprite;
class Widget;

// Runs from left to right; on a track higher than wide, from top to bottom.
class Slider : public Component, public PointerHandler {
public:
    Ref<Sprite> fill;
    Ref<Widget> thumb;
    int steps = 0;  // 2 or more: only that many values
    Event<float> onChange;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 screenDelta) override;
    bool KeepsDrags() const override { return true; }

    float Value() const { return mValue; }
    // Notifies the handlers that are bound now.
    void SetValue(float value);
    void SetValueQuietly(float value);

protected:
    virtual void Refresh();
    // The share of the track that the thumb's middle cannot reach.
    virtual float ThumbShare() const { return 0; }
    Rect Track() const;
    bool IsVertical() const { return Track().height > Track().width; }

private:
    float Stepped(float value) const;
    float ValueUnderPointer() const;

    std::vector<Callback> mCallbacks;
    float mValue = 0;
    float mGrabOffset = 0;
};

// Its swatch takes the colour at the slider's position.
class ColorSlider : public Slider {
public:
    Ref<Widget> swatch;
    std::vector<Color> colors{Color::RED,  {1, 1, 0, 1},   Color::GREEN, Color::CYAN,
                              Color::BLUE, Color::MAGENTA, Color::RED};

    void Describe(Fields& f) override;
    Color CurrentColor() const;

private:
    void Refresh() override;
};

// Its thumb is as long as the share of the list that is in view. A DragPanel keeps it up to date, and follows it.
class ScrollBar : public Slider {
public:
    // Hidden at 1.
    void SetBarSize(float share);

private:
    void Refresh() override;
    float ThumbShare() const override { return mBarSize; }

    float mBarSize = 1;
};

}  // namespace zy::gui
