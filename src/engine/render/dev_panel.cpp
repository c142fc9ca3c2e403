/*
 * Draws the controls as coloured quads in a single mesh that is rebuilt every frame. LateUpdate
 * makes the overlay when there is none, empties the mesh and runs OnGUI, where each control adds
 * its boxes and reads the input on the spot; then it marks the mesh as changed. The overlay has
 * its own orthographic camera, scaled so that a unit is a pixel. Controls belong inside OnGUI:
 * what they add elsewhere is wiped by the next Clear, and before the first LateUpdate there is no
 * mesh. Focus is the one thing kept from frame to frame.
 */
#include "engine/render/dev_panel.h"

#include <cctype>

#include "base/text.h"
#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zy {
namespace {

// The characters from space to underscore, three dots by five: each octal digit is a row, the top one first.
constexpr int GLYPHS[] = {000000, 022202, 055000, 057575, 036736, 051245, 025253, 022000, 012221, 042224, 005250,
                          002720, 000024, 000700, 000002, 011244, 075557, 026227, 071747, 071317, 055711, 074717,
                          074757, 071122, 075757, 075717, 002020, 002024, 012421, 007070, 042124, 061202, 025743,
                          025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655,
                          044447, 057755, 065555, 025552, 065644, 025573, 065655, 034216, 072222, 055557, 055552,
                          055775, 055255, 055222, 071247, 032223, 044211, 062226, 025000, 000007};
constexpr float DOT = 2;
// Three dots of glyph and one of gap, 8 pixels in all.
constexpr float ADVANCE = 4 * DOT;
constexpr float LINE_HEIGHT = 8 * DOT;
constexpr float PADDING = 6;
constexpr Color BUTTON_COLOR = Color::FromBytes(30, 70, 100, 230);
constexpr Color FIELD_COLOR = Color::FromBytes(8, 14, 22, 230);

int GlyphOf(char character) {
    // The cast keeps bytes above 127 from reaching toupper as negative numbers, which is
    // undefined. Lower case shares the capitals' glyphs, and what falls outside the table shows as
    // a question mark.
    const int index = std::toupper(static_cast<unsigned char>(character)) - ' ';
    return GLYPHS[HasIndex(GLYPHS, index) ? index : '?' - ' '];
}

bool PressedIn(Rect area) {
    // Input counts y from the bottom and controls from the top: on a screen 600 high, a touch at
    // 580 is at 20 here.
    const auto inside = [&](Vector2 point) { return area.Contains({point.x, Screen::Height() - point.y}); };
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && inside(touch.position)) return true;
    }
    return Input::MouseButtonDown(0) && !Input::IsPointerCaptured() && inside(Input::MousePosition());
}

}  // namespace

void DevPanel::LateUpdate() {
    if (!mOverlay) MakeOverlay();
    // Set every frame, since the screen's height can change.
    mOverlay->GetComponent<Camera>()->orthographicSize = Screen::Height() / 2.0f;
    // A press anywhere drops the focus before OnGUI runs, and the field under it takes it back
    // there. Done afterwards, this would undo that.
    if (PressedIn({0, 0, INFINITE, INFINITE})) mFocus = {};
    mMesh->Clear();
    OnGUI();
    mMesh->Changed();
}

// Emptying mOverlay makes the next LateUpdate build a new one.
void DevPanel::OnDisable() { Destroy(std::exchange(mOverlay, nullptr)); }

void DevPanel::MakeOverlay() {
    mOverlay = Object::Create("Developer panel");
    mOverlay->SetTag(Camera::STAGE_TAG);
    const Ref<Camera> camera = mOverlay->AddComponent<Camera>();
    camera->stage = mOverlay;
    camera->depth = INFINITE;
    // Leaves what the cameras before it drew, which the panel lies over.
    camera->clearFlags = ClearFlags::Nothing;
    camera->orthographic = true;
    // The quads lie at z = 0, level with the camera, and a near plane ahead of it would cut them
    // off.
    camera->nearClipPlane = -1;
    const Ref<MeshRenderer> renderer = mOverlay->AddComponent<MeshRenderer>();
    // Shared with the renderer, so what AddBox adds is what gets drawn.
    renderer->mesh = mMesh = std::make_shared<Mesh>();
    renderer->SetMaterial(std::make_shared<Material>("Overlay"));
}

void DevPanel::AddBox(Rect area, Color color) {
    const auto corner = [&](float x, float y) {
        // Moves the origin to the middle and turns y upwards: on 800 by 600, (0, 0) becomes (-400,
        // 300). Top() is thus the lower edge on the screen.
        return Vertex({x - Screen::Width() / 2.0f, Screen::Height() / 2.0f - y, 0}, {}, color);
    };
    mMesh->AddQuad(corner(area.x, area.Top()), corner(area.x, area.y), corner(area.Right(), area.y),
                   corner(area.Right(), area.Top()));
}

void DevPanel::AddCharacter(Vector2 place, char character) {
    const int glyph = GlyphOf(character);
    for (int dot = 0; dot < 15; ++dot) {
        // The highest of the 15 bits is the top left dot. Dot 7 reads bit 7 and sits in column 1,
        // row 2, at an offset of (2, 4) pixels.
        if (glyph >> (14 - dot) & 1) AddBox({place.x + dot % 3 * DOT, place.y + dot / 3 * DOT, DOT, DOT}, Color::WHITE);
    }
}

void DevPanel::Label(Rect area, std::string_view text, bool centred) {
    // Five characters centred in a width of 200 start at (200 - 40) / 2 = 80; text too wide to
    // centre starts at the padding.
    const float left = area.x + std::max(centred ? (area.width - Count(text) * ADVANCE) / 2 : 0, PADDING);
    Vector2 place{left, centred ? area.Center().y - 2.5f * DOT : area.y + PADDING};
    for (char character : text) {
        if (character == '\n' || place.x + ADVANCE > area.Right()) place = {left, place.y + LINE_HEIGHT};
        // Only a row's upper edge is tested, so the last row may reach below the area.
        if (place.y >= area.Top()) return;
        if (character == '\n') continue;
        AddCharacter(place, character);
        place.x += ADVANCE;
    }
}

bool DevPanel::Button(Rect area, std::string_view text) {
    AddBox(area, BUTTON_COLOR);
    Label(area, text, true);
    return PressedIn(area);
}

std::string DevPanel::TextField(Rect area, std::string text) {
    // The area is the field's identity: one that moves loses the focus, and the caller must pass
    // the returned text in again next frame.
    if (PressedIn(area)) mFocus = area;
    for (char typed : mFocus == area ? Input::TypedText() : "") {
        if (typed == '\b') {
            // The max keeps an empty text at length 0 instead of -1.
            text = Substring(text, 0, std::max(CharacterCount(text) - 1, 0));
        } else if (typed == '\n') {
            mFocus = {};
        } else {
            text += typed;
        }
    }
    AddBox(area, FIELD_COLOR);
    // The cursor is added to the drawn copy and never to the text returned.
    Label(area, mFocus == area ? text + '_' : text);
    return text;
}

}  // namespace zy
