/*
 * Draws the contents of single statics in the NPC dialog and the small windows around it. A drawer
 * typically gets its static's origin, reads shared globals that other code has filled (the date,
 * the quest id, the two lists, the shown item id), builds one line of text and draws it. The
 * portrait takes another path: the script engine names the NPC, its live object is looked up, and
 * depth testing cuts its picture to the shape of the frame. Where the data is absent, a drawer
 * returns early or shows an empty line or frame.
 */
#include "ui/StaticRenderNpc.h"
#include "features/MonsterDictionary.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "platform/GfxDevice.h"
#include "scenes/MyResource.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderMessageBox.h"
#include "ui/StaticRenderNpcState.h"
#include "world/NpcRegistry.h"
#include "world/WorldDraw.h"

namespace npc_statics {

constexpr uint32_t kRed = 0xFFFF0000u, kDateColour = 0xFF5089EAu, kItemNameColour = 0xFFA5FEE0u;
constexpr uint32_t kStyleBold = 0x11u;

// An id may appear in several rows: 49225 has three, which differ in their string and in the
// fourth value (2, 33 and 63).
constexpr FixedTextRow kCaptions[] = {
    {49164, 1140267, -2, 2, 0, 0, kStyleOutlined, kGreenText},
    {49166, 1140101, 0, 2, 216, 14, kStylePlain, kGreenText},
    {49172, 1140268, 0, 2, 168, 14, kStylePlain, kWhiteText},
    {49222, 1042027, -2, 2, 0, 0, kStyleOutlined, kGreenText},
    {49225, 1140013, 0, 2, 180, 14, kStylePlain, kWhiteText},
    {49225, 1140014, 0, 33, 180, 14, kStylePlain, kWhiteText},
    {49225, 1111034, 0, 63, 180, 14, kStylePlain, kWhiteText},
    {49236, 300110, -2, 2, 0, 0, kStyleOutlined, kGreenText},
    {49238, 300115, 0, 2, 168, 14, kStylePlain, kWhiteText},
    {49245, 1072007, 0, 2, 200, 16, kStylePlain, kRed},
    {49271, 1140272, -2, 2, 0, 0, kStyleOutlined, kGreenText},
    {49273, 1140265, 0, 2, 216, 14, kStylePlain, kWhiteText},
    {61101, 1032234, 0, 0, 0, 0, kStyleOutlined, kWhiteText, 1, 0.66f},
};

// NPCs whose pictures do not suit the frame.
constexpr int32_t kUnframed[] = {4300105, 4300112, 4300114, 4300118, 4300120};
// Ids from this one upward are refused as well, so 4901017 can still pass and 4901018 cannot.
constexpr int32_t kFirstUnframedId = 4901018;

// Gives null both for an unknown name and for a holder without a sprite, so callers test the
// result before drawing.
jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// Asks the running script which NPC it belongs to. Without a Lua state the answer is 0, which the
// portrait then looks up like any other id.
int ScriptNpcId() {
    int id = 0;
    if (!g_pLuaState) return 0;
    LuaDispatcher call(g_pLuaState, "getNPCid", 1);
    call.PopInt(id);
    return id;
}

// Needs g_pFontManager to exist; the callers here get past StaticTextReady first.
void Line(const StaticOrigin& o, int dx, int dy, const std::u16string& text, uint32_t style, uint32_t colour) {
    g_pFontManager->DrawText(o.x + dx, o.y + dy, text.c_str(), style, 1.0f, colour, 255, 0xFF000000u);
}

// The NPC drawn into the frame where frame 1 of the frame sprite leaves its depth.
void DrawMaskedNpc(jSprite& frame, jObject& npc, int id, const StaticOrigin& o, int imageHeight) {
    plat::gfx::Device* dev = g_pD3DDevice->GetDevice();
    // The mask and the NPC have to be drawn at the same depth, because the second pass keeps just
    // the pixels whose depth is equal.
    SetSpriteQuadZ(0.0f);
    worlddraw::DepthEnable(dev, true);
    // With Always the mask frame passes whatever depth was there before, so its own shape is what
    // the next test finds.
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Always);
    frame.DrawCenter(1, o.x, o.y - 112);
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Equal);
    // The NPC is the shared object from g_mapNpcByKind, not a copy. Its position is borrowed for
    // this one draw and put back, or the NPC would stay at the dialog's screen coordinates.
    const double savedX = npc.m_dX.Get(), savedY = npc.m_dY.Get();
    npc.SetPos(o.x + 2, NpcPortraitY(id, o.y, imageHeight));
    npc.Draw(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, 0xFFFFFFFFu);
    npc.SetPos(savedX, savedY);
    // Puts back the depth function, the switched-off depth test and the quad depth of 1. Left at
    // Equal, later sprites would still be cut by the mask.
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::LessEqual);
    worlddraw::DepthEnable(dev, false);
    SetSpriteQuadZ(1.0f);
}

}  // namespace npc_statics

bool NpcFitsPortrait(int npcId, int textureHeight, int textureWidth) {
    // Limits are inclusive: an image 200 high and 500 wide still fits, 201 high does not.
    if (textureHeight > 200 || textureWidth > 500 || npcId >= npc_statics::kFirstUnframedId) return false;
    return std::find(std::begin(npc_statics::kUnframed), std::end(npc_statics::kUnframed), npcId) ==
           std::end(npc_statics::kUnframed);
}

double NpcPortraitY(int npcId, int originY, int imageHeight) {
    // One NPC has its own rule, in whole numbers: origin 300 and height 180 give 300 - 90 - 10 =
    // 200.
    if (npcId == 4314041) return originY - imageHeight / 2 - 10;
    // Images shorter than 220 move up by half the difference: origin 300 and height 180 give 300 -
    // 40 * 0.5 = 280. NPC 4300145 then stands 55 lower, at 335.
    const double y = originY - (220 - imageHeight) * 0.5;
    return npcId == 4300145 ? y + 55 : y;
}

void DrawNpcCaptionStatic(CGUIStatic& s) {
    // This static shows its own text, 44 above its origin; the others take their strings from the
    // caption table.
    if (s.m_nID == 49185) {
        StaticOrigin o;
        if (!StaticTextReady(s, o)) return;
        SelectFontSlot(9);
        g_pFontManager->DrawText(o.x, o.y - 44, s.m_szText, kStyleCentredOutlined, 1.0f, kWhiteText, 255,
                                 0xFF000000u);
        return;
    }
    DrawFixedTextRows(s, npc_statics::kCaptions, static_cast<int>(std::size(npc_statics::kCaptions)));
}

void DrawDateLineStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const DateLine& d = g_DateLine;
    // The hour picks one of two patterns and is written on a 12-hour scale: 15:05 uses string
    // 1074005 with hour 3, 9:05 uses 1074004 with hour 9.
    const bool morning = d.nHour < 12;
    const char16_t* pattern = GetStringText(morning ? 1074004 : 1074005);
    // A missing string becomes an empty pattern, since a string must not be built from null. The
    // arguments go in the order month, day, hour, minute.
    const std::u16string line = FormatFilled(pattern ? pattern : u"", {int64_t{d.nMonth}, int64_t{d.nDay},
                                                                        morning ? d.nHour : int64_t{d.nHour} - 12,
                                                                        int64_t{d.nMinute}});
    npc_statics::Line(o, 14, 28, line, npc_statics::kStyleBold, npc_statics::kDateColour);
}

void DrawCountdownStatic(CGUIStatic& s) {
    // A count of 0 is still drawn; a negative one means the countdown is off. The clock is placed
    // from the dialog's corner, not from the static's origin.
    if (g_nCountdownTicks < 0 || !s.m_pDialog) return;
    DrawTickClock(g_pCountdownDigits, g_nCountdownTicks, s.m_pDialog->m_x, s.m_pDialog->m_y + 26);
}

void DrawQuestTimeLineStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (g_nTimeLineQuestId < 0 || !StaticTextReady(s, o)) return;
    const auto q = g_MyInfoState.m_QuestData.find(g_nTimeLineQuestId);
    // A quest that is not in the player's data counts as having no time left, so the line vanishes
    // with it.
    const int t = q == g_MyInfoState.m_QuestData.end() ? 0 : q->second.limitTime;
    if (t <= 0) return;
    const char16_t* name = GetStringText(1140335);
    // The time left is split from seconds: 3725 gives 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes
    // and 5 seconds, shown as 01 : 02 : 05.
    const std::u16string line =
        FormatFilled(u"[ %s ]  %.2d : %.2d : %.2d", {std::u16string(name ? name : u""), int64_t{t / 60 >= 60 ? t / 3600 : 0},
                                                   int64_t{t / 60 % 60}, int64_t{t % 60}});
    npc_statics::Line(o, 0, 0, line, kStyleOutlined, kWhiteText);
}

void DrawNpcPortraitStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    const int id = npc_statics::ScriptNpcId();
    // An id without an entry, or with a null object, draws nothing at all, not even the empty
    // frame.
    const auto found = g_mapNpcByKind.find(id);
    if (found == g_mapNpcByKind.end() || !found->second) return;
    jObject& npc = *found->second;
    jSprite* frame = npc_statics::Resource(u"NPC_Illust_BG.spr");
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* image = nullptr;
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    // The image pointer is usable only when GetDrawPlace succeeds, so the chain checks that result
    // before it touches image.
    const bool placed = npc.GetDrawPlace(view, &x, &y, &ox, &oy, &image) && image && image->m_pImage;
    // The fit test uses the draw size of the image, while the position inside the frame uses
    // m_nHeight. An NPC that fits never falls through to the empty frame, even when the device or
    // the frame sprite is absent.
    if (placed && NpcFitsPortrait(id, image->m_pImage->m_nDrawHeight, image->m_pImage->m_nDrawWidth)) {
        if (g_pD3DDevice && g_pD3DDevice->GetDevice() && frame)
            npc_statics::DrawMaskedNpc(*frame, npc, id, o, image->m_pImage->m_nHeight);
        return;
    }
    if (frame) frame->DrawCenter(0, o.x, o.y - 112);
}

// The static merely triggers the drawing; its own position and text are not used.
void DrawDictionaryPageStatic(CGUIStatic&) { g_MonsterDictionary.DrawSpread(); }

void DrawNumberedListStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    std::u16string line;
    if (s.m_nID >= 50308 && s.m_nID <= 50310) {
        // Ids map to numbers from 1: 50309 gives n = 2 and reads aszName[1].
        const int n = s.m_nID - 50307;
        if (n <= g_NameList.nCount && n <= kNameListNames) {
            const char16_t* name = g_NameList.aszName[n - 1];
            // The search for the terminator stops at kNameListUnits, so a name that fills its
            // whole array is not read past the end.
            const std::u16string kept(name, std::find(name, name + kNameListUnits, u'\0'));
            line = FormatFilled(u"%d. %s", {int64_t{n}, kept});
        }
    } else if (s.m_nID >= 50508 && s.m_nID <= 50511) {
        // Here n indexes the list directly: 50508 gives 1 and reads entry 1, so entry 0 is never
        // shown. An n of nCount or more still shows its number with no text, as in "3 : ".
        const int n = s.m_nID - 50507;
        const TextList* list = g_pTextList;
        if (list && list->ppEntries && n < list->nCount) {
            const char16_t* entry = list->ppEntries[n];
            line = FormatFilled(u"%d : %s", {int64_t{n}, std::u16string(entry ? entry : u"")});
        } else if (list) {
            line = FormatFilled(u"%d : %s", {int64_t{n}, std::u16string()});
        }
    }
    // With no list, or a name number past the count, the line is still empty here and nothing
    // visible is written.
    npc_statics::Line(o, 0, 2, line, kStyleOutlined, kWhiteText);
}

void DrawListItemNameStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    const int32_t id = g_nShownItemId;
    // FindItem8800000 is asked only for ids from 8800000 to 8909999; others leave the static
    // blank.
    if (id < 8800000 || id > 8909999) return;
    if (const ItemRec8800000* item = g_ItemManager.FindItem8800000(id)) {
        const char16_t* name = item->name.s;
        const std::u16string kept(name, std::find(name, name + std::size(item->name.s), u'\0'));
        npc_statics::Line(o, 0, 0, kept, kStyleCentred, npc_statics::kItemNameColour);
    }
}
