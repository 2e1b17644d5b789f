#pragma once
// The couple (lover bind) feature: a player names a partner with the bind item, the partner
// has ten seconds to accept, an accepted bind plays a ceremony of falling petals under a
// banner with both names; a couple may divorce for a fee, and the couple's page, the lover
// window and the players' couple marks come from the field server.
#include <cstdint>
#include <string>

#include "gui/CGUIDialog.h"

class jObject;
class jObject_Player;
class jSprite;
class CParticleManager;

class CCoupleUI {
public:
    static constexpr int kCoupleRecordBytes = 152, kPartnerRecordBytes = 104;
    static constexpr int kAnswerSteps = 400, kCeremonySteps = 400, kParticleSteps = 1000;
    static constexpr int kCooldownSteps = 2400;
    static constexpr int kNameBytes = 20;
    static constexpr int kMaxMarks = 200;
    static constexpr int kSprites = 11;
    enum Sprite { BindBack, DivorceBack, ApplicantBack, RespondentBack, RespondentButton, DivorceButton, Banner,
                  Shadow, InfoBack, ChangeStatic, MoveButton };

    CCoupleUI();
    ~CCoupleUI();
    CCoupleUI(const CCoupleUI&) = delete;
    CCoupleUI& operator=(const CCoupleUI&) = delete;

    void Init();
    void Create();
    void LoadSprites();
    void Reset();
    void Recenter();
    void Release();
    bool IsApplicantOpen() const { return m_Applicant.IsVisible(); }
    bool IsRespondentOpen() const { return m_Respondent.IsVisible(); }

    void ShowBindRequest();
    void ShowApplicant();
    void ShowRespondent();
    void ShowDivorce();
    void ShowLoverInfo();
    static void OnEvent(int event, int controlId, CGUIControl* control);

    // The field server's couple messages.
    void OnBindRequestAck(const uint8_t* record, int size);    // 523
    void OnBindResult(const uint8_t* record, int size);        // 525
    void OnDivorceResult(const uint8_t* record, int size);     // 527
    void OnCoupleNotice(const uint8_t* record, int size);      // 532
    void OnCoupleInfo(const uint8_t* record, int size);        // 531
    void OnLoverInfo(const uint8_t* record, int size);         // 540
    void OnCoupleDateResult(const uint8_t* record, int size);  // 529
    // The letter window with the partner as recipient and the text, its send button added (and
    // pressed when `send`).
    void WriteDateLetter(const std::u16string& text, bool send);
    void OnSelectedCoupleMark(const uint8_t* record, int size);  // 534
    void OnPlayerCoupleMark(const uint8_t* record, int size);    // 535
    void OnPlayerCoupleMarks(const uint8_t* record, int size);   // 536
    void OnLoverInfoFail(const uint8_t* record, int size);       // 539

    void Update();
    void Render();

    // The partner previews and the couple's avatar items.
    static constexpr int kAvatars = 3, kWornIds = 12, kLooks = 7;
    void CopyPlayerToPreview(const jObject_Player* player);
    void DressInfoPreview(const char16_t* name, const int32_t (&worn)[kWornIds]);
    void DressPartnerPreview(const char16_t* name, const int32_t (&worn)[kWornIds]);
    void PlaceInfoPreview(int avatar);   // 0-2, while static 71431 is drawn
    void PlaceLoverPreview(int avatar);  // 0-2, while static 70509 is drawn
    // A plain object showing an item's avatar sprite and motion, visible at (100, 100).
    static jObject* CreateAvatarObject(int itemId);

    // The divorce fee of an option (1 to 3; 0 for none).
    static int64_t DivorceFee(int option);

    uint8_t m_abCoupleRecord[kCoupleRecordBytes] = {};
    uint8_t m_abPartnerRecord[kPartnerRecordBytes] = {};
    char16_t m_szPartnerName[kNameBytes + 1] = {};
    int m_nCoupleStatus = 0;
    // The record's second state value (1 refuses the shop button); no layout of 531 places it.
    int m_nSecondState = 0;
    int m_nRequestState = 0;
    int m_nRequestSlot = -1;
    int m_nAnswerTimer = -1;
    int m_nCeremonyCounter = -1;
    int m_nParticleLife = -1;
    int m_nCooldown = -1;
    int m_nBannerAlpha = 255;
    int m_nSelectedMark = -1;
    int m_nDivorceOption = 0;
    jSprite* m_apSprite[kSprites] = {};
    CGUIDialog m_BindRequest{70488};
    CGUIDialog m_Divorce{70501};
    CGUIDialog m_Applicant{70492};
    CGUIDialog m_Respondent{70496};
    CGUIDialog m_LoverInfo{70508};
    CParticleManager* m_pParticles = nullptr;
    jObject_Player* m_pInfoPreview = nullptr;
    jObject_Player* m_pSelectedPreview = nullptr;
    jObject_Player* m_pPartnerPreview = nullptr;
    jObject* m_apInfoAvatar[kAvatars] = {};
    jObject* m_apLoverAvatar[kAvatars] = {};

private:
    void Close(CGUIDialog& d);
    void Present(CGUIDialog& d, bool cancelDrag);
    void SendBindRequest();
    void AskDivorce();
    void SetNameStatics(CGUIDialog& d, int localId, int partnerId);
    void EmitPetals();
    void PrepareRecords();
    void CreatePreviews();
    void DeletePreviews();
    void UpdatePreviews();
    static void ReplaceAvatars(jObject* (&avatars)[kAvatars], const uint8_t* record, int size, int at);
};
extern CCoupleUI g_CoupleUI;

// The divorce kind the couple record, the couple status and the channel give (0 for none);
// the option it belongs to in *option (0 when the other channel's couple has none).
int CoupleDivorceKind(const uint8_t* coupleRecord, int status, int channelIndex, int* option);
// A 20-byte name field of the client code page as wide text (at most 20 characters); nothing
// is read past the field or the record.
std::u16string CoupleFieldName(const uint8_t* record, int size, int at);
// The local date ("%.2d-%.2d-%.2d") or date-time of a time in seconds; empty when it cannot be
// converted.
std::u16string CoupleDate(int32_t seconds);
std::u16string CoupleDateTime(int32_t seconds);
// The seven look values of a preview in their order: the sex, then the appearance bytes the
// player record gives beside it.
void SetCoupleLooks(jObject_Player& p, const uint8_t (&values)[CCoupleUI::kLooks]);
