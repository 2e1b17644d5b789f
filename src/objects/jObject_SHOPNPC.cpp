// The player's shop stall: the NPC's update without kinds, events or chat, and the figure with
// its sign board and title.
#include "objects/jObject_SHOPNPC.h"

#include "media/text/FontSlots.h"
#include "core/FrameCounter.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_NPC.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {
enum class Anim : uint8_t { None, Blink, Phases };

// The offsets count from the stall's position on screen, so negative values lie to the left and
// above.
struct SignFrame {
    int frame, dx, dy;
};

// One look of the stall: the board, its animation (the blink frame, or the four phase frames;
// frame -1 draws nothing in that phase), the title box and colour, and whether the figure
// stands in front of the board.
struct StallLook {
    int kind;
    bool figureLast;
    SignFrame board;
    Anim anim;
    // Blink uses only the first entry, Phases all four in turn.
    SignFrame extra[4];
    int tx, ty, width;
    uint32_t colour;
};

constexpr uint32_t kTitle = 0xFF311000;
constexpr uint32_t kPale = 0xFFE1E1E1;

// The kinds run from 1 to 17 and from 32 to 34. A kind outside this table has no board and no
// title, but its figure is still drawn.
constexpr StallLook kLooks[] = {
    {1, true, {0, -45, -154}, Anim::None, {}, 20, -134, 75, kTitle},
    {2, false, {0, -55, -174}, Anim::None, {}, 13, -118, 75, kTitle},
    {3, false, {1, -58, -174}, Anim::None, {}, 12, -117, 75, kTitle},
    {4, false, {2, -72, -184}, Anim::None, {}, -4, -115, 75, kTitle},
    {5, false, {3, -57, -170}, Anim::Blink, {{4, -48, -167}}, 10, -156, 75, kTitle},
    {6, false, {5, -65, -155}, Anim::Phases, {{6, 57, -44}, {7, 57, -44}, {8, 57, -44}, {7, 57, -44}}, 4, -148, 75,
     kTitle},
    {7, false, {9, -72, -163}, Anim::None, {}, -2, -150, 75, kPale},
    {8, false, {10, -66, -184}, Anim::None, {}, 2, -175, 75, kTitle},
    {9, true, {11, -70, -184}, Anim::Blink, {{12, -70, -184}}, 0, -133, 75, kPale},
    {10, true, {13, -65, -174}, Anim::Phases,
     {{14, -12, -114}, {15, -12, -114}, {16, -12, -114}, {17, -12, -114}}, 4, -171, 75, kTitle},
    {11, true, {18, -70, -100}, Anim::Phases,
     {{19, -65, -129}, {20, -63, -131}, {21, -64, -130}, {22, -62, -130}}, 0, -122, 60, kTitle},
    {12, true, {23, -68, -173}, Anim::None, {}, 4, -118, 65, kTitle},
    {13, true, {24, -64, -174}, Anim::Phases,
     {{25, -64, -174}, {26, -64, -174}, {27, -64, -174}, {24, -64, -174}}, 4, -132, 75, kTitle},
    {14, true, {28, -64, -179}, Anim::Phases,
     {{29, -64, -179}, {30, -64, -179}, {28, -64, -179}, {-1, -64, -179}}, 7, -128, 63, kTitle},
    {15, true, {31, -64, -186}, Anim::Phases,
     {{32, -64, -186}, {33, -64, -186}, {34, -64, -186}, {31, -64, -186}}, 4, -130, 75, kTitle},
    {16, true, {35, -68, -184}, Anim::None, {}, 4, -142, 58, 0xFFFAF303},
    {17, true, {36, -80, -171}, Anim::None, {}, 2, -149, 75, kTitle},
    {32, true, {37, -64, -174}, Anim::Phases,
     {{38, -64, -174}, {39, -64, -174}, {40, -64, -174}, {38, -64, -174}}, 4, -120, 70, kTitle},
    {33, true, {41, -64, -174}, Anim::Phases,
     {{42, -64, -174}, {41, -64, -174}, {42, -64, -174}, {41, -64, -174}}, 2, -139, 70, kTitle},
    {34, true, {43, -64, -174}, Anim::Phases,
     {{44, -64, -174}, {45, -64, -174}, {46, -64, -174}, {43, -64, -174}}, 7, -139, 70, kTitle},
};

const StallLook* FindLook(int kind) {
    for (const StallLook& l : kLooks)
        if (l.kind == kind) return &l;
    return nullptr;
}

// Counted from 1: the font of the inventory and slot texts, and the interface font.
constexpr int kTitleFont = 2, kDefaultFont = 1;
constexpr float kTitleScale = 0.75f;
constexpr uint32_t kTitleFormat = 0x1001;
}  // namespace

// Reset covers only the base object. The title, its mode, the stall kind and the roam range keep
// their values, so a reused stall must have them set anew.
jObject_SHOPNPC::jObject_SHOPNPC() { jObject_SHOPNPC::Reset(); }

jObject_SHOPNPC::~jObject_SHOPNPC() { m_strTitle.Clear(); }

// The first four looks share kind 1 and the rest follow without a gap: 3 gives 1, 4 gives 2, 19
// gives 17 and 36 gives 34. The result is not checked against the table.
int jObject_SHOPNPC::KindFromLook(int look) {
    if (look < 0) return -1;
    return look <= 3 ? 1 : look - 2;
}

bool jObject_SHOPNPC::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;
    // The frame moves first, so the behaviour decides on the frame of this step.
    StepFrame();
    UpdateBehavior();
    return true;
}

void jObject_SHOPNPC::UpdateBehavior() {
    if (!g_pProject) return;
    // Action 0 loops only in state 0, action 1 plays once, and action 2 walks. Setting the loop
    // flag only when it differs avoids needless calls.
    switch (GetAction()) {
    case 0:
        if (m_nState == 0) {
            if (!IsLoop()) SetLoop(true);
        } else if (IsLoop()) {
            SetLoop(false);
        }
        npcroam::IdleSteps(*this);
        break;
    case 1:
        if (IsLoop()) SetLoop(false);
        npcroam::IdleAgain(*this);
        break;
    case 2: npcroam::WalkState(*this, m_bHopping); break;
    default: break;
    }
    // These two run after any action, including those the switch does not handle.
    npcroam::WalkStep(*this, m_bHopping);
    npcroam::RoamStep(*this, m_nRoamRange, m_bHopping);
}

const char16_t* jObject_SHOPNPC::TitleText() const {
    return m_nTitleMode == 2 ? m_strTitle.c_str() : GetStringText(kDefaultTitleText);
}

// Draws the board, then its animated piece over it, then the title on top. Without the sign sprite
// the title is still drawn.
void jObject_SHOPNPC::DrawSign(int sx, int sy) {
    const StallLook* look = FindLook(m_nStallKind);
    if (!look) return;
    if (g_MyStage.m_pShopSignSprite) {
        g_MyStage.m_pShopSignSprite->Draw(look->board.frame, sx + look->board.dx, sy + look->board.dy);
        const SignFrame* extra = nullptr;
        // The extra frame shows for the first 5 of 10 game frames.
        if (look->anim == Anim::Blink && g_nFrameCount % 10 < 5) extra = &look->extra[0];
        // Each phase lasts 10 frames in a cycle of 40, so a count of 65 leaves 25 and picks entry
        // 2.
        if (look->anim == Anim::Phases) extra = &look->extra[(g_nFrameCount % 40) / 10];
        if (extra && extra->frame >= 0) g_MyStage.m_pShopSignSprite->Draw(extra->frame, sx + extra->dx, sy + extra->dy);
    }
    if (!g_pFontManager) return;
    const char16_t* title = TitleText();
    // The box height follows the scaled font: a font height of 16 gives 12, and 10 for kind 14.
    // The fraction is cut off below.
    float line = static_cast<float>(g_pFontManager->GetFontHeight()) * kTitleScale;
    if (m_nStallKind == 14) line -= 2.0f;
    g_pFontManager->DrawTextEx(sx + look->tx, sy + look->ty, static_cast<float>(look->width),
                               static_cast<float>(static_cast<int>(line)), title ? title : u"", kTitleFormat,
                               kTitleScale, look->colour, false, false, false);
}

void jObject_SHOPNPC::Draw(const RECT& view, uint32_t) {
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* fs = NpcFrameOnScreen(*this, view, x, y, ox, oy);
    // A negative kind hides the figure as well as the sign. Returning here leaves the font
    // selection untouched.
    if (!fs || m_nStallKind < 0) return;
    int sx = 0, sy = 0;
    GetScreenPos(view, &sx, &sy);
    // Must come before either call of DrawSign, since the title is drawn with the selected font.
    // The default is put back at the end for later text.
    SelectGuiFontSlot(kTitleFont);
    const StallLook* look = FindLook(m_nStallKind);
    const bool figureLast = look && look->figureLast;
    // What is drawn later covers what came before, so the sign goes first when the figure stands
    // in front.
    if (figureLast) DrawSign(sx, sy);
    // The figure is placed from the stall's screen position, 3 to the right and 40 up. The place
    // found by NpcFrameOnScreen is not used, only its offsets.
    fs->DrawCenterEx(sx + 3, sy - 40, GetDirection(), 1.0f, GetAngle(), m_dwColor, static_cast<float>(ox),
                     static_cast<float>(oy));
    m_nFrameLayer = 0;
    if (!figureLast) DrawSign(sx, sy);
    SelectGuiFontSlot(kDefaultFont);
    if (g_pFontManager) g_pFontManager->Flush();
}
