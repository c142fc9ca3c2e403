#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "support/page.h"
#include "support/pictures.h"

namespace zy {
namespace {

// A red box before the world's camera, and a page over it. The page costs one draw, the box another.
class PageOverTheWorld : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(240, 160);
        world = MakeObject(R"(<Camera clearFlags="SolidColor"/>
                              <Object position="0 0 10"><Model shader="Unlit"><Box size="4" color="#f00"/></Model></Object>)");
    }
    void TearDown() override { Screen::SetSize(mWidth, mHeight); }

    // The picture's red in the middle and at the reddest of its corners, and how many draws it took.
    struct Seen {
        int middle, corner, draws;
    };
    static Seen Look() {
        const Image picture = Display::Capture();
        int corner = 0;
        for (const auto& [x, y] : {std::pair{1, 1}, {238, 1}, {1, 158}, {238, 158}})
            corner = std::max<int>(corner, picture.At(x, y)[0]);
        return {picture.At(120, 80)[0], corner, Display::LastFrame().draws};
    }

    Ref<Object> world;

private:
    const int mWidth = Screen::Width();
    const int mHeight = Screen::Height();
};

TEST_F(PageOverTheWorld, AnOpaquePageOverAllOfItLeavesTheWorldOutAndLooksTheSame) {
    const Page hud(R"(<UiImage sprite="disc" size="40" color="#0f0"/>)", 2);
    const Page page(R"(<UiImage sprite="white" color="#3050a0"><Stretch/></UiImage>)", 10);
    const Seen covered = Look();
    EXPECT_EQ(covered.draws, 1);  // neither the world nor the page under it
    EXPECT_EQ(covered.middle, 0x30);
    EXPECT_EQ(covered.corner, 0x30);
    // Whatever stands over it is still drawn.
    const Page over(R"(<UiImage sprite="disc" size="60" color="#fff"/>)", 20);
    EXPECT_EQ(Look().draws, 2);
    EXPECT_EQ(Look().middle, 255);
}

// Each of these leaves some of the world in sight, which is then drawn as before.
TEST_F(PageOverTheWorld, APageThatLetsAnyOfItShowStillShowsIt) {
    const struct {
        const char* what;
        const char* xml;
        bool middle;  // the box shows through the page's middle, else at its corner only
    } cases[] = {
        {"fading in",
         R"(<UiGroup><Panel alpha="0.98"/><UiImage sprite="white" color="#3050a0"><Stretch/></UiImage></UiGroup>)",
         true},
        {"see-through", R"(<UiImage sprite="white" color="#3050a0f8"><Stretch/></UiImage>)", true},
        {"adding its light", R"(<UiImage sprite="white" color="#3050a0" additive="true"><Stretch/></UiImage>)", true},
        {"a picture with clear pixels", R"(<UiImage sprite="disc" color="#3050a0"><Stretch/></UiImage>)", false},
        {"short of the edges", R"(<UiImage sprite="white" color="#3050a0"><Stretch margin="20"/></UiImage>)", false},
        {"clipped",
         R"(<UiGroup><Panel clipRange="0 0 100 100"/><UiImage sprite="white" color="#3050a0"><Stretch/></UiImage></UiGroup>)",
         false},
        {"partly filled", R"(<UiImage sprite="white" color="#3050a0" amount="0.9"><Stretch/></UiImage>)", false},
    };
    for (const auto& [what, xml, middle] : cases) {
        const Page page(xml, 10);
        const Seen seen = Look();
        EXPECT_EQ(seen.draws, 2) << what;
        if (middle) {
            EXPECT_GT(seen.middle, 0x30) << what;
        } else {
            world->GetComponent<Camera>()->backgroundColor = Color::RED;
            EXPECT_EQ(Look().corner, 255) << what;
            world->GetComponent<Camera>()->backgroundColor = Color::BLACK;
        }
        DestroyNow(&page.Root());
    }
}

}  // namespace
}  // namespace zy
