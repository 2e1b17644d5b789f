// The gender, hair and eye change previews: the choices the player steps through before the
// start button sends them, and the gender change request.
#include <algorithm>
#include <iterator>
#include <cstdint>
#include <vector>

#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "ui/events/AnswerKit.h"

namespace {

constexpr int kGenderChangeRequest = 594;
constexpr int kNoGenderText = 1074168;

// 0 for gender byte 1, 1 for gender byte 2, -1 for any other value.
int GenderIndex() {
    const int sex = g_MyInfoState.m_cSex;
    return sex == 1 ? 0 : sex == 2 ? 1 : -1;
}

// The index moved by step and held inside the list; false when the list is empty.
bool Step(int& index, int step, size_t size) {
    if (size == 0) return false;
    index = std::clamp(index + step, 0, static_cast<int>(size) - 1);
    return true;
}

// The third row's ladder of gender byte 1; gender byte 2 takes the same ids minus 1.
constexpr int32_t kLadder[5] = {8110012, 8120012, 8130012, 8140012, 8160012};

}  // namespace

void MyStage::ResetGenderPreview() {
    LookPreview& p = m_LookPreview;
    const int g = GenderIndex();
    // Each gender starts from its own first eye, hair and ladder ids.
    const int32_t off = g == 1 ? -1 : 0;
    if (g >= 0) {
        p.anGenderId[0] = 9110012 + off;
        p.anGenderId[1] = 9010012 + off;
        p.anGenderId[2] = 8110012 + off;
    }
    for (int& i : p.anGenderIndex) i = 0;
}

void MyStage::StepGenderEye(int step) { StepLookList(0, step, false); }
void MyStage::StepGenderHair(int step) { StepLookList(1, step, false); }
void MyStage::StepHairStyle(int step) { StepLookList(1, step, true); }
void MyStage::StepEyeStyle(int step) { StepLookList(0, step, true); }

void MyStage::StepGenderLadder(int step) {
    const int g = GenderIndex();
    if (g < 0) return stagemsg::Notice(kNoGenderText);
    int& i = m_LookPreview.anGenderIndex[2];
    Step(i, step, std::size(kLadder));
    m_LookPreview.anGenderId[2] = kLadder[i] - (g == 1 ? 1 : 0);
}

void MyStage::StepLookList(int row, int step, bool ownGender) {
    const int g = GenderIndex();
    if (g < 0) return stagemsg::Notice(kNoGenderText);
    // The gender dialog previews the other gender's looks; the style dialogs the player's own.
    const int list = ownGender ? g : 1 - g;
    const std::vector<int32_t>& values = row == 0 ? m_anEyeStyles[list] : m_anHairStyles[list];
    LookPreview& p = m_LookPreview;
    int& index = ownGender ? p.nStyleIndex : p.anGenderIndex[row];
    if (Step(index, step, values.size())) (ownGender ? p.nStyle : p.anGenderId[row]) = values[index];
}

void MyStage::SendGenderChange() {
    const LookPreview& p = m_LookPreview;
    // The character code moves one up for gender byte 1, one down otherwise.
    const int32_t code = g_MyInfoState.m_nField01 + (g_MyInfoState.m_cSex == 1 ? 1 : -1);
    SendFieldRequest(kGenderChangeRequest, {{12, 4, p.nValue},
                                            {16, 4, p.anGenderId[0]},
                                            {20, 4, p.anGenderId[1]},
                                            {24, 4, p.anGenderId[2]},
                                            {28, 4, code}});
}
