// The appearance choice: the player steps through appearance items of three kinds, taken from
// the other gender's lists, and asks the server to apply them with a switch of its body value.
// The preview steps browse the player's own gender's lists.
#include <cstring>
#include <vector>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

constexpr int kAppearanceRequest = 594, kAppearanceRequestSize = 32;
constexpr int32_t kThirdKindIds[] = {8110012, 8120012, 8130012, 8140012, 8160012};
constexpr int kThirdKindSteps = static_cast<int>(sizeof kThirdKindIds / sizeof kThirdKindIds[0]);

int AppearanceGender() { return g_MyInfoState.m_cSex; }

void RefuseAppearanceGender() {
    ShowMessageBox(GetStringText(1074168), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// Moves a step index through a list and takes the id there; an empty list changes nothing,
// since it has no entry to take.
void StepAppearanceList(const std::vector<int32_t>& list, int16_t& index, int delta, int32_t& chosen) {
    if (list.empty()) return;
    int next = index + delta;
    const int last = static_cast<int>(list.size()) - 1;
    if (next < 0) next = 0;
    if (next > last) next = last;
    index = static_cast<int16_t>(next);
    chosen = list[static_cast<size_t>(next)];
}

// The list of a kind (first or second) by gender byte 1 or 2.
const std::vector<int32_t>& AppearanceList(bool first, int genderByte) {
    return g_ItemManager.AppearanceList(first, genderByte == 1 ? 1 : 2);
}

}  // namespace

void MyStage::ResetAppearanceChoice() {
    const int gender = AppearanceGender();
    if (gender == 1 || gender == 2) {
        // Gender 2's ids are one below gender 1's.
        const int32_t down = gender == 2 ? 1 : 0;
        m_nAppearanceFirst = 9110012 - down;
        m_nAppearanceSecond = 9010012 - down;
        m_nAppearanceThird = 8110012 - down;
    }
    m_sAppearanceFirstStep = m_sAppearanceSecondStep = m_sAppearanceThirdStep = 0;
}

void MyStage::StepFirstAppearance(int delta) {
    const int gender = AppearanceGender();
    if (gender != 1 && gender != 2) return RefuseAppearanceGender();
    StepAppearanceList(AppearanceList(true, gender == 1 ? 2 : 1), m_sAppearanceFirstStep, static_cast<int8_t>(delta),
                m_nAppearanceFirst);
}

void MyStage::StepSecondAppearance(int delta) {
    const int gender = AppearanceGender();
    if (gender != 1 && gender != 2) return RefuseAppearanceGender();
    StepAppearanceList(AppearanceList(false, gender == 1 ? 2 : 1), m_sAppearanceSecondStep, static_cast<int8_t>(delta),
                m_nAppearanceSecond);
}

void MyStage::StepThirdAppearance(int delta) {
    const int gender = AppearanceGender();
    if (gender != 1 && gender != 2) return RefuseAppearanceGender();
    int next = m_sAppearanceThirdStep + static_cast<int8_t>(delta);
    if (next < 0) next = 0;
    if (next > kThirdKindSteps - 1) next = kThirdKindSteps - 1;
    m_sAppearanceThirdStep = static_cast<int16_t>(next);
    m_nAppearanceThird = kThirdKindIds[next] - (gender == 2 ? 1 : 0);
}

void MyStage::StepPreviewFirst(int delta) {
    const int gender = AppearanceGender();
    if (gender != 1 && gender != 2) return;
    StepAppearanceList(AppearanceList(true, gender), m_sAppearancePreviewStep, static_cast<int16_t>(delta),
                m_nAppearancePreview);
}

void MyStage::StepPreviewSecond(int delta) {
    const int gender = AppearanceGender();
    if (gender != 1 && gender != 2) return;
    StepAppearanceList(AppearanceList(false, gender), m_sAppearancePreviewStep, static_cast<int16_t>(delta),
                m_nAppearancePreview);
}

void MyStage::SendAppearanceChoice() {
    uint8_t r[kAppearanceRequestSize] = {};
    WriteGameHeader(r, kGameMagic, kAppearanceRequest, kAppearanceRequestSize, 0);
    const int32_t body = g_MyInfoState.m_nBodyValue + (AppearanceGender() == 1 ? 1 : -1);
    const int32_t values[] = {m_sAppearanceSlot, m_nAppearanceFirst, m_nAppearanceSecond, m_nAppearanceThird, body};
    std::memcpy(r + 12, values, sizeof values);
    g_FieldServer.Send(r, kAppearanceRequestSize);
}
