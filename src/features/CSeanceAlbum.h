/*
 * Declares one global object that holds the card data in fixed arrays and drives the windows
 * showing it. The field-server handlers overwrite those arrays, while RequestOpen and
 * ConfirmDelete only send requests and leave the cards as they are until an answer arrives. Init
 * must come before the handlers are useful, because it loads the trade table that OnTradeList
 * takes its ids from. Update has to be called regularly, as the timers for card time, the delete
 * button and the marker are checked there.
 */
#pragma once
// The Seance card album: the client's copy of the cards the field server keeps for the player
// (two kinds of six pages of eight cells, two equip slots), the exchange catalogue, the four
// windows (album 70521, mix 70553, help 70556, card change 49209), holding, moving, mixing and
// deleting cards, and the HUD quick slot of the character panel (18000).
#include <cstdint>
#include <string>

#include "gui/CGUIDialog.h"

class jMotion;
class jObject;
class jSprite;
class CGUISlot;
struct ItemRec6800000;

// A card counts as empty when nId is below 1, which covers both the -1 set here and the 0 left by
// clearing memory. In the catalogue nStep and nMaxStep hold bit numbers from the trade list
// instead of steps.
struct SeanceCard {
    int32_t nKind = -1;
    int32_t nId = -1;
    // Remaining time; a card at 0 keeps its place but no longer counts as usable.
    int32_t nTime = 0;
    int32_t nStep = 0;
    // For the card in slot 1, OnSlots raises this to nStep when the message gives a smaller value.
    int32_t nMaxStep = 0;
};

// Blank rows of the table leave entries with id 0 between used ones, so a reader can't stop at the
// first blank.
struct SeanceTradeEntry {
    int32_t nGroup = -1;
    int32_t nId = 0;
};

class CSeanceAlbum {
public:
    // These fix the array sizes and the message layout together: 2 * 6 * 8 makes 96 cards, and
    // OnPage steps through blocks of kCells ints.
    static constexpr int kKinds = 2, kPages = 6, kCells = 8;
    // Table rows beyond 20 in a group, or in a group above 2, are dropped on loading.
    static constexpr int kGroups = 3, kGroupEntries = 20;
    static constexpr int kFirstCardId = 6800000, kLastCardId = 6999999;
    // Controls of the album.
    static constexpr int kAlbum = 70521, kModeTab = 70522, kKind1Tab = 70523, kKind0Tab = 70524;
    // Page radios follow each other from kFirstPageRadio, so page index 5 is 70531, the last id
    // before kClose.
    static constexpr int kGroupList = 70525, kFirstPageRadio = 70526, kClose = 70532, kDelete = 70534;
    // These ids are also the cell argument of the card functions. The eight cells must stay
    // consecutive because their index is the id minus kFirstCell.
    static constexpr int kFirstCell = 70539, kLastCell = 70546, kSlot1 = 70547, kSlot0 = 70548;
    static constexpr int kGroupArrow = 70551, kHelpButton = 70552, kPrevPage = 70561, kNextPage = 70562;
    // The mix, help and change windows.
    static constexpr int kMix = 70553, kMixFirst = 70549, kMixSecond = 70550, kMixOk = 70554, kMixCancel = 70555;
    static constexpr int kHelp = 70556, kFirstHelpRadio = 70557, kHelpClose = 70560;
    static constexpr int kChange = 49209, kFirstChangeButton = 49210, kChangeCancel = 49214;
    // The HUD panel and its quick slot controls.
    static constexpr int kPanel = 18000, kQuickSlot = 18013, kQuickList = 18014, kQuickUp = 18015, kQuickDown = 18016;
    static constexpr int kMessageKind = 31102;
    static constexpr int kSummonAction = 13;

    CSeanceAlbum();
    ~CSeanceAlbum();
    // The album deletes its sprites, motions and objects through raw pointers, so a copy would
    // delete them a second time.
    CSeanceAlbum(const CSeanceAlbum&) = delete;
    CSeanceAlbum& operator=(const CSeanceAlbum&) = delete;

    // Queries.
    bool IsOpen() const { return m_Album.IsVisible(); }
    // The slot queries accept 0 and 1 and return -1 for other numbers.
    int GetSlotCardId(int slot) const;
    int GetSlotStep(int slot) const;
    int GetSlotMaxStep(int slot) const;
    int GetSlotTime(int slot) const;
    int GetSlotKind(int slot) const;
    const SeanceCard* GetSlot(int slot) const;
    void SetSlot(int slot, int kind, int id, int time, int step, int maxStep);
    // Kind and page count from 0, but cell is a control id such as kFirstCell + 3.
    SeanceCard* GetCard(int kind, int page, int cell);
    void SetCard(int kind, int page, int cell, int kind2, int id, int time, int step, int maxStep);
    int GetCardId(int kind, int page, int cell) const;
    int GetCardKind(int kind, int page, int cell) const;
    int GetCardTime(int kind, int page, int cell) const;
    int GetCardStep(int kind, int page, int cell) const;
    int GetCardMaxStep(int kind, int page, int cell) const;
    // Looks at the tab and page on display, so the answer for one control changes with them.
    bool IsCellEmpty(int control) const;
    int CountUsableCards(int kind, int page) const;
    static bool IsCardId(int id) { return id >= kFirstCardId && id <= kLastCardId; }
    // No range check here or in Trade: group must be 0 to 2 and index 0 to 19.
    const SeanceCard& Catalogue(int group, int index) const { return m_aCatalogue[group][index]; }
    const SeanceTradeEntry& Trade(int group, int index) const { return m_aTrade[group][index]; }

    int Mode() const { return m_nMode; }
    int Page() const { return m_nPage; }
    int PageCount() const { return m_nPageCount; }
    int KindTab() const { return m_nKindTab; }
    int HeldCell() const { return m_nHeldCell; }
    int HeldPage() const { return m_nHeldPage; }
    int HeldId() const { return m_Held.nId; }
    int HeldKind() const { return m_Held.nKind; }
    int HeldTime() const { return m_Held.nTime; }
    int HeldMaxStep() const { return m_Held.nMaxStep; }
    int CataloguePage() const { return m_nCataloguePage; }
    void SetHeldCard(int kind, int id, int time, int step, int maxStep);
    void SetHeldCardRaw(int id, int kind, int step, int maxStep, int time);

    // Lifecycle.
    bool LoadSprites();
    void Init();
    // Clears state and cards but, unlike Init, doesn't load the trade table or build the dialogs.
    void Reset();
    void Release();
    // Returns false after showing a message box if the file can't be loaded, and leaves the
    // entries unchanged in that case.
    bool LoadTradeTable(const std::u16string& path);
    void BuildDialogs();
    void CenterDialogs();
    void ResetControls();
    void SetModeControls(bool album);
    void Update();
    void Render();

    // Field-server messages.
    void OnMixResult(const uint8_t* record, int size);
    // In these records the fields start at byte 12, and a field missing from a short record reads
    // as 0.
    void OnPage(const uint8_t* record, int size);
    void OnSlots(const uint8_t* record, int size);
    void OnTradeList(const uint8_t* record, int size);
    void OnPageCount(const uint8_t* record, int size);
    // The message-box answers: the open request (37759) and the delete confirmation (37761).
    // The inventory page and slot of the card item being used.
    void RequestOpen(int page, int slot);
    // Acts on the cell in m_nHoverCell at the time of the call, not on the cell hovered when the
    // question was asked.
    void ConfirmDelete();
    void Show(bool visible);

    // Mouse and windows.
    bool HandleMouse(int control, uint32_t msg, uintptr_t wp, intptr_t lp);
    bool OnEvent(uint32_t msg, int control);
    void OnClose(int control);
    void OnModeTab();
    void SetHoverCell(int control);
    void CancelHold();
    int CanMix(const SeanceCard* first, const SeanceCard* second, bool show) const;
    void PressMix();
    void StartNewCardEffect(int kind, int page, int cell);
    void StopNewCardEffect();
    void SelectPage(int page);
    void DrawCard(int control, const SeanceCard& card, int alpha);
    void DrawTooltip();
    jSprite* GetCardSprite(int id) const;

    // The HUD quick slot.
    void UpdateQuickCount();
    void BuildQuickList();
    void OpenQuickList();
    void CloseQuickList();
    int NextUsableCell() const;
    int PrevUsableCell() const;
    void UsePrevCard();
    void UseNextCard();
    // The summon key (action 13): pending set, sound, the list closed.
    void OnSummonKey();
    int FindHotkeyFrame();
    bool DrawHotkeyLabel(const CGUIDialog& panel);
    // total and remaining in the record's own units; pass total 0 when it is not cooling down.
    void DrawSummonCooldown(jSprite* overlay, int remaining, int total, int x, int y);
    void DrawQuickList(CGUIDialog& panel);

    // The card change window.
    void OpenChangeDialog(int button, bool open);
    void SendCardChange(int button);

    // The dialogs are members, so they live exactly as long as the album and must be withdrawn
    // from outside lists before it goes.
    CGUIDialog m_Album{kAlbum}, m_MixDialog{kMix}, m_HelpDialog{kHelp}, m_ChangeDialog{kChange};

    int32_t m_nMode = 0;
    uint8_t m_bChangePending = 0;
    uint8_t m_bOpenPending = 0;
    int32_t m_nTooltipId = -1, m_nTooltipKind = -1;
    uint8_t m_bSummonPending = 0;
    // While this is 0, Update sets it back to 1 once 1000 ms have passed since m_dwUseStart.
    uint8_t m_bUseReady = 1;
    uint32_t m_dwUseStart = 0;
    // The page counts from 0 while messages count from 1. Until OnPageCount says otherwise, only
    // the first two pages can be filled or read.
    int32_t m_nPage = 0, m_nPageCount = 2, m_nKindTab = 1;
    int32_t m_nDragX = 0, m_nDragY = 0;
    // The hovered cell is kept as a control id, with 0 for none.
    int32_t m_nHoverCell = 0, m_nHeldCell = 0, m_nHeldPage = -1;
    int32_t m_nMarkerFrame = 0;
    uint8_t m_bEffectArmed = 0;
    int32_t m_nEffectPage = -1, m_nEffectKind = -1, m_nEffectCell = 0;
    jSprite* m_pEffectSprite = nullptr;
    jMotion* m_pEffectMotion = nullptr;
    jObject* m_pEffectObject = nullptr;
    // In tenths of a second: 10 takes one unit of card time per second, 3 takes one every 300 ms.
    int32_t m_nCountdownPeriod = 10;
    // Tick values at which the timers started, with 0 for stopped; code that starts one must not
    // store a tick of 0.
    uint32_t m_dwDeleteStart = 0, m_dwCountdownStart = 0, m_dwMarkerStart = 0;
    int32_t m_nCataloguePage = 0, m_nGroup = -1;
    char16_t m_aszGroupNames[kGroups][128] = {};
    uint8_t m_bGroupListOpen = 0;
    int32_t m_nGroupRow = -1;
    int32_t m_nMixNumber = 0, m_nMixAlpha = 255;
    float m_fGauge = 0.0f;
    uint8_t m_bMixRunning = 0, m_bMixSent = 0;
    // The album owns all three; the object must be deleted before the sprite and motion.
    jSprite* m_pResultSprite = nullptr;
    jMotion* m_pResultMotion = nullptr;
    jObject* m_pResultObject = nullptr;
    uint32_t m_dwGaugeStart = 0, m_dwFadeStart = 0;
    int32_t m_nChangeKind = 0;
    int32_t m_nHotkeyFrame = -1;
    int32_t m_nQuickCount = 0, m_nQuickCursor = 0, m_nQuickSelection = 0;
    // Ordered by kind, then page, then cell. Lowering the page count leaves the entries of the
    // hidden pages in place.
    SeanceCard m_aCards[kKinds * kPages * kCells];
    // Update counts down the time of slot 1 between messages; slot 0 keeps the time it was given.
    SeanceCard m_aSlots[2];
    SeanceCard m_Held;
    // Entry k belongs to m_aTrade entry k of the same group, from which it takes its id.
    SeanceCard m_aCatalogue[kGroups][kGroupEntries];
    SeanceTradeEntry m_aTrade[kGroups][kGroupEntries];
    SeanceCard m_aMix[2];
    int32_t m_nMixFirstCell = 0, m_nMixSecondCell = 0;
    int32_t m_anQuickList[5] = {};

private:
    bool ValidCell(int kind, int page, int cell) const;
    const SeanceCard* Cell(int kind, int page, int cell) const;
    int CardField(int kind, int page, int cell, int32_t SeanceCard::*field) const;
    void SetDefaults();
    void ReleaseObjects();
    void WithdrawDialogs(bool builtList);
    void ClearAll();
    // Pages count from 1 here and cells from 0.
    void SendMove(int fromPage, int fromKind, int fromCell, int toPage, int toKind, int toCell);
    bool CellLogic(int control);
    bool SlotLogic(int control);
    bool RefuseExpiredDrop(const SeanceCard& target);
    void OpenMix(const SeanceCard& first, const SeanceCard& second, int firstCell, int secondCell);
    void CloseMix();
    void BringToFront(CGUIDialog& d);
    bool PanelMove(int control, uint32_t msg);
    bool QuickSlotPress();
    bool QuickListRelease();
    bool QuickRightPress();
    bool MapRefusal(bool listOrder);
    void UpdateMix(uint32_t now);
    void DrawAlbumLayers();
    void DrawCatalogueLayers();
    void DrawMixWindow();
    void DrawBacking(int control, const CGUIDialog& d, bool shadowOnly);
    bool UseCard(bool previous);
    void RefreshCardsOnPage1();
};

extern CSeanceAlbum g_SeanceAlbum;
// The caller must delete the result, and keep sprite and motion alive until then.
jObject* NewSeanceEffect(jSprite* sprite, jMotion* motion, bool loop, double x, double y);
// Checks radio button id of the dialog and unchecks the rest of its group.
void CheckSeanceRadio(CGUIDialog& d, int id);

// A Seance card's item record fields the album reads.
int SeanceCardRequiredLevel(const ItemRec6800000& r);
int SeanceCardTimedFlag(const ItemRec6800000& r);
int SeanceCardAttribute(const ItemRec6800000& r);
int SeanceCardDropBlock(const ItemRec6800000& r);
// A string-table text, empty when the table has none.
std::u16string SeanceText(int id);
