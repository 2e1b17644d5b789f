#pragma once
// The character-select scene (scene indices 2 and 3, one object): world server and channel
// choice over the login map, then the character list with creation, deletion, reordering and
// the start of the game. Its buttons and scenery are objects of the login project; the six
// sub-screens share the scene's members and are called through four handler tables.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "net/Monitor.h"
#include "scenes/CMyChapter.h"
#include "scenes/CharSelectLineup.h"

class jSprite;
class jMotion;
class jObject;
class jObject_Object;
class jObject_Player;
struct _GROUP_INFO;
template <typename K, typename V>
class CSTLMap;

// One channel of the server table; 216 of them, server-major (server x 18 + channel).
#pragma pack(push, 1)
struct _CHANNEL_INFO {
    uint32_t dwUsers;       // read as a signed 16-bit value by the channel checks
    uint16_t wPort;         // game server port
    uint16_t wSecondPort;
    uint8_t byState;        // 0 closed, 1 open, 2 restricted
    uint8_t byServerCode;   // sent back in the server selection
    uint8_t byChannelCode;  // sent back in the server selection
    uint8_t byValue1;
    uint16_t wValue2;
    uint16_t wCapacity;     // read as signed 16-bit
    char szAddress[20];     // dotted text, zero-terminated
};
#pragma pack(pop)
static_assert(sizeof(_CHANNEL_INFO) == 36);

// One row of "ChannelExp.etb": column A, columns B-I, column J.
struct ChannelExpRow {
    uint16_t wValue = 0;
    uint8_t abValues[8] = {};
    char16_t szText[64] = {};
};

// The character-list record (reply 9): header, count, 13 entries, last played slot + 1, page.
constexpr int kCharListBytes = 1584;
constexpr int kCharEntryBytes = 120;
constexpr int kCharEntryOffset = 16;
constexpr int kCharEntries = 13;
constexpr int kCharListLastOffset = kCharEntryOffset + kCharEntries * kCharEntryBytes;  // 1576
constexpr int kCharListPageOffset = kCharListLastOffset + 4;                             // 1580
constexpr int kCharPageBytes = 384;  // reply 1031: three entries from offset 16
constexpr int kServerRows = 12, kChannelColumns = 18;

// Entry fields the client reads.
namespace charentry {
constexpr int kName = 0, kLine = 20, kOpened = 40, kBody = 41, kLevel = 42, kJob = 43, kLook = 48, kMapA = 50,
              kMapB = 52, kPosX = 54, kPosY = 56, kItems = 60, kWeapon = 84, kItem88 = 88, kWeaponAltA = 92,
              kWeaponAltB = 96, kItem100 = 100, kBodyItem = 104, kLastPlayed = 108, kNormal = 112,
              kDeleteTime = 116;
}  // namespace charentry

class MyCharSelect : public CMyChapter, public Thread, public CharSelectLineup {
public:
    // The sub-screen handlers: one scene object a call (click, double click, update); a true
    // result stops the caller's scan. Draw handlers take nothing.
    using ObjectHandler = bool (MyCharSelect::*)(jObject* object);
    using DrawHandler = void (MyCharSelect::*)();
    static constexpr int kSubScreens = 6;
    static constexpr int kJobs = 11;
    static constexpr int kButtonPool = 200, kPlayerPool = 250;

    MyCharSelect();
    ~MyCharSelect() override;
    MyCharSelect(const MyCharSelect&) = delete;
    MyCharSelect& operator=(const MyCharSelect&) = delete;

    // --- lifecycle (MyCharSelect.cpp) ---
    void Init() override;
    void FadeIn() override;
    void Return() override;
    void FadeOut() override;
    void Quit() override;
    // The waiting-notice thread: one notice frame while m_bWaitNotice is still set.
    int Run() override;
    // --- per-step update (MyCharSelectUpdate.cpp) ---
    void Update() override;
    void UpdateEffectVolume();
    // --- drawing (MyCharSelectRender.cpp) ---
    int Render() override;
    void DrawSlotOverlays();
    // --- input and requests (MyCharSelectInput.cpp) ---
    void OnKeyDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) override;
    void OnKeyUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) override;
    void OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnLButtonDblClk(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnRButtonDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) override {}
    void OnRButtonUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int, int) override {}
    void StartGame();
    bool SelectChannel();
    bool CreateCharacter();
    void RequestCreateScreen();
    void OpenNamePrompt(jObject* object);
    // Reply 11 (20 bytes; i32 page at offset 16).
    void OnCreateCharacterAck(const uint8_t* reply);
    // The requests of the scene on the character-select connection.
    int SendCreateRequest();                            // 10
    int SendScreenRequest(int mode, int subMode);       // 11, page m_nCharPage
    int SendNameCheck();                                // 12, m_szNewName
    int SendPageRequest(int page);                      // 1030
    int SendMoveRequest(int slot, int newSlot);         // 1032

    // --- accessors and scene buttons (MyCharSelect.cpp) ---
    int GetServerIndex() const { return m_nServerIndex; }
    int SetServerIndex(int index) { return m_nServerIndex = index; }
    int GetChannelIndex() const { return m_nChannelIndex; }
    int SetChannelIndex(int index) { return m_nChannelIndex = index; }
    uint32_t GetLastPingTime() const { return m_dwLastPingTime; }
    uint32_t SetLastPingTime(uint32_t time) { return m_dwLastPingTime = time; }
    // The entry of the selected server and channel; null outside the table.
    _CHANNEL_INFO* SelectedChannel();
    const _CHANNEL_INFO* SelectedChannel() const;
    _CHANNEL_INFO* Channel(int server, int channel);
    void SetChannelAddress(const char* address);
    void SetChannelPort(uint32_t port);
    void SetChannelPort2(uint32_t port);
    const char* GetChannelAddress() const;
    uint32_t GetChannelPort() const;
    uint32_t GetChannelPort2() const;
    // Buttons: the objects of object pool 5, found by kind id.
    jObject_Object* FindSceneButton(int32_t kind);
    void ShowSceneButton(int32_t kind, int flag);
    void SetSceneButtonAction(int32_t kind, int action);
    void SetSceneButtonColour(int32_t kind, uint32_t argb);
    jObject* GetLinkedObject(int32_t kind);
    int32_t GetLinkedKind(int32_t kind);
    void ShowWaitMarks(int show);
    void SetSceneButtonPos(int32_t kind, double x, double y);
    jObject_Object* AddSceneButton(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                                   int pool, int8_t direction);
    jObject_Player* FindPreviewPlayer();
    // Free what the slot holds and load the file; the slot stays null on failure (reported).
    void LoadSceneSprite(jSprite*& slot, const char16_t* path);
    void LoadSceneMotion(jMotion*& slot, const char16_t* path);
    void SetCreatePending(int flag) { m_bCreatePending = flag != 0; }
    // The channel server's world server list.
    void FillServerTable(const CSTLMap<int, _GROUP_INFO>& servers);
    void ClearChannelExp();
    void LoadChannelExp(const std::u16string& path);
    // Reply 9 (1584 bytes), reply 1031 (384 bytes), reply 15 (deleted slot + 1 at byte 12).
    void ApplyCharacterList(const uint8_t* record);
    void ApplyCharacterPage(const uint8_t* reply);
    void RemoveCharacter(const uint8_t* reply);
    void ShowCharacterPage(int page);
    bool SetPreviewItem(jObject_Player* player, int32_t item);
    // Empties the character list (shutdown).
    void ClearCharacterList();
    // The entry of a slot 0-12 of m_CharList; null outside.
    uint8_t* CharEntry(int slot);
    const uint8_t* CharEntry(int slot) const;
    int CharCount() const;
    // Recounts g_nOpenSlotCount from m_CharList.
    void RecountOpenSlots();

    // --- members, in order ---
    int m_bInitialised = 0;
    float m_fPanelAlpha = 0.0f;
    int m_nSubScreen = 0;
    int m_nPrevSubScreen = 0;
    CGUIDialog m_SubDialog;

    // --- sub-screens ---
    // Framework, server and channel (state reset by ResetSubScreens).
    uint8_t m_abSubScreenOpen[kSubScreens] = {};
    uint8_t m_abGoBack[kSubScreens] = {};  // entries 1-5 used
    bool m_bServerScreenShown = false, m_bServerScreenClosing = false;
    bool m_bChannelScreenShown = false, m_bChannelScreenClosing = false;
    bool m_bFactionScreenShown = false, m_bFactionScreenClosing = false;
    bool m_bJobScreenShown = false, m_bJobScreenClosing = false;
    bool m_bCharListScreenShown = false, m_bCharListScreenClosing = false;
    bool m_bCreateScreenShown = false, m_bCreateScreenClosing = false;
    jSprite* m_pCaption = nullptr;
    uint8_t m_bSecondPasswordLocked = 0;
    jSprite* m_pSelMarkOldServ = nullptr;
    jSprite* m_pServBttnBg = nullptr;
    jSprite* m_apServerButton[2] = {};
    jSprite* m_pSecondSetup = nullptr;
    jSprite* m_pSecondClear = nullptr;
    jSprite* m_pChannelDlg = nullptr;
    jSprite* m_pSelectedServ = nullptr;
    jSprite* m_pChannelState = nullptr;  // "ImgList_ChannelState.spr": 0 open, 1 busy, 2 closed
    jSprite* m_pChannExpBoard = nullptr;
    jSprite* m_apChannelButton[8] = {};
    jSprite* m_pConnectBtn = nullptr;
    jSprite* m_pFinishBtn = nullptr;
    jSprite* m_pGoBackBtn = nullptr;
    // Faction and job.
    int m_nFaction = -1;
    uint8_t m_bFactionChosen = 0;
    int m_nFactionHalfGap = 280;
    int m_nFactionTop = 350;
    int m_nJobFirst = 0, m_nJob = 0, m_nJobEnd = 6;
    int m_nJobSlideA = 0, m_nJobSlideB = 0;
    int m_nJobPicY1 = 500, m_nJobPicY2 = 500;
    uint8_t m_bJobPreviewRun = 0;
    jSprite* m_apJobSprite[kJobs] = {};
    jMotion* m_apJobMotion[kJobs] = {};
    jObject* m_apJobPreview[kJobs] = {};
    int m_nJobDress = 8110011, m_nJobDressAlt = 8110012;
    int m_nJobWeapon1 = 8010012, m_nJobWeapon2 = 8020012;
    jSprite* m_pSetGroupBg = nullptr;
    jSprite* m_pSelJobBg = nullptr;
    jSprite* m_pJobDescript = nullptr;
    jSprite* m_pSelectBtn = nullptr;
    jSprite* m_pJobArrow = nullptr;
    jSprite* m_pSelectJobBoy = nullptr;
    jSprite* m_pSelectJobGirl = nullptr;
    jSprite* m_apFactionSprite[2] = {};
    jMotion* m_apFactionMotion[2] = {};
    // Character list and creation.
    uint8_t m_bPageShown = 0;
    jObject* m_pPosMark = nullptr;
    jObject* m_pWings = nullptr;
    jObject* m_pDeleteCancel = nullptr;
    jSprite* m_pEmptySlot = nullptr;
    jSprite* m_pEmblem = nullptr;
    jSprite* m_pShowCharInfo = nullptr;
    jSprite* m_pCharacterSeal = nullptr;  // "Img_CharacterSeal.spr"
    jSprite* m_pDelCharInfo = nullptr;    // "Img_Dlg_DelCharInfo.spr"
    int m_nCreateOriginX = -10, m_nCreateOriginY = 105;
    int m_nHairPage = 0;
    int m_nEyePage = 0;
    int m_anHairItem[8] = {9050321, 9050323, 9050325, 9050327, 9050322, 9050324, 9050326, 9050328};
    int m_anEyeItem[10] = {9150941, 9150943, 9150945, 9150947, 9150949,
                           9150942, 9150944, 9150946, 9150948, 9150950};
    jObject* m_pCreateMarker = nullptr;
    jSprite* m_pSetCharBg = nullptr;
    jSprite* m_pSetProper = nullptr;
    std::vector<jSprite*> m_CreateButtonSprites;
    std::vector<jSprite*> m_ListButtonSprites;

    void LoadLayout();
    void SetUpSubScreens();
    void ResetSubScreens();
    void ReleaseSubScreens();
    void EnterSubScreen(int n);
    void LeaveSubScreen(int n);
    void ShowServerButtons(int on);
    void ShowChannelButtons(int on);
    void ShowFactionButtons(int on);
    void ShowJobButtons(int on);
    void ShowCharListButtons(int on);
    void ShowCreateButtons(int on);
    void DrawSubScreen();
    bool OnBackButton(jObject* object);
    bool ConfirmServer();
    void SetSubPasswordState(int set);
    void AddSecondPasswordButton();
    void SetServerNameText();
    void SetUpServerScreen();
    void SetUpChannelScreen();
    void SetUpCharListScreen();
    void SetUpFactionScreen();
    void SetUpJobScreen();
    void SetUpCreateScreen();
    void LoadJobPreviews();
    bool NoHandler(jObject* object);
    void DrawServerScreen();
    bool OnServerClick(jObject* object);
    bool OnServerDblClk(jObject* object);
    bool UpdateServerScreen(jObject* object);
    void DrawChannelScreen();
    bool OnChannelClick(jObject* object);
    bool OnChannelDblClk(jObject* object);
    bool UpdateChannelScreen(jObject* object);
    void DrawFactionScreen();
    bool OnFactionClick(jObject* object);
    bool UpdateFactionScreen(jObject* object);
    void DrawJobScreen();
    bool OnJobClick(jObject* object);
    bool UpdateJobScreen(jObject* object);
    void DrawCharListScreen();
    bool OnCharListClick(jObject* object);
    bool OnCharListDblClk(jObject* object);
    bool UpdateCharListScreen(jObject* object);
    void DrawCreateScreen();
    bool OnCreateClick(jObject* object);
    bool UpdateCreateScreen(jObject* object);
    // --- end of sub-screens ---

    jMotion* m_pMotion2Btn = nullptr;
    jMotion* m_pMotion3Btn = nullptr;
    DrawHandler m_aDrawHandler[kSubScreens] = {};
    ObjectHandler m_aClickHandler[kSubScreens] = {};
    ObjectHandler m_aMouseHandler[kSubScreens] = {};
    ObjectHandler m_aUpdateHandler[kSubScreens] = {};
    uint8_t m_bCharListReceived = 0;
    int m_nScreenMode = 1;
    int m_bCreateDone = 0;
    int m_bNameChecked = 0;
    CGUIDialog m_NameDialog;
    CGUIDialog m_NoticeDialog;
    _CHANNEL_INFO m_aServerTable[kServerRows][kChannelColumns] = {};
    int m_nServerCount = 0;
    jSprite* m_pOtnLeft = nullptr;   // "CCharOtnL.spr"
    jSprite* m_pOtnRight = nullptr;  // "CCharOtnR.spr"
    int m_nNewBody = 1;
    int m_nNewEyeItem = 9150949, m_nNewHairItem = 9050321, m_nNewWeaponItem = 8010012, m_nNewDressItem = 8110011;
    int m_nNewJobCode = 0;
    float m_fEffectVolumePercent = 0.0f;
    uint8_t m_CharList[kCharListBytes] = {};
    int m_nSelectedSlot = -1;
    int m_nPreviewPlayer = -1;
    int m_nServerMirror = 0;
    char16_t m_szNewName[21] = {};
    std::vector<ChannelExpRow> m_ChannelExp;
    int m_nIntroCountdown = 200;
    jSprite* m_pReviewImage = nullptr;     // "Review_Image.spr"
    jSprite* m_pArrowBack = nullptr;       // "static_arrowback.spr"
    jSprite* m_pCharSlotBack = nullptr;    // "static_charslotback.spr"
    int m_nCharPage = 1;
    uint8_t m_bCreatePending = 0;
    uint8_t m_bOpenCreate = 0;
    std::atomic<uint8_t> m_bWaitNotice{0};
    int m_nChannelIndex = -1;
    int m_nServerIndex = 0;
    uint32_t m_dwLastPingTime = 0;
    // The seal icon's shared step (0-4) and the time of its last step.
    int m_nSealStep = 0;
    uint32_t m_dwSealTime = 0;

private:
    void BuildDialogs();
    void ReleaseSceneSprites();
    // Empties every player object and builds the three previews of one page from entries.
    void BuildPreview(int slot, const uint8_t* entry);
};

extern MyCharSelect g_MyCharSelect;

// Process-wide values of the scene.
extern int g_nOpenSlotCount;
extern uint8_t g_nSelectedServerCode;
extern bool g_bInCharacterStage;
extern uint8_t g_bEnteringWorld;
extern uint8_t g_bCountKeyHome, g_bCountKeyEnd;
extern bool g_bPlayLoginMusic;
// The name of the character to play.
constexpr size_t kCharacterNameChars = 20;
extern char16_t g_szCharacterName[kCharacterNameChars + 1];
// The name dialog of the creation screen, for keyboard routing in the character stage.
CGUIDialog* GetCharCreateDialog();
