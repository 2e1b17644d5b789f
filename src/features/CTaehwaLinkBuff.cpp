/*
 * Turns the grades in a character's link slots into four percentages, keeps five link values sent
 * by the server, and runs the two tabs of the character window. The table has to be loaded before
 * ComputeFromSlots, which looks up each slot's grade in it; DrawInfo then prints the stored
 * results. The tab functions share g_bTaehwaLinkTab, which tells a switch to the other tab from a
 * second click on the open one.
 */
#include "features/CTaehwaLinkBuff.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/CLog.h"
#include "features/CVLMSoulPanel.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/DialogBuild.h"

CTaehwaLinkBuff* g_pTaehwaLinkBuff = nullptr;
uint8_t g_bTaehwaLinkTab = 0;

namespace {

constexpr int kCharWindowTaehwa = 10000;
constexpr int kInfoSpriteTaehwa = 1085;

// The bonuses are four-byte integers inside a raw byte field, after its first four bytes; k = 2 is
// read at offset 12. Copying avoids any demand on alignment.
int32_t BonusTaehwa(const TB_TAEHWALINKBUFF& r, int k) {
    int32_t v;
    std::memcpy(&v, r.aby4 + 4 + 4 * k, sizeof v);
    return v;
}
// Both ends of the id range are included, and ids the window lacks are passed over.
void ShowTaehwa(CGUIDialog* d, int first, int last, bool show) {
    for (int id = first; id <= last; ++id)
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(show);
}
// The narrow tab's width: the character background's frame 0.
int NarrowWidthTaehwa() { return SprW(u"Dialog_char.spr"); }

}  // namespace

// The table pointer is cleared without deleting, so this suits only an object that holds no table,
// as in the constructor.
void CTaehwaLinkBuff::Init() {
    m_pTable = nullptr;
    for (float& p : m_afPercent) p = 0.0f;
    for (int32_t& v : m_anValue) v = 0;
}

// Releasing first lets a repeated load replace the old table instead of leaking it.
void CTaehwaLinkBuff::Load() {
    Release();
    m_pTable = new TaehwachainBuffTbl;
    m_pTable->Load();
    // Four small pictures in the middle of the data start-up: no message pump between them.
    for (const GuiSpriteSlot& s : FeatureSpriteSlots())
        if (s.id >= 1085 && s.id <= 1088) LoadRegistrySpriteByPath(s.id, UIPathByName(s.file).c_str());
}

void CTaehwaLinkBuff::Release() {
    delete m_pTable;
    m_pTable = nullptr;
}

const TB_TAEHWALINKBUFF* CTaehwaLinkBuff::GetRecord(int grade) const { return m_pTable ? m_pTable->Find(grade) : nullptr; }

// The five values sit one after another from byte 12 of the packet, the last at 28. An open link
// tab is shown again so that it picks them up.
void CTaehwaLinkBuff::OnLinkValues(const PKT_TAEHWA_LINK_VALUES& r) {
    for (int i = 0; i < kValues; ++i) m_anValue[i] = r.Get<int32_t>(12 + 4 * i);
    if (g_bTaehwaLinkTab) ShowCharWindowTab2();
}

void CTaehwaLinkBuff::ComputeFromSlots(const uint8_t* record, int length) {
    float sums[kPercents] = {};
    for (int s = 0; record && s < kSlots; ++s) {
        const int at = kFirstSlot + s * kSlotBytes;
        // Two bytes are read per slot, count and grade. Offsets only grow (slot 0 at 58, slot 12
        // at 1498), so the first slot past the end finishes the loop.
        if (at + 2 > length) break;
        const uint32_t count = record[at];
        // The grade is read as signed, so a byte of 0xFF is -1 and counts as an empty slot, like
        // 0.
        const int grade = static_cast<int8_t>(record[at + 1]);
        if (grade <= 0) continue;
        const TB_TAEHWALINKBUFF* r = GetRecord(grade);
        // A grade the table does not hold counts for nothing.
        if (!r) {
            g_Log.Write("taehwa link: grade %d of slot %d has no table record, skipped", grade, s);
            continue;
        }
        // A count of 3 with a bonus of 1234 adds 3702, which the last step turns into 370 and then
        // 3.70.
        for (int k = 0; k < kPercents; ++k) sums[k] += static_cast<float>(count * static_cast<uint32_t>(BonusTaehwa(*r, k)));
    }
    // Thousandths of a percent, kept to two decimals rounded down.
    for (int k = 0; k < kPercents; ++k) m_afPercent[k] = std::floor(sums[k] * 0.1f) * 0.01f;
}

// Nothing is drawn unless some percentage is above zero. The point given is where the first number
// goes; the box starts 35 left and 60 above it, and the numbers follow 56 pixels apart.
void CTaehwaLinkBuff::DrawInfo(int x, int y) {
    bool any = false;
    for (float p : m_afPercent) any = any || p > 0.0f;
    if (!any) return;
    if (g_GUISprites[kInfoSpriteTaehwa].GetFrameCount() > 0) g_GUISprites[kInfoSpriteTaehwa].Draw(0, x - 35, y - 60);
    if (!g_pFontManager) return;
    for (int k = 0; k < kPercents; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(m_afPercent[k]));
        g_pFontManager->DrawTextA(x + 56 * k, y, text, 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0);
    }
}

void SetUpTaehwaLinkBuffInfo() {
    DeleteTaehwaLinkBuff();
    g_pTaehwaLinkBuff = new CTaehwaLinkBuff;
    g_pTaehwaLinkBuff->Load();
}

void DeleteTaehwaLinkBuff() {
    delete g_pTaehwaLinkBuff;
    g_pTaehwaLinkBuff = nullptr;
}

namespace {
// The shown tab's radio clicked again: the window folds to its narrow width.
void FoldCharWindowTaehwa(bool linkTab) {
    // While the soul panel's picker is open the window keeps its width.
    if (g_VLMSoulPanel.m_bPickOpen) return;
    CGUIDialog* w = FindGameDialog(kCharWindowTaehwa);
    if (!w) return;
    g_bCharWindowSecondState = true;
    if (g_bCharWindowExpanded) {
        w->SetSize(NarrowWidthTaehwa() + 24, w->m_height);
        ShowTaehwa(w, 10032, 10038, false);
        ShowTaehwa(w, 10040, 10040, false);
        if (linkTab) ShowTaehwa(w, 10058, 10063, false);
        else if (g_pMyPlayer && g_pMyPlayer->m_bSoul) ShowTaehwa(w, 10039, 10039, true);
    } else {
        w->SetSize(NarrowWidthTaehwa() + 92, w->m_height);
    }
    w->UpdateRects();
}
}  // namespace

// The flag still holds the tab shown before the click: set, it means a switch; clear, a second
// click that folds the window. It must therefore change only after that test.
void SelectCharInfoTab() {
    if (g_bTaehwaLinkTab) ShowCharWindowTab1();
    else FoldCharWindowTaehwa(false);
    if (CGUIDialog* w = FindGameDialog(kCharWindowTaehwa)) {
        ShowTaehwa(w, 10058, 10063, false);
        if (CGUIRadioButton* r = w->GetRadioButton(10031)) r->SetChecked(true);
    }
    g_bTaehwaLinkTab = 0;
}

// The mirror of SelectCharInfoTab: the first click opens the link tab, another one folds the
// window.
void SelectLinkTab() {
    if (!g_bTaehwaLinkTab) ShowCharWindowTab2();
    else FoldCharWindowTaehwa(true);
    g_bTaehwaLinkTab = 1;
}
