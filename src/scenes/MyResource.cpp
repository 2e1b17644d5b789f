/*
 * Loads the game's shared pictures, packs and dialogs in one ordered chain on the main thread
 * while a second thread draws the progress screen. Init starts that thread, FadeIn runs the whole
 * chain in a single call, Update waits for the thread to end and reports a failure, and FadeOut
 * hands over to the stage. The two threads meet in g_bResourcesLoaded and m_bThreadDone. The chain
 * is the table kSteps, and what step i loads for itself is kept in m_Holders[i]. After the chain
 * the loaded objects are published through global pointers, which stay valid only until
 * DeleteHolders.
 */
#include "scenes/MyResource.h"

#include <cmath>
#include <mutex>
#include <string>

#include "scenes/FrameFinish.h"
#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "media/device/DisplayFrame.h"
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"
#include "core/MainWindow.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "features/CGuildWarBoard.h"
#include "features/CCoupleUI.h"
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CTraGrEvent.h"
#include "features/CWedding.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CSeanceAlbum.h"
#include "features/CWorldMap.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/CWhisperOfMonster.h"
#include "features/yangyak/CYangYakIcon.h"
#include "features/CItemProperty.h"
#include "core/ResourceConfig.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/LoadCount.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "media/sound/CMSound.h"
#include "media/text/jFontManager.h"
#include "protocol/LoginState.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/Window.h"
#include "protocol/CGembleSystem.h"
#include "stage/MinimapMarks.h"
#include "stage/MyStage.h"
#include "stage/StagePlayerValues.h"
#include "stage/StageAnimObjects.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "world/WorldDrawSprites.h"
#include "ui/GameDialogs.h"

// 0 while the preload has not finished, 1 when the chain went through and 2 when a step ended it
// early. The main thread writes it once the chain is over; the drawing thread polls it to know
// when to stop.
std::atomic<uint8_t> g_bResourcesLoaded{0};
MyResource g_MyResource;

namespace {

// How one step of the chain loads.
enum class Load : uint8_t {
    Sprite,        // a sprite by path (a name with a folder) or by name through the path table
    SpriteMotion,  // the same with a motion from a path
    Animation,     // sprite and motion by name, both in the folder the table gives the sprite
    Pack,          // a sprite pack by path, with its index when one is named
    NamedPack,     // a sprite pack and index by name
    IconPack,      // an item-icon pack with its index
    SeanceAlbum,
    GuildWarPanel,
    QuestNoticePanel,
    Dialogs,
    VLKeeperGame,
    WhisperOfMonster,
    YangYakIcon,
};

// Which failures end the chain.
enum Check : uint8_t {
    // The bits are consulted by the single sprite, sprite-with-motion and animation steps only,
    // and an animation looks at kSpriteMust alone. A pack of any sort ends the chain whenever it
    // fails to load, whatever bits its entry carries.
    kFree = 0,
    kSpriteMust = 1,
    kMotionMust = 2,
    kBoth = kSpriteMust | kMotionMust,
    kByFileName = 4,  // the loaded files must also carry their expected names
};

// The display object a step builds from its sprite and motion.
enum class Obj : uint8_t { None, Shown, HiddenAt100, SoulShop, HiddenLooping, Refine };

// One entry of the chain. The slot matters to the pack steps and eager only to Load::Pack; other
// steps ignore them. For steps that load no file of their own the file text is just a label for
// the log and the failure message.
struct Step {
    Load load;
    const char16_t* file;
    const char16_t* second = nullptr;  // motion or pack index
    int slot = 0;
    uint8_t check = kFree;
    Obj obj = Obj::None;
    bool eager = false;
};

// Most item-icon packs share this one index. The money and soul packs name their own, so they are
// written out in the table instead of using VD_ICON.
constexpr const char16_t* kIconIndex = u"./data/OBJ/Item/itemicon.cmo";

// The macros join neighbouring string literals, so their name arguments must be literals and not
// variables. VD_ICON(4, u"DP_ring") becomes "./data/OBJ/Item/DP_ring.csp" with the shared index in
// slot 4.
#define VD_ICON(slot, name) {Load::IconPack, u"./data/OBJ/Item/" name u".csp", kIconIndex, slot, kBoth}
#define VD_PACK(slot, path) {Load::Pack, path u".csp", path u".cmo", slot, kBoth}
// Sprite and motion come from one stem, so "GM_Event" asks for GM_Event.spr and GM_Event.mot. With
// kFree a missing animation leaves its object null and the chain goes on.
#define VD_ANIM(name, obj) {Load::Animation, name u".spr", name u".mot", 0, kFree, obj}
#define VD_SPR(name) {Load::Sprite, name}

// The order here is the order of loading, and a position here is also the index of the step's
// holder. Holders are looked up by file name, so entries may move, but a renamed file must be
// renamed in BindSharedObjects as well. A step that may fail stops everything listed after it.
const Step kSteps[] = {
    VD_SPR(u"./data/OBJ/NPC/npc_314015.spr"),
    {Load::Pack, u"./data/OBJ/Seance/Cards.csp", nullptr, 79, kSpriteMust},
    {Load::SeanceAlbum, u"SeanceAlbum"},
    VD_SPR(u"omok_signboard.spr"), VD_SPR(u"omok_badukboard.spr"), VD_SPR(u"f_number1.spr"),
    VD_SPR(u"BloodGate_Mark.spr"),
    VD_ANIM(u"GM_Event", Obj::Shown),
    VD_ANIM(u"mouseclick", Obj::Shown),
    VD_SPR(u"vardelune_logo.spr"), VD_SPR(u"pvpicon.spr"), VD_SPR(u"pvpicon2.spr"), VD_SPR(u"helper_char.spr"),
    VD_SPR(u"seance_mark.spr"), VD_SPR(u"helper_title.spr"),
    VD_ANIM(u"BellLetter", Obj::HiddenAt100),
    VD_SPR(u"bellletter_p.spr"), VD_SPR(u"sangin_talk_Click.spr"),
    VD_ANIM(u"img_TaehwaSlot_Selectbox", Obj::HiddenAt100),
    VD_ANIM(u"btn_soulshop_ReS3", Obj::SoulShop),
    VD_SPR(u"Party_King_My.spr"), VD_SPR(u"Party_King_Other.spr"),
    VD_ANIM(u"other_work", Obj::Shown),
    {Load::GuildWarPanel, u"GuildWarPanel", nullptr, 0, kSpriteMust},
    {Load::QuestNoticePanel, u"QuestNoticePanel", nullptr, 0, kSpriteMust},

    VD_SPR(u"data/OBJ/Item/Arrow.spr"), VD_SPR(u"premiumTick.spr"), VD_SPR(u"Munjang.spr"),
    VD_SPR(u"img_Achieve_Mark.spr"), VD_SPR(u"cwstate.spr"), VD_SPR(u"cwarrow.spr"), VD_SPR(u"SearchWay_Arrow.spr"),
    VD_SPR(u"munpa_stone.spr"), VD_SPR(u"addvdsoultime_image.spr"), VD_SPR(u"range_talk.spr"),
    VD_SPR(u"Dialog_WeddingShout.spr"), VD_SPR(u"cooltime.spr"), VD_SPR(u"miniicon.spr"), VD_SPR(u"quest_number.spr"),
    VD_SPR(u"title.spr"), VD_SPR(u"ThemeAttribute.spr"), VD_SPR(u"eballoon.spr"), VD_SPR(u"pshop.spr"),
    VD_SPR(u"cpshop.spr"),
    {Load::Sprite, u"nameboard3.spr", nullptr, 0, kSpriteMust},
    {Load::Sprite, u"nameboard5.spr", nullptr, 0, kSpriteMust},
    {Load::Sprite, u"nameboard7.spr", nullptr, 0, kSpriteMust},
    {Load::Sprite, u"nameboard9.spr", nullptr, 0, kSpriteMust},
    {Load::SpriteMotion, u"./Data/Obj/Other/Exclamation.spr", u"./Data/Obj/Other/Exclamation.mot", 0, kMotionMust},
    {Load::SpriteMotion, u"./Data/Obj/Other/Progress.spr", u"./Data/Obj/Other/Progress.mot", 0, kMotionMust},
    {Load::SpriteMotion, u"./Data/Obj/Other/Complete.spr", u"./Data/Obj/Other/Complete.mot", 0, kMotionMust},

    {Load::NamedPack, u"Emoticon_emotion.csp", u"Emoticon_emotion.cmo", 28, kBoth},
    {Load::NamedPack, u"Emoticon_play.csp", u"Emoticon_play.cmo", 29, kBoth},
    {Load::NamedPack, u"Emoticon_number.csp", u"Emoticon_number.cmo", 30, kBoth},
    {Load::NamedPack, u"Emoticon_etc.csp", u"Emoticon_etc.cmo", 31, kBoth},
    VD_ICON(36, u"DP_CurvedJade"), VD_ICON(35, u"DP_skin"), VD_ICON(0, u"DP_weapon"), VD_ICON(33, u"DP_weaponAcc"),
    VD_ICON(1, u"DP_dress"), VD_ICON(2, u"DP_dress2"), VD_ICON(3, u"DP_dress2_1"), VD_ICON(4, u"DP_ring"),
    VD_ICON(5, u"DP_necklace"), VD_ICON(6, u"DP_mantle"), VD_ICON(7, u"DP_seal"), VD_ICON(8, u"DP_hat"),
    VD_ICON(9, u"DP_face"), VD_ICON(10, u"DP_face2"), VD_ICON(11, u"DP_eye"), VD_ICON(12, u"DP_pet"),
    VD_ICON(13, u"DP_hair"), VD_ICON(14, u"DP_Mark"), VD_ICON(15, u"DP_seance"), VD_ICON(16, u"DP_spend"),
    VD_ICON(17, u"DP_spend2"), VD_ICON(18, u"DP_Couple"), VD_ICON(19, u"DP_other"), VD_ICON(20, u"DP_other_mob"),
    VD_ICON(21, u"DP_hairaccessory"), VD_ICON(32, u"DP_bracelet"), VD_ICON(34, u"DP_belt"),
    {Load::IconPack, u"./data/OBJ/Item/DP_money.csp", u"./data/OBJ/Item/DP_money.cmo", 22, kBoth},
    {Load::IconPack, u"./data/OBJ/Item/DP_soul.csp", u"./data/OBJ/Item/DP_soul.cmo", 23, kBoth},
    VD_ICON(24, u"DP_spendpet"), VD_ICON(25, u"DP_pet_deco"), VD_ICON(26, u"DP_earring"),
    {Load::Pack, u"./data/OBJ/Item/DP_other_spend.csp", kIconIndex, 27, kBoth},

    {Load::Pack, u"./data/obj/monster/Mob_SignImage.csp", nullptr, 82, kSpriteMust, Obj::None, true},
    VD_PACK(76, u"./data/Obj/Other/Notice_1"), VD_PACK(77, u"./data/Obj/Other/Notice_2"),
    VD_PACK(78, u"./data/Obj/Other/Notice_3"),
    VD_PACK(37, u"./data/obj/effect/attack"), VD_PACK(38, u"./data/obj/effect/attack1"),
    VD_PACK(39, u"./data/obj/effect/attackT"), VD_PACK(43, u"./data/obj/effect/mattack"),
    VD_PACK(44, u"./data/obj/effect/mattack1"), VD_PACK(45, u"./data/obj/effect/pet_attack"),
    VD_PACK(46, u"./data/obj/effect/pet_other"), VD_PACK(42, u"./data/obj/effect/Seance_Attack"),
    VD_PACK(61, u"./data/Avatar/Avatar_Couple"), VD_PACK(75, u"./data/OBJ/PET/pet_deco"),
    {Load::Pack, u"./data/OBJ/effect/number.csp", u"./data/OBJ/effect/number.cmo", 80, kBoth, Obj::None, true},
    VD_PACK(81, u"./data/OBJ/effect/sunshine"),
    VD_PACK(66, u"./data/Avatar/VLM/VLM_weapon"), VD_PACK(67, u"./data/Avatar/VLM/VLM_dress_2"),
    VD_PACK(70, u"./data/Avatar/VLM/VLM_Eye"), VD_PACK(71, u"./data/Avatar/VLM/VLM_face_2"),
    VD_PACK(69, u"./data/Avatar/VLM/VLM_hair"), VD_PACK(68, u"./data/Avatar/VLM/VLM_mantle"),
    VD_PACK(72, u"./data/Avatar/VLM/VLM_hair_2"), VD_PACK(73, u"./data/Avatar/VLM/VLM_VeskDress"),
    VD_PACK(74, u"./data/Avatar/VLM/VeskDress_Weapon"),

    {Load::SpriteMotion, u"./Data/Obj/Effect/VlmTransEffect.spr", u"./Data/Obj/Effect/VlmTransEffect.mot", 0, kBoth},
    {Load::SpriteMotion, u"./Data/Obj/Effect/VlmTransReleaseEffect.spr",
     u"./Data/Obj/Effect/VlmTransReleaseEffect.mot", 0, kBoth},
    VD_SPR(u"./Data/Obj/Effect/VlmTransDirection.spr"),
    {Load::SpriteMotion, u"./Data/Obj/Effect/GuideEventEffect.spr", u"./Data/Obj/Effect/GuideEventEffect.mot"},
    {Load::Sprite, u"SystemHelpMessage.spr", nullptr, 0, kSpriteMust},
    {Load::Sprite, u"SystemHelpMessageTitle.spr", nullptr, 0, kSpriteMust},
    {Load::SpriteMotion, u"./data/OBJ/VLM_body.spr", u"./data/OBJ/VLM_body.mot", 0, kBoth | kByFileName},
    {Load::Dialogs, u"BuildGameDialogs"},

    VD_SPR(u"thirtyminuteevent.spr"),
    VD_ANIM(u"ShoutItem", Obj::HiddenLooping),
    VD_SPR(u"coinevent.spr"), VD_SPR(u"icon_DonateStone.spr"), VD_SPR(u"img_DonateStone_EF_ON.spr"),
    VD_SPR(u"icon_Tag.spr"), VD_SPR(u"Img_Equip_Refine_Slot.spr"),
    VD_ANIM(u"EF_Equip_Refine_Basic", Obj::Refine), VD_ANIM(u"EF_Equip_Refine_Catalyst", Obj::Refine),
    VD_ANIM(u"EF_Equip_Refine_Result", Obj::Refine), VD_ANIM(u"Coin_event", Obj::Refine),
    VD_SPR(u"zorniminuteevent.spr"), VD_SPR(u"btn_ChWebEvent.spr"), VD_SPR(u"attendenceeventBtn.spr"),
    {Load::VLKeeperGame, u"VLKeeperGame"},
    VD_SPR(u"quest_new_paper.spr"), VD_SPR(u"quest_new_paper2.spr"), VD_SPR(u"static_quest_call_title.spr"),
    {Load::WhisperOfMonster, u"WhisperOfMonster"},
    {Load::YangYakIcon, u"YangYakIcon"},
    VD_SPR(u"NPC_Illust_BG.spr"), VD_SPR(u"NPC_ILLUST.spr"), VD_SPR(u"NPC_NAME.spr"), VD_SPR(u"NPC_NAMEBG.spr"),
    VD_SPR(u"icon_TradeMoney.spr"), VD_SPR(u"img_CNumber1.spr"), VD_SPR(u"img_CNumber2.spr"),
    VD_SPR(u"img_ComboBack1.spr"), VD_SPR(u"img_ComboBack2.spr"),
};

#undef VD_ICON
#undef VD_PACK
#undef VD_ANIM
#undef VD_SPR

constexpr size_t kStepCount = sizeof kSteps / sizeof kSteps[0];

bool HasFolder(const char16_t* file) { return std::u16string_view(file).find_first_of(u"/\\") != std::u16string_view::npos; }

// Cuts at the last slash of either kind: "./Data/Obj/Other/Progress.mot" gives "Progress.mot", and
// a bare name comes back whole. The result points into the given text and must not outlive it.
std::u16string_view FileNameOf(std::u16string_view path) {
    const size_t cut = path.find_last_of(u"/\\");
    return cut == std::u16string_view::npos ? path : path.substr(cut + 1);
}

bool SameFileName(std::u16string_view a, std::u16string_view b) {
    a = FileNameOf(a);
    b = FileNameOf(b);
    if (a.size() != b.size()) return false;
    // The lengths are already equal, so this compares whole names without regard to case. The
    // copies give the comparison terminated strings, which a view does not promise.
    return plat::WcsNIcmp(std::u16string(a).c_str(), std::u16string(b).c_str(), a.size()) == 0;
}

bool LoadStepSprite(jSprite*& slot, const char16_t* file) {
    // A slash in the name decides the route: "data/OBJ/Item/Arrow.spr" is opened as a path, while
    // "pshop.spr" goes through the path table.
    return HasFolder(file) ? LoadSprite(slot, file) : LoadSpriteByName(slot, file);
}

// The look of each role's display object.
struct ObjLook {
    bool setAction, changeAction, shown, loop, placed;
    int x;
    bool yFromBottom;  // y counted up from the screen's bottom
    int y;
};
// Indexed by the numeric value of Obj, so the rows must stay in the order of that enum and a new
// role needs its row at the same position.
constexpr ObjLook kLooks[] = {
    {},                                                  // None
    {true, false, true, true, false, 0, false, 0},       // Shown
    {true, false, false, true, true, 100, false, 100},   // HiddenAt100
    {false, false, true, false, true, 706, true, 22},    // SoulShop
    {false, false, false, true, true, 100, false, 100},  // HiddenLooping
    {false, true, true, true, false, 0, false, 0},       // Refine
};

void PlaceObject(MyResource::Holder& h, Obj kind) {
    // An object needs both its sprite and its motion. If either is missing the holder stays as it
    // was, which on a first run means a null object, and BindSharedObjects then publishes null.
    if (kind == Obj::None || !h.pSprite || !h.pMotion) return;
    const ObjLook& look = kLooks[static_cast<int>(kind)];
    // A step run again replaces the object of its role.
    delete h.pObject;
    // The object is given the holder's sprite and motion, and the holder keeps the pointers and
    // deletes them itself in ReleaseHolder.
    auto* o = new jObject;
    o->SetSprite(h.pSprite);
    o->m_pMotion = h.pMotion;
    o->m_nKind = 0;
    o->m_bActive = true;
    if (look.setAction) o->SetAction(0);
    if (look.changeAction) o->ChangeAction(0);
    if (look.setAction || look.changeAction) o->SetFrame(0);
    o->m_bShow = look.shown;
    o->SetLoop(look.loop);
    // The screen height is read once, at loading. For SoulShop on a screen 768 high, y becomes 768
    // - 22 = 746.
    if (look.placed) o->SetPos(look.x, look.yFromBottom ? GetScreenHeight() - look.y : look.y);
    h.pObject = o;
}

void ReleaseHolder(MyResource::Holder& h) {
    // The object goes first because it still points at the sprite and motion deleted after it.
    // Emptying the holder at the end makes a second release harmless, since deleting null does
    // nothing.
    delete h.pObject;
    delete h.pSprite;
    delete h.pMotion;
    h = MyResource::Holder{};
}

}  // namespace

// There is one holder for each step from the start, so RunStep can use the step's index without a
// check and the pointers FindHolder returns are not moved by a growing vector.
MyResource::MyResource() : m_bCounting(g_bCountingLoads), m_nLoadCount(g_nLoadCount), m_Holders(kStepCount) {}

MyResource::~MyResource() {
    m_bInitialised = 0;
    m_bCounting = 0;
    ReleaseBackground();
    StopThread();
    DeleteKBQuiz();
    DeleteOXQuiz();
}

void MyResource::ReleaseBackground() {
    delete m_pBackground;
    m_pBackground = nullptr;
    // Clearing the flag along with the picture makes the next Update of this scene go through Init
    // again, which loads the picture and starts a new thread.
    m_bInitialised = 0;
}

void MyResource::StopThread() {
    if (IsRunning()) Stop();
}

void MyResource::Init() {
    plat::Srand(plat::clock::Ms());
    m_bInitialised = 1;
    LoadSpriteByName(m_pBackground, u"ResourceLoading.spr");
    StopThread();
    // Both flags are reset after the old thread has been stopped and before the new one starts. A
    // reset after Start could erase the end mark of a thread that finished quickly.
    m_bThreadDone = 0;
    m_bFailureReported = 0;
    try {
        Start();
    } catch (const NetError&) {
        // Without the thread there is no loading screen; the preload and the hand-over go on.
        g_Log.Write("loading screen thread not started");
        // Marked as done so that Update has no thread to wait for.
        m_bThreadDone = 1;
    }
    SetScenePhase(kPhaseFadeIn);
}

void MyResource::FadeIn() {
    SetScenePhase(kPhaseRun);
    // The entire chain runs inside this call. Preload also binds the shared objects before it
    // returns, so by the time the drawing thread sees a result they are in place.
    const bool ok = Preload();
    g_bResourcesLoaded = ok ? 1 : 2;
}

// Nothing is drawn here; the picture comes from DrawLoadingFrame on the scene's own thread.
int MyResource::Render() { return m_bInitialised ? 1 : 0; }

void MyResource::Update() {
    if (!m_bInitialised) Init();
    // The scene stays in this phase until the thread marks its end. Stopping it below comes before
    // the failure report, so no loading frame is drawn any more when the message box appears.
    if (IsRunning() && !m_bThreadDone) return;
    StopThread();
    // The preload's own result decides the report, once: the loading-screen thread may have
    // ended before it saw the result, or never started.
    if (g_bResourcesLoaded.load() == 2 && !m_bFailureReported.exchange(1)) ReportFailure();
    plat::clock::Sleep(1);
    SetScenePhase(kPhaseFadeOut);
}

void MyResource::ReportFailure() {
    // Players are told too: the stage they enter lacks part of its pictures.
    const std::u16string file = m_pszFailedFile ? m_pszFailedFile : u"";
    g_Log.WriteW(u"preload stopped at [%s]", file.c_str());
    // Account grades 1 to 3 see a fixed text and everyone else sees the file name. The log line
    // above holds the name in both cases.
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
        ShowMessageBox(u"GM Test", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, 0);
    else
        ShowMessageBox(u"FileLoadFail [" + file + u"]", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, 0);
}

void MyResource::FadeOut() {
    if (g_nScene.load() != kSceneResource) return;
    if (!FadeScreenOut(20)) return;
    // Loads made after this point belong to the stage and no longer count towards the loading bar.
    m_bCounting = 0;
    SwitchScene(kSceneStage, kPhaseChange);
    if (g_hMainWnd) plat::win::SetFocus(g_hMainWnd);
    g_nLoadFade = 1;
    g_nLoadFadeTick = 0;
    if (g_pMSound) g_pMSound->StopChannel(-1);
    ReleaseBackground();
}

int MyResource::BarWidth(int count) {
    if (count <= 0) return 0;
    // The width grows in proportion to the count, so half of kFullCount gives half of kBarWidth.
    // The multiplication is done in double, which keeps a large count from overflowing an int.
    const int w = static_cast<int>(std::lround(static_cast<double>(kBarWidth) * count / kFullCount));
    // Past the expected count the bar would run out of its frame.
    return w < kBarWidth ? w : kBarWidth;
}

void MyResource::DrawLoadingFrame(int alpha, int dotTick) {
    if (!g_pD3DDevice || !g_pD3DDevice->GetDevice()) return;
    // The main thread does not draw while the preload runs; the lock keeps the device's own
    // entries (texture creation by the loaders) out of the frame.
    std::lock_guard device(g_pD3DDevice->GetDevice()->Mutex());
    const int w = GetScreenWidth(), h = GetScreenHeight();
    BeginFrame();
    if (m_pBackground) m_pBackground->Draw(m_nBackgroundFrame, 0, 0);
    if (g_pFontManager) {
        SelectFontSlot(2);
        const char16_t* text = GetStringText(kTextId);
        const int tw = g_pFontManager->GetTextWidth(text);
        // The alpha goes into the top byte above a green text colour. The first frame has alpha
        // 21, which is 0x15, so its colour is 0x1500FF00. The background and the bar are not
        // faded.
        const uint32_t colour = (static_cast<uint32_t>(alpha) << 24) | 0x00FF00u;
        // The text is centred 80 pixels right of the middle and the dots start where it ends. With
        // a width of 1024 and a text 200 wide, the text begins at 512 - 100 + 80 = 492 and the
        // dots at 692. The dots are left out of the centring, so the text does not jitter as they
        // change.
        g_pFontManager->DrawText(w / 2 - tw / 2 + 80, h - 70, text, kTextDraw | kTextOutline, 0.8f, colour, 255,
                                 0xFF000000u);
        g_pFontManager->DrawText(w / 2 + tw / 2 + 80, h - 70, LoadingDots(dotTick), kTextDraw | kTextOutline, 0.8f,
                                 colour, 255, 0xFF000000u);
        SelectFontSlot(0);
        g_pFontManager->Flush();
    }
    jSprite& bar = g_GUISprites[kBarSpriteSlot];
    bar.DrawStretch(1, w / 2 - 240, h - 20, 500, 15, 1, 0xFFFFFFFFu);
    const int inner = BarWidth(m_nLoadCount.load());
    // The fill sits 7 pixels to the right of the frame's left edge and 4 below its top. On a 1024
    // x 768 screen the frame is at 272, 748 and the fill at 279, 752. A width of zero is not
    // drawn.
    if (inner > 0) bar.DrawStretch(2, w / 2 - 233, h - 16, inner, 8, 1, 0xFFFFFFFFu);
    FinishFrame();
    g_pD3DDevice->EndScene();
    g_pD3DDevice->Present();
}

int MyResource::Run() {
    plat::clock::Sleep(100);
    // A preload that failed within the first 100 ms skips drawing altogether and goes straight to
    // the end mark.
    if (g_bResourcesLoaded.load() != 2) {
        int alpha = 1;
        // The loop has three ways out: a finished preload, a failed one, or a stop of the thread.
        // Each sets m_bThreadDone, which Update waits for.
        for (int tick = 1; IsRunning(); ++tick) {
            if (g_bResourcesLoaded.load() == 1) {
                m_bThreadDone = 1;
                return 0;
            }
            // The text fades in over 13 frames: 21, 41 and so on up to 241, then 255. At a little
            // over 41 ms a pass that is roughly half a second.
            alpha = alpha + 20 < 255 ? alpha + 20 : 255;
            plat::clock::Sleep(40);
            DrawLoadingFrame(alpha, tick);
            plat::clock::Sleep(1);
            if (g_bResourcesLoaded.load() == 2) break;
        }
    }
    // The box is the main thread's: it is shown when the scene sees the thread has ended.
    m_bThreadDone = 1;
    return 0;
}

// Runs one entry and returns whether the chain may go on, which is not the same as whether the
// file was loaded. A free step reports true even when its picture is missing, so users of a holder
// still have to test its pointers.
bool MyResource::RunStep(size_t index) {
    const Step& s = kSteps[index];
    Holder& h = m_Holders[index];
    switch (s.load) {
    case Load::Sprite: {
        const bool ok = LoadStepSprite(h.pSprite, s.file);
        PumpMessages();
        // With kFree the second half is true and the result is ignored; with kSpriteMust the step
        // is as good as its load.
        return ok || !(s.check & kSpriteMust);
    }
    case Load::SpriteMotion: {
        bool ok = LoadStepSprite(h.pSprite, s.file) || !(s.check & kSpriteMust);
        PumpMessages();
        const bool motion = LoadMotion(h.pMotion, s.second);
        PumpMessages();
        // The two bits are weighed apart. Exclamation.spr carries kMotionMust alone, so a missing
        // sprite is tolerated there while a missing motion ends the chain. The motion is tried
        // even after the sprite has failed.
        ok = ok && (motion || !(s.check & kMotionMust));
        // Compares the names held by the loaded objects with those asked for, ignoring folder and
        // case. Both objects must exist, since their names are read here.
        if (ok && (s.check & kByFileName))
            ok = h.pSprite && h.pMotion && SameFileName(h.pSprite->m_szName, s.file) &&
                 SameFileName(h.pMotion->m_szName, s.second);
        return ok;
    }
    case Load::Animation: {
        const bool ok = LoadUIAnimation(h.pSprite, s.file, h.pMotion, s.second);
        PumpMessages();
        PlaceObject(h, s.obj);
        return ok || !(s.check & kSpriteMust);
    }
    case Load::Pack: {
        // A pack without a named index, such as Cards.csp, is loaded alone.
        const bool ok = s.second ? LoadSpritePackWithMotions(s.slot, s.file, s.second, s.eager)
                                 : LoadSpritePack(s.slot, s.file, s.eager);
        PumpMessages();
        return ok;
    }
    case Load::NamedPack: {
        const bool ok = LoadUISpritePack(s.slot, s.file, s.second, false);
        PumpMessages();
        return ok;
    }
    case Load::IconPack:
        return RegisterItemIconPackPump(s.slot, s.file, s.second);
    case Load::SeanceAlbum:
        g_SeanceAlbum.LoadSprites();  // its result is not used
        return true;
    case Load::GuildWarPanel:
        // The entry's check bits are not read here; a false result ends the chain.
        return g_GuildWarBoard.LoadSprite();
    case Load::QuestNoticePanel:
        // The quest-data notice panel's set-up always succeeds.
        return true;
    case Load::Dialogs:
        BuildGameDialogs();
        return true;
    case Load::VLKeeperGame:
        CreateVLKeeper();
        return true;
    case Load::WhisperOfMonster:
        g_WhisperOfMonster.LoadResources();
        return true;
    case Load::YangYakIcon:
        // Without the icon the HUD shows none; the loading goes on.
        g_YangYakIcon.Load();
        return true;
    }
    return false;
}

// The display objects the loading built, under the names the stage drives and the world draws
// them by; the character overlays are the shared interface's effect objects.
void MyResource::BindSharedObjects() {
    // A name that matches no step gives null without any message, and so does a step that failed
    // or was not reached. The names below must therefore match the table's file names, apart from
    // case and folder.
    auto object = [this](const char16_t* file) {
        const Holder* h = FindHolder(file);
        return h ? h->pObject : nullptr;
    };
    auto sprite = [this](const char16_t* file) {
        const Holder* h = FindHolder(file);
        return h ? h->pSprite : nullptr;
    };
    g_pEventMarker = object(u"GM_Event.spr");
    g_pClickMarker = object(u"mouseclick.spr");
    // Both pointers share one object, so a change made through one shows through the other, and it
    // is deleted once, with its holder.
    g_pWorkMarker = g_pWorkIconObject = object(u"other_work.spr");
    g_pLetterObj = object(u"BellLetter.spr");
    g_pCashButtonAnim = object(u"btn_soulshop_ReS3.spr");
    // The world's shared sprites are the loaded ones themselves, so a release of the holders
    // must null them again (DeleteHolders).
    g_pPShopSprite = sprite(u"pshop.spr");
    g_MyStage.m_pShopSignSprite = sprite(u"cpshop.spr");
    g_MyStage.m_pSprPvpIcon = sprite(u"pvpicon.spr");
    g_MyStage.m_pSprPvpIcon2 = sprite(u"pvpicon2.spr");
    g_MyStage.m_pSprThirtyMinIcon = sprite(u"thirtyminuteevent.spr");
    g_MyStage.m_pSprDonateStoneIcon = sprite(u"icon_DonateStone.spr");
    g_MyStage.m_pSprTagIcon = sprite(u"icon_Tag.spr");
    g_MyStage.m_pSprZorniIcon = sprite(u"zorniminuteevent.spr");
    g_pEBalloonSprite = sprite(u"eballoon.spr");
    g_pSignBoardSprite = sprite(u"omok_signboard.spr");
    g_pBadukBoardSprite = sprite(u"omok_badukboard.spr");
    g_pBloodGateSprite = sprite(u"BloodGate_Mark.spr");
    const char16_t* const boards[] = {u"nameboard3.spr", u"nameboard5.spr", u"nameboard7.spr", u"nameboard9.spr"};
    for (int i = 0; i < 4; ++i) g_apNameBoardSprite[i] = sprite(boards[i]);
    // The table lists this sprite with a folder, but FindHolder compares bare file names, so the
    // short form finds it.
    g_pArrowSprite = sprite(u"Arrow.spr");
    g_pMiniIconSprite = sprite(u"miniicon.spr");
    // The speech balloons' pieces are frames of the interface's chat balloon sheet, which the
    // engine start has loaded already (null while it has not).
    g_pBalloonSprite = GetGUISprite(kChatBalloonSlot);
    g_pRefineBasicAnim = object(u"EF_Equip_Refine_Basic.spr");
    g_pRefineCatalystAnim = object(u"EF_Equip_Refine_Catalyst.spr");
    g_pRefineResultAnim = object(u"EF_Equip_Refine_Result.spr");
    g_pCoinEventAnim = object(u"Coin_event.spr");
    for (int i = 0; i < kCommonEffectCount; ++i) g_apFootDecoration[i] = GetCommonEffectObject(i);
}

bool MyResource::Preload() {
    const bool loaded = PreloadSteps();
    // Binding follows a failed chain as well. Whatever was loaded before the stop becomes usable,
    // and the rest is set to null.
    BindSharedObjects();
    return loaded;
}

bool MyResource::PreloadSteps() {
    // Counting is switched on before the first load so that the bar includes the feature windows
    // made ahead of the table. The failed file is forgotten so that a report cannot name one from
    // an earlier run.
    m_bCounting = 1;
    m_pszFailedFile = nullptr;
    // The world-map table first: the feature windows made below read its records and region names.
    g_WorldMap.Load(u"./" + std::u16string(g_pResourceCfg ? g_pResourceCfg->GetTableFolder() : u"") + u"/WorldMapData.etb");
    RecreateWedding();
    RecreateTraGrEvent();
    RecreateKBQuiz();
    RecreateOXQuiz();
    g_CoupleUI.Init();
    RecreateQuestRuntimePanel();
    // The joined path is a temporary that lives until the end of this statement, so its c_str is
    // valid only during the call.
    RecreateItemProperty((std::u16string(g_pResourceCfg ? g_pResourceCfg->GetTableFolder() : u"") + u"\\minsick.pms").c_str());
    RecreateGambleDialog();
    // Keeps BuildGameDialogs to one call a run. A failure at nameboard3.spr, ahead of the dialogs'
    // entry, builds them in the failure branch; a failure after that entry would find them built
    // already.
    bool dialogsBuilt = false;
    for (size_t i = 0; i < kStepCount; ++i) {
        if (kSteps[i].load == Load::Dialogs) dialogsBuilt = true;
        const bool loaded = RunStep(i);
        // The loading screen is drawn and presented by the scene's own thread, but only this
        // thread puts frames in the window, and it does not pump messages until the preload ends.
        if (g_hMainWnd) plat::win::UpdateWindow(g_hMainWnd);
        if (loaded) continue;
        // The pointer refers to a literal in the table, so it remains valid for the report that
        // Update makes later.
        m_pszFailedFile = kSteps[i].file;
        g_Log.WriteW(u"preload step failed [%s]", kSteps[i].file);
        // The stage cannot run without its dialogs, whatever pictures are missing.
        if (!dialogsBuilt) BuildGameDialogs();
        return false;
    }
    return true;
}

namespace {

// The file names (without folder) of each step's files, taken once: the statics look a holder
// up by name on every draw, and cutting every step's paths again took half of such a frame.
struct MyResourceStepNames {
    // The views point into the table's literals, which last as long as the program, so nothing is
    // copied. Entry i belongs to step i, and second stays empty for a step without a second file.
    std::u16string_view file[kStepCount], second[kStepCount];
    MyResourceStepNames() {
        for (size_t i = 0; i < kStepCount; ++i) {
            file[i] = FileNameOf(kSteps[i].file);
            if (kSteps[i].second) second[i] = FileNameOf(kSteps[i].second);
        }
    }
};

// SameFileName on names already cut from their folders.
bool MyResourceSameName(std::u16string_view a, std::u16string_view b) {
    // Equal length is tested first, so a name that is merely the beginning of another does not
    // match. It also bounds the comparison to the views' own characters.
    return a.size() == b.size() && plat::WcsNIcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// Searches the table from the top and returns the first step whose first or second file has the
// wanted name, so a motion's name finds the same holder as its sprite. The holder exists even when
// its load failed, in which case its pointers are null.
const MyResource::Holder* MyResource::FindHolder(const char16_t* fileName) const {
    if (!fileName) return nullptr;
    // Built on the first lookup and shared by all later ones; the language guarantees that two
    // threads arriving together build it once.
    static const MyResourceStepNames names;
    const std::u16string_view wanted = FileNameOf(fileName);
    for (size_t i = 0; i < kStepCount; ++i) {
        if (MyResourceSameName(names.file[i], wanted) || (kSteps[i].second && MyResourceSameName(names.second[i], wanted)))
            return &m_Holders[i];
    }
    return nullptr;
}

// Lists the files named by the table without loading anything. Every sprite-with-motion and
// animation entry has a second name, so it is added unconditionally, while packs may lack an index
// and are tested.
std::vector<MyResource::File> MyResource::Files() {
    std::vector<File> files;
    for (const Step& s : kSteps) {
        switch (s.load) {
        case Load::Sprite:
            files.push_back({s.file, File::Sprite});
            break;
        case Load::SpriteMotion:
        case Load::Animation:
            files.push_back({s.file, File::Sprite});
            files.push_back({s.second, File::Motion});
            break;
        case Load::Pack:
        case Load::NamedPack:
        case Load::IconPack:
            files.push_back({s.file, File::SpritePack});
            if (s.second) files.push_back({s.second, File::MotionPack});
            break;
        // The remaining steps carry labels such as "VLKeeperGame" and not file names, so they are
        // left out.
        default:
            break;
        }
    }
    return files;
}

void MyResource::DeleteHolders() {
    // The shared pointers still refer to the deleted objects until the lines below clear them, so
    // nothing may draw through them in between. A pointer newly bound in BindSharedObjects has to
    // be cleared here or in ResetWorldDrawSprites too. The holders themselves stay, empty, and a
    // later preload can fill them again.
    for (Holder& h : m_Holders) ReleaseHolder(h);
    g_pEventMarker = g_pClickMarker = g_pWorkMarker = g_pWorkIconObject = nullptr;
    g_pLetterObj = g_pCashButtonAnim = nullptr;
    g_pRefineBasicAnim = g_pRefineCatalystAnim = g_pRefineResultAnim = g_pCoinEventAnim = nullptr;
    ResetWorldDrawSprites();
    g_MyStage.m_pShopSignSprite = nullptr;
    g_MyStage.m_pSprPvpIcon = g_MyStage.m_pSprPvpIcon2 = g_MyStage.m_pSprThirtyMinIcon = nullptr;
    g_MyStage.m_pSprDonateStoneIcon = g_MyStage.m_pSprTagIcon = g_MyStage.m_pSprZorniIcon = nullptr;
    g_pArrowSprite = g_pMiniIconSprite = nullptr;
}

void DeleteLoadingSceneHolders() { g_MyResource.DeleteHolders(); }
