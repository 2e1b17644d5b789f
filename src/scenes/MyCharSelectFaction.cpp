// The faction and job choice of the character-select scene, and the job previews.
#include <string>

#include "core/ScreenSize.h"
#include "media/sound/EffectSound.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "protocol/CCharSelServer.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Object.h"
#include "scenes/CharSelectScreenKit.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelectShared.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace charsel;

namespace {

// Runs the faction choice and the job choice that come before a new character is made. A faction
// click only stores the choice and raises a closing flag; the update methods play the screens out
// and then enter the next sub-screen, or the previous one if the go-back flag is set. The faction
// must be stored before the job buttons are shown, because JobRange is called with it there.
// Stepping to another job also sets the outfit and job code that the creation request sends.
constexpr int kFactionLayout = 81000000, kFactionFirst = 81000001, kFactionSecond = 81000002;
constexpr int kJobPrev = 123000, kJobNext = 123001, kSelectButton = 20014;
constexpr int kSlideStep = 30;
constexpr char16_t kFactionSound[] = u"sound/Skill_Effect/Skill_2J_16.wav";

std::u16string PreviewPath(int job, const char16_t* extension) {
    std::u16string path = u"./Image/Ui/Preview Job/";
    for (const char* p = GetJobRow(job).preview; *p; ++p) path.push_back(static_cast<char16_t>(*p));
    return path + extension;
}

}  // namespace

void MyCharSelect::SetUpFactionScreen() {
    LoadSpriteByName(m_pSetGroupBg, u"Img_Bg_SetGroup.spr");
    LoadUIAnimation(m_apFactionSprite[0], u"Bttn_SelGroup_Joongwon.spr", m_apFactionMotion[0], u"Bttn_SelGroup_Joongwon.mot");
    LoadUIAnimation(m_apFactionSprite[1], u"Bttn_SelGroup_Margyo.spr", m_apFactionMotion[1], u"Bttn_SelGroup_Margyo.mot");
    m_nFactionTop = 350;
    const int w = GetScreenWidth();
    // The buttons sit mirrored about the middle, each 38 pixels nearer to it than the half gap: at
    // width 1024 and a half gap of 200 they land at 350 and 674.
    const int x[2] = {w / 2 - m_nFactionHalfGap + 38, w / 2 + m_nFactionHalfGap - 38};
    for (int i = 0; i < 2; ++i)
        if (m_apFactionSprite[i] && m_apFactionMotion[i])
            AddSceneButton(m_apFactionSprite[i], m_apFactionMotion[i], kFactionFirst + i, 0, x[i], m_nFactionTop + 56, 5,
                           1);
}

void MyCharSelect::SetUpJobScreen() {
    LoadSpriteByName(m_pSelJobBg, u"Img_Bg_SelJob.spr");
    LoadSpriteByName(m_pJobDescript, u"ImgList_Job_Descript.spr");
    LoadSpriteByName(m_pSelectBtn, u"Bttn_Select.spr");
    LoadSpriteByName(m_pJobArrow, u"Bttn_RArrow_SelJob.spr");
    LoadSpriteByName(m_pSelectJobBoy, u"ImgList_SelectJob_Boy.spr");
    LoadSpriteByName(m_pSelectJobGirl, u"ImgList_SelectJob_Girl.spr");
    const int w = GetScreenWidth();
    if (m_pJobArrow) {
        // One arrow sprite serves both buttons. Their offsets are centred on w / 2 + 15, where
        // DrawJobScreen puts the job description: at width 1024 the arrows are at 397 and 657
        // around 527.
        AddSceneButton(m_pJobArrow, m_pMotion2Btn, kJobPrev, 0, w / 2 - 115, 200, 5, -1);
        AddSceneButton(m_pJobArrow, m_pMotion2Btn, kJobNext, 0, w / 2 + 145, 200, 5, 1);
    }
    if (m_pSelectBtn) AddSceneButton(m_pSelectBtn, m_pMotion2Btn, kSelectButton, 0, w / 2, 731, 5, 1);
}

// Hiding clears the shown flag at once, after which UpdateFactionScreen does nothing. For a
// fade-out the closing flag must be set alone while the screen is still shown, as OnFactionClick
// does.
void MyCharSelect::ShowFactionButtons(int on) {
    ShowButtonRange(*this, kFactionLayout, kFactionSecond, on);
    m_bFactionScreenShown = on != 0;
    m_bFactionScreenClosing = on == 0;
}

void MyCharSelect::ShowJobButtons(int on) {
    ShowSceneButton(kJobPrev, on);
    ShowSceneButton(kJobNext, on);
    ShowSceneButton(kSelectButton, on);
    m_bJobScreenShown = on != 0;
    m_bJobScreenClosing = on == 0;
    if (!on) return;
    if (m_nJob >= 0 && m_nJob < kJobs && m_apJobPreview[m_nJob]) m_apJobPreview[m_nJob]->ResetFrame();
    JobRange(m_nFaction, m_nJobFirst, m_nJob, m_nJobEnd);
}

void MyCharSelect::LoadJobPreviews() {
    for (int j = 0; j < kJobs; ++j) {
        // The array owns the previews, which point to sprites and motions held by the scene. The
        // old preview goes before those are loaded again, and the null stays in place for a job
        // whose files fail to load.
        delete m_apJobPreview[j];
        m_apJobPreview[j] = nullptr;
        const bool sprite = LoadSprite(m_apJobSprite[j], PreviewPath(j, u".spr").c_str());
        const bool motion = LoadMotion(m_apJobMotion[j], PreviewPath(j, u".mot").c_str());
        // A job without its files has no preview: nothing is drawn or updated for it.
        if (!sprite || !motion) continue;
        auto* o = new jObject;
        o->SetSprite(m_apJobSprite[j]);
        o->m_pMotion = m_apJobMotion[j];
        o->SetFrame(0);
        o->SetAction(0);
        o->ChangeAction(0);
        o->m_bShow = true;
        o->m_bActive = true;
        m_apJobPreview[j] = o;
    }
    m_bWaitNotice = 0;
}

bool MyCharSelect::UpdateFactionScreen(jObject*) {
    if (!m_bFactionScreenShown) return false;
    // A true result is taken as the end of the closing fade, so the sub-screen changes only here.
    // Going back is tested before a made choice, and each branch clears the flag it acted on.
    if (StepPanelAlpha(m_fPanelAlpha, m_bFactionScreenClosing)) {
        if (m_abGoBack[kSubFaction]) {
            LeaveSubScreen(kSubFaction);
            EnterSubScreen(kSubCharList);
            m_bCharListScreenShown = true;
            if (g_pProject)
                for (int i = 0; i < kPlayerPool; ++i)
                    if (jObject_Player* p = g_pProject->GetPlayer(i)) p->m_bActive = true;
            SendPageRequest(m_nCharPage);
            m_abGoBack[kSubFaction] = 0;
        } else if (m_bFactionChosen) {
            PlayEffectSound(633, kFactionSound);
            LeaveSubScreen(kSubFaction);
            EnterSubScreen(kSubJob);
            m_bFactionChosen = 0;
        }
        m_bFactionScreenClosing = false;
        return true;
    }
    ColourButtons(*this, {kFactionFirst, kFactionSecond}, m_fPanelAlpha);
    // Hovering counts only once the alpha is exactly 255, so the buttons do not react to the
    // pointer during a fade.
    if (m_fPanelAlpha == 255.0f) HoverButtons(kFactionFirst, kFactionSecond, false);
    return false;
}

// Only notes the choice; UpdateFactionScreen moves on to the job screen after the fade. True tells
// a caller looping over the buttons to stop.
bool MyCharSelect::OnFactionClick(jObject* object) {
    if (!object || !object->m_bActive) return false;
    if (object->m_nKind != kFactionFirst && object->m_nKind != kFactionSecond) return false;
    if (!MouseOn(*object)) return false;
    m_bFactionScreenClosing = true;
    m_bFactionChosen = 1;
    m_nFaction = object->m_nKind == kFactionFirst ? 0 : 1;
    PlaySelect();
    return true;
}

void MyCharSelect::DrawFactionScreen() {
    if (!m_abSubScreenOpen[kSubFaction]) return;
    DrawObject(FindSceneButton(kBackButton));
    DrawObject(FindSceneButton(kFactionFirst));
    DrawObject(FindSceneButton(kFactionSecond));
}

// The two pictures slide by kSlideStep per update and stop at their targets. With slideA 100 and
// slideB 50, m_nJobSlideA goes 30, 60, 90, 100 while m_nJobSlideB goes on through 120 to 150. The
// animated preview starts only when the second has arrived and the panel is fully opaque.
bool MyCharSelect::UpdateJobScreen(jObject*) {
    if (!m_bJobScreenShown) return false;
    const JobRow& row = GetJobRow(m_nJob);
    if (!m_bJobScreenClosing) {
        StepPanelAlpha(m_fPanelAlpha, false);
        m_nJobSlideB = std::min(m_nJobSlideB + kSlideStep, row.slideA + row.slideB);
        m_nJobSlideA = std::min(m_nJobSlideA + kSlideStep, row.slideA);
        if (m_nJobSlideB == row.slideA + row.slideB && m_fPanelAlpha == 255.0f) m_bJobPreviewRun = 1;
    } else {
        StepPanelAlpha(m_fPanelAlpha, true);
        m_nJobSlideA = std::max(m_nJobSlideA - kSlideStep, 0);
        m_nJobSlideB = std::max(m_nJobSlideB - kSlideStep, 0);
        // Leaving waits for the pictures, not for the panel.
        if (m_nJobSlideB == 0) {
            LeaveSubScreen(kSubJob);
            if (m_abGoBack[kSubJob]) {
                EnterSubScreen(kSubFaction);
                m_abGoBack[kSubJob] = 0;
            } else {
                EnterSubScreen(kSubCreate);
                RequestCreateScreen();
            }
            return true;
        }
    }
    ColourButtons(*this, {kJobPrev, kJobNext}, m_fPanelAlpha);
    if (m_bJobPreviewRun && m_nJob >= 0 && m_nJob < kJobs && m_apJobPreview[m_nJob] && m_apJobPreview[m_nJob]->m_bShow)
        m_apJobPreview[m_nJob]->Update();
    HoverButtons(kJobPrev, kJobNext, false);
    return false;
}

bool MyCharSelect::OnJobClick(jObject* object) {
    if (!object || !object->m_bActive || (object->m_nKind != kJobPrev && object->m_nKind != kJobNext)) return false;
    if (g_pProject && g_pProject->GetMap()) object->Process(g_pProject->GetMap()->GetViewRect());
    if (!MouseOn(*object)) return false;
    // Both slides restart at zero, or the new job's pictures would start part-way or already at
    // their targets. The old preview is rewound before m_nJob changes, so it begins at its first
    // frame when that job is chosen again.
    m_nJobSlideA = m_nJobSlideB = 0;
    m_bJobPreviewRun = 0;
    if (m_nJob >= 0 && m_nJob < kJobs && m_apJobPreview[m_nJob]) m_apJobPreview[m_nJob]->ResetFrame();
    PlayGroupAppear();
    m_nJob = object->m_nKind == kJobPrev ? PrevJob(m_nJob, m_nJobFirst, m_nJobEnd) : NextJob(m_nJob, m_nJobFirst, m_nJobEnd);
    const JobRow& row = GetJobRow(m_nJob);
    m_nJobDress = row.dress[0];
    m_nJobDressAlt = row.dress[1];
    m_nJobWeapon1 = row.weapon[0];
    m_nJobWeapon2 = row.weapon[1];
    m_nNewDressItem = row.dress[0];
    m_nNewWeaponItem = row.weapon[0];
    m_nNewJobCode = row.code;
    m_nNewEyeItem = EyeItem(1, 0);
    m_nNewHairItem = HairItem(1, 0);
    if (m_nJob == 1 || m_nJob == 5) {
        const WeaponButtons& w = GetWeaponButtons(m_nJob);
        SetSceneButtonAction(w.kind[0], 1);
        if (m_nJob == 1) SetSceneButtonAction(w.kind[1], 0);
    }
    // False even after a click that was used, so a caller that stops on true goes on to the
    // remaining objects.
    return false;
}

void MyCharSelect::DrawJobScreen() {
    if (!m_abSubScreenOpen[kSubJob]) return;
    const int w = GetScreenWidth(), h = GetScreenHeight();
    DrawObject(FindSceneButton(kBackButton));
    DrawObject(FindSceneButton(kSelectButton));
    if (m_pJobDescript) {
        // Frame 0 is drawn for every job, with the job's own frame over it. Frames run one ahead
        // of jobs, so job 0 uses frame 1.
        m_pJobDescript->DrawCenterEx(0, w / 2 + 15, 227, 1, 1.0f, 0.0f, PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
        m_pJobDescript->DrawCenterEx(m_nJob + 1, w / 2 + 15, 229, 1, 1.0f, 0.0f, PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
    }
    jObject* preview = m_nJob >= 0 && m_nJob < kJobs ? m_apJobPreview[m_nJob] : nullptr;
    if (m_bJobPreviewRun && preview && preview->m_bShow && g_pProject && g_pProject->GetMap()) {
        preview->SetPos(730, h - 250);
        preview->Draw(g_pProject->GetMap()->GetViewRect(), 0xFFFFFFFFu);
    }
    JobPictureHeights(m_nJob, m_nJobPicY2, m_nJobPicY1);
    jSprite* second = JobPicturesSwapped(m_nJob) ? m_pSelectJobBoy : m_pSelectJobGirl;
    jSprite* first = JobPicturesSwapped(m_nJob) ? m_pSelectJobGirl : m_pSelectJobBoy;
    // The slide values are the x positions. The second picture is drawn before the first, which
    // therefore covers it where the two overlap.
    if (second) second->Draw(m_nJob, m_nJobSlideA, m_nJobPicY2);
    if (first) first->Draw(m_nJob, m_nJobSlideB, m_nJobPicY1 + 65);
}
