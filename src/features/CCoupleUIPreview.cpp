// The couple's partner previews (the couple page, the lover window's two players) and the
// avatar items shown beside them.
#include <algorithm>

#include "core/ScreenSize.h"
#include "features/CCoupleUI.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordCompanions.h"
#include "ui/GameDialogs.h"

namespace {

constexpr int kPreviewKind = 1001;
// The entry of the worn ids that also gives a preview its body sprite and motion.
constexpr int kBodySlot = PlayerRecordFields::kWornBody;

// Sprite and motion are looked up with the same body id, so they match each other. The motion then
// restarts at action 0, frame 0.
void PoseCouple(jObject_Player& p, int body) {
    p.m_nBody = body;
    p.SetSprite(GetAvatarSprite(body));
    p.m_pMotion = GetAvatarMotion(body);
    p.m_nKind = kPreviewKind;
    p.SetLoop(true);
    p.ChangeAction(0);
    p.SetFrame(0);
    p.SetPos(100.0, 100.0);
}

// Dresses a preview unless it already shows someone else.
void DressCouple(jObject_Player* p, const char16_t* name, const int32_t (&worn)[CCoupleUI::kWornIds]) {
    if (!p) return;
    // An unnamed preview takes any name, while a named one takes only its own, ignoring case: one
    // showing "Ann" accepts "ANN" and ignores "Bob". CopyPlayerToPreview does not pass through
    // this test.
    if (!p->m_szName.IsEmpty() && plat::WcsIcmp(p->m_szName.c_str(), name) != 0) return;
    PoseCouple(*p, worn[kBodySlot]);
    p->m_szName = name;
    p->m_bShow = true;
    std::copy(std::begin(worn), std::end(worn), p->m_anWorn);
    record_companions::DressPlayer(g_MyStage, p, worn);
}

// Moves the avatar and draws it in the same call, so it belongs in the drawing of a frame. A null
// or hidden avatar is skipped.
void PlaceCouple(jObject* avatar, int x, int y) {
    if (!avatar || !avatar->m_bShow) return;
    avatar->SetPos(x, y);
    avatar->Draw(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, 0xFFFFFFFFu);
}

// Where a static of a dialog lies on the screen; false when either is missing.
bool StaticOnScreenCouple(CGUIDialog& d, int id, int* x, int* y) {
    // A static's place is relative to its dialog, so the sum follows the dialog when it moves: a
    // dialog at 200 and a static at 30 give 230. On failure x and y stay as they were.
    CGUIStatic* s = d.GetStatic(id);
    if (!s) return false;
    *x = s->m_x + d.m_x;
    *y = s->m_y + d.m_y;
    return true;
}

}  // namespace

// The order of the bytes is the contract with the callers: the job stands fourth, between
// attributes 67 and 69.
void SetCoupleLooks(jObject_Player& p, const uint8_t (&v)[CCoupleUI::kLooks]) {
    p.m_byGender = v[0];
    p.m_byAttribute66 = v[1];
    p.m_byAttribute67 = v[2];
    p.m_byJob = v[3];
    p.m_byAttribute69 = v[4];
    p.m_byAttribute71 = v[5];
    p.m_byAttribute72 = v[6];
}

// The caller owns the new object; ReplaceAvatars and DeletePreviews free the ones kept in the
// arrays.
jObject* CCoupleUI::CreateAvatarObject(int itemId) {
    auto* o = new jObject();
    o->SetSprite(GetAvatarSprite(itemId));
    o->m_pMotion = GetAvatarMotion(itemId);
    o->SetDirection(1);
    o->SetScale(1.0f);
    o->SetLoop(true);
    o->ChangeAction(0);
    o->SetFrame(0);
    o->SetPos(100.0, 100.0);
    o->m_dwStartTime = o->m_dwPrevTime = o->m_dwTime = plat::clock::Ms();
    o->m_bShow = true;
    return o;
}

// Reads one 4-byte item id per avatar from byte `at` on, so with `at` 20 the second id starts at
// byte 24. Old objects are deleted first, so each slot must hold null or an object it owns.
void CCoupleUI::ReplaceAvatars(jObject* (&avatars)[kAvatars], const uint8_t* record, int size, int at) {
    for (int i = 0; i < kAvatars; ++i) {
        delete avatars[i];
        avatars[i] = CreateAvatarObject(vd::ValueAt<int32_t>(record, size, at + 4 * i));
    }
}

// Makes only the previews that are missing, so a repeated call keeps those in use. The loop runs
// over the members' addresses so that the assignment reaches the members themselves.
void CCoupleUI::CreatePreviews() {
    for (jObject_Player** p : {&m_pInfoPreview, &m_pSelectedPreview, &m_pPartnerPreview})
        if (!*p) *p = new jObject_Player();
}

// Pointers are nulled after deletion because the other methods test them for null and
// CreatePreviews refills only null ones.
void CCoupleUI::DeletePreviews() {
    for (jObject_Player** p : {&m_pInfoPreview, &m_pSelectedPreview, &m_pPartnerPreview}) {
        delete *p;
        *p = nullptr;
    }
    for (jObject** a : {m_apInfoAvatar, m_apLoverAvatar})
        for (int i = 0; i < kAvatars; ++i) {
            delete a[i];
            a[i] = nullptr;
        }
}

void CCoupleUI::CopyPlayerToPreview(const jObject_Player* player) {
    if (!player || !m_pSelectedPreview) return;
    jObject_Player& p = *m_pSelectedPreview;
    // The reset comes before the filling, so nothing of the player shown before is mixed with the
    // new one.
    p.Reset();
    PoseCouple(p, player->m_nBody);
    p.m_szName = player->m_szName.c_str();
    SetCoupleLooks(p, {player->m_byGender, player->m_byAttribute66, player->m_byAttribute67, player->m_byJob,
                       player->m_byAttribute69, player->m_byAttribute71, player->m_byAttribute72});
    std::copy(std::begin(player->m_anWorn), std::end(player->m_anWorn), p.m_anWorn);
    int32_t worn[kWornIds];
    std::copy(std::begin(player->m_anWorn), std::end(player->m_anWorn), worn);
    record_companions::DressPlayer(g_MyStage, &p, worn);
}

void CCoupleUI::DressInfoPreview(const char16_t* name, const int32_t (&worn)[kWornIds]) {
    // The player's own name is refused here, ignoring case; DressPartnerPreview has no such test.
    if (!name || !*name || plat::WcsIcmp(name, g_MyInfoState.m_szName) == 0) return;
    DressCouple(m_pInfoPreview, name, worn);
}

void CCoupleUI::DressPartnerPreview(const char16_t* name, const int32_t (&worn)[kWornIds]) {
    if (!name || !*name) return;
    DressCouple(m_pPartnerPreview, name, worn);
}

void CCoupleUI::PlaceInfoPreview(int avatar) {
    int x = 0, y = 0;
    // The index is checked first, and the array is read only once both tests have passed.
    if (avatar < 0 || avatar >= kAvatars || !StaticOnScreenCouple(g_Dialog71300, 71431, &x, &y)) return;
    PlaceCouple(m_apInfoAvatar[avatar], x + 107, y + 53);
}

void CCoupleUI::PlaceLoverPreview(int avatar) {
    int x = 0, y = 0;
    if (avatar < 0 || avatar >= kAvatars || !StaticOnScreenCouple(m_LoverInfo, 70509, &x, &y)) return;
    // The negative offset puts the avatar above the static's top edge: a static at y 300 places it
    // at 234.
    PlaceCouple(m_apLoverAvatar[avatar], x + 118, y - 66);
}

void CCoupleUI::UpdatePreviews() {
    if (g_Dialog71300.IsVisible() && m_pInfoPreview) {
        for (jObject* a : m_apInfoAvatar)
            if (a) a->Update();
        // The avatars move whenever the page is visible, but the player preview also waits for the
        // own player to be active.
        if (g_pMyPlayer && g_pMyPlayer->m_bActive) m_pInfoPreview->Update();
    }
    if (m_LoverInfo.IsVisible()) {
        for (jObject* a : m_apLoverAvatar)
            if (a) a->Update();
        for (jObject_Player* p : {m_pSelectedPreview, m_pPartnerPreview})
            if (p) p->Update();
    }
}
