// The tutorial page: shows the pages of one sequence in turn, and then runs what follows that sequence.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/fx/tutorial_manager.h"

namespace zy {

namespace gui {
class Grid;
class Label;
}

class TutorialScript : public Component {
public:
    static constexpr int TutorialTexNum = 26;  // marks in the bar

    // None while no sequence is shown.
    static Ref<TutorialScript> GetInstance() { return mInstance; }

    void SetType(const std::string& value) { mTutorialType = value; }
    const std::string& GetType() const { return mTutorialType; }
    void OnClick(Ref<Object> go);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Ref<Object> RightButton;
    Ref<Object> LeftButton;
    Ref<Object> ExitButton;
    Ref<Object> FullScreenButton;
    Ref<Object> barTemplate;
    Ref<Object> TextureObject;  // a picture is a template of sprites, put below this
    Ref<gui::Grid> Grid;
    Ref<Object> ProgressBar;
    Ref<gui::Label> ProgressWords;  // the next button's words, over the gauge that stands in its place
    Ref<Object> TextAnchor;  // the top left corner of the picture
    Ref<Object> TextTemplate;

private:
    bool IsFreeWatch() const { return mTutorialType == TutorialTriggerType::FREE_WATCH; }
    void CreateMarks();
    void SetDepedency();
    void Fresh();
    void TurnTo(int index);
    void GetData(int index);
    void NameTheNextButton();
    void ShowPicture(const TutorialData& page);
    void LoadPicture();
    void SetBar();
    void FitToScreen();
    void KeepBehindLoadingScreen();
    void OnTutorialFinish();

    static inline Ref<TutorialScript> mInstance;

    std::vector<TutorialData> mToDoList;
    int currentIndex = 0;
    std::string mTutorialType;
    std::vector<Ref<Object>> barList;
    std::string currentTexturePath;  // of the picture shown, a template
    std::vector<Ref<Object>> textList;
    float skipTime = 1;       // real seconds before a page can be turned
    float realDeltaTime = 0;  // for which the page has been in view
    bool mFinished = false;
};

}  // namespace zy
