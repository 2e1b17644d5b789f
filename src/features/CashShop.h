#pragma once
// The item mall: the lists the field server sends, the player's cash, mileage, cash storage and
// gift list, the ten-row pages with their buy and gift buttons, the tabs, the preview's
// operations and the lookups other windows make into the lists. One object, the stage's.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/CLimitedEdition.h"
#include "features/CashShopRecords.h"
#include "gui/CGUIDialog.h"
#include "net/Monitor.h"
#include "objects/jObject.h"
#include "objects/jObject_SHOPNPC.h"
#include "platform/WinRect.h"
#include "platform/Window.h"

class CashshopMenuTbl;
struct PKT_SC_544;
class jMotion;
class jSprite;

// A sub-tab caption of a category's caption line.
struct CashShopSubTabCaption {
    char16_t szText[256] = {};
    int32_t nX = 0, nWidth = 0, nHeight = 0;
    int32_t nCategory = 0;
    int32_t nHighlight = 0;  // the caption to highlight while this sub-tab's button is hovered
    int32_t nSortKey = 0;
};
struct CashShopCategory {
    std::vector<CashShopSubTabCaption> captions;  // ascending sort key, table order kept
    char16_t szLine[256] = {};
};

struct CashShopPoint {
    int32_t x, y;
};

// A row put on the preview.
struct CashShopPreviewEntry {
    int32_t nCategory = 0, nSubTab = 0, nPosition = 0;
};

// --- the shop object, its opening, mouse-down and fitting ---
// A menu row of the shop's category menu and one label of it; a tried-on row (tab, sub-tab,
// entry index).
using CashShopMenuGroup = CashShopCategory;
using CashShopMenuEntry = CashShopSubTabCaption;
using TryOnSelection = CashShopPreviewEntry;

// A look in the layout of the field server's player-look record (message 92, 192 bytes).
struct CashShopLook {
    static constexpr size_t kBytes = 192;
    enum : size_t {
        kPlayer = 12, kHair = 16, kFace = 20, kFace2 = 24, kHat = 28, kEye = 32, kDress = 36, kDress2 = 40,
        kWeapon = 44, kMantle = 48, kPet = 52, kHairAcc = 56, kCompanion = 60, kWeaponAcc = 64, kBody = 68,
        kPetName = 72, kPetFlag = 92, kPetValues = 96, kPetEquip = 108, kCompanionName = 117,
        kCompanionFlag = 137, kCompanionValues = 140, kFlags = 152, kLookA = 162, kLookB = 164, kLookByte = 166,
        kShownA = 178, kShownB = 179,
        // The look message's companion bytes: companions present, and the second companion's own.
        kCompanionsPresent = 116, kCompanionPresent = 138,
    };
    static constexpr size_t kNameBytes = 20;
    // A fresh record: the header of message 92, flag bytes 153..160 and the two shown bytes 1.
    static void MakeFresh(uint8_t* look);
    static int32_t Get(const uint8_t* look, size_t at);
    static void Set(uint8_t* look, size_t at, int32_t value);
};

// A record of the menu table as the menu rows read it.
struct CashShopMenuRow {
    int nGroup = 0, nColumn3 = 0, nOrder = 0;
    std::u16string label;  // "0": no label
};
// The menu rows: consecutive records of one group number form a group; labels "0" are skipped;
// each group sorted by display order (equal orders in reverse table order) and laid out in one
// line joined by the separator.
std::vector<CashShopCategory> BuildCashShopMenuGroups(const std::vector<CashShopMenuRow>& rows,
                                                      const std::u16string& separator,
                                                      const std::function<int(const std::u16string&)>& width,
                                                      int fontHeight);
// --- end of the shop object block ---

class CashShop : public Thread {
public:
    static constexpr int kButtons = 100;
    static constexpr int kPageRows = 10;

    CashShop();
    ~CashShop() override;

    // --- the shop object, its opening, mouse-down and fitting ---
    static constexpr int kSubTabSprites = 44;
    // Never started: sleeps three seconds and stops.
    int Run() override;
    // Entering the cash-shop map: the sprites, buttons and dialogs, the last tab of "cl.dat",
    // the player's look and the menu rows. Nothing while the shop is open.
    void Open();
    // Leaving it: everything Open made goes, the layout points return to the origin's side.
    void Close();
    void RemoveTryOn(int tab, int subTab);
    void SetTryOn(int tab, int subTab, int index);
    int OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    // The grid branch of the mouse-down: (tab, its sub-tab, entry index, a buy or gift button
    // pressed in this click); false when the click ends there.
    bool TryOnEntry(int tab, int subTab, int index, bool reselect);
    void ShowModelPreview(int32_t itemId);
    // The menu rows of the menu table (only while there are none).
    void BuildMenuGroups();
    void BuildShopDialog();
    void BuildPopUps();
    void CaptureOwnLook();
    static bool ShopButtonAsksForSecondList();
    // The buy, gift and loading dialogs the shop made itself (when the dialog list had none)
    // leave the list.
    static void DropOwnDialogs();
    // The fitting's steps: an entry's item id (1185: the item-pointer list), a list's selection
    // and its item, a selection taken off, the special items, the lists' rules on select and
    // deselect, the 1108 lists, and the composed look applied.
    int32_t EntryItem(int subTab, int index) const;
    int32_t& SelectionOf(int subTab);
    int32_t SelectedItem(int subTab);
    void TakeOff(int subTab);
    void ApplySpecial(int32_t item, bool withReset);
    // A transformation item (8699101..8699999) tried on, and the player's own body back.
    void TryOnTransformation(int32_t item);
    void UndoTransformation();
    bool Allowed(int subTab, int index, int32_t item) const;
    void SelectedAlso(int subTab, int32_t item);
    void Deselected(int subTab, int32_t item);
    void SwapExtras(int subTab, int32_t before, int32_t item);
    void ComposeTryOn();
    void TryOnPackagePart(uint8_t* look, int32_t item, bool* weaponChanged, bool* derivedPet);
    void PutPackagePartBack(uint8_t* look, int32_t item);
    // The player holds a special weapon's pose (action 12) from the last try-on.
    uint8_t m_bSpecialWeaponPose = 0;
    // A payment page is up (mode 1002 or 1003 with its window).
    bool IsPayPageOpen() const { return m_nPayMode != 0 && m_hPayWindow != 0; }
    // The item-pointer list: entries of sub-tab 1185 (each points at a record whose first
    // field is the item id).
    std::vector<const int32_t*> m_ItemPointers;
    uint8_t m_bButtonDown = 0;
    plat::win::Wnd m_hPayWindow = {};
    char16_t m_szPayAddress[260] = {};
    jSprite* m_pSprBuyDialog = nullptr;
    jSprite* m_pSprGiftDialog = nullptr;
    jSprite* m_pSprLoading = nullptr;
    jSprite* m_apSprButton[19] = {};
    jSprite* m_apSprRadio[2] = {};
    jSprite* m_apSprTab[8] = {};
    jSprite* m_apSprSubTab[kSubTabSprites] = {};
    jSprite* m_pSprCoupleView = nullptr;
    jSprite* m_pSprLimitedIcon = nullptr;
    jMotion* m_pMotLimitedIcon = nullptr;
    jMotion* m_pMotTab = nullptr;
    jMotion* m_pMotButton = nullptr;
    CLimitedEdition m_LimitedEdition{this};
    // --- end of the shop object block ---

    // --- messages (any time, open or not) ---
    void OnStorage(const uint8_t* packet, size_t length);
    void OnGiftList(const uint8_t* packet, size_t length);
    void OnMileage(const uint8_t* record, size_t length);
    void OnBalance(const uint8_t* record, size_t length);

    // --- pages, item kinds and buttons ---
    static int GetItemKind(int32_t itemId);
    int GetPageCount();
    void FillPage();
    jObject* AddButton(jSprite* sprite, jMotion* motion, int kind, int action, float x, float y, bool visible);
    static jMotion* LoadMotion(const char16_t* file, int argument);
    static jSprite* LoadSprite(const char16_t* file, int argument);
    int CanUsePackage(const _CASHSHOP_PACKAGE& package) const;
    // 1 when no used entry of the package is meant for the other sex, else -1.
    static int CheckPackageSex(const _CASHSHOP_PACKAGE& package);

    // --- tabs and lists ---
    void SelectTab(int32_t category);
    void SelectSubTab(int32_t subTab);
    void LoadLists(const CashShopItemLists* source);
    // The opening with the text of "cl.dat" given (null: no file).
    void Open(const char* lastTabText, size_t lastTabSize);

    // --- preview ---
    void ResetPreview();
    // The local player's own balloon as the preview reset hands it to the stage: the player id,
    // the saved balloon item and at most 29 bytes of the saved text with its terminator.
    PKT_SC_544 PreviewBalloonRecord(int32_t playerId) const;
    void DropPackagePreview(int kind);
    static void PickRandomLook(int32_t* out, int32_t itemId);
    jObject* SetPreviewObject(int32_t itemId);
    void HidePreviewObjects();
    void ResetPreviewAvatar();

    // --- lookups ---
    int32_t GetPrice(int32_t itemId) const;
    // The row of an id that GetPrice reads in a list block (null when the lists lack the id).
    static const _CASHSHOP_ITEM* FindPriceRow(const CashShopItemLists& lists, int32_t itemId);
    int32_t GetListPrice(int32_t itemId) const;
    static bool IsSpecialAmountItem(int32_t itemId);
    int GetStorageScore(int slot) const;
    static int FindCouponFor(int32_t itemId);
    static bool IsGiftBlockedItem(int32_t itemId);
    static bool PointInBoth(const RECT& a, const RECT& b, int x, int y);

    // --- the update step and the mouse (nothing while the shop is closed) ---
    void Update();
    void OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void OnRButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void OnRButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void OnDoubleClick(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);

    // --- buying and gifting: a completed buy (1030-1039) or gift (1040-1049) button ---
    void PrepareBuyOrGift(jObject& button);

    // --- drawing ---
    void Render();
    void ShowHoverTooltip();
    void ShowHoverHints();
    void DrawNumber(int highlight, int x, int y, int value, int alpha, float scale);
    // A cell's name in the current font: wider than 130 pixels, the characters that keep it
    // within 120 pixels, then "...".
    static std::u16string CutItemName(const char16_t* name);

    // --- the payment window and the device's dialog-box mode ---
    void ClosePayWindow() { m_nPayMode = 0; }
    static void EndDialogBoxMode();

    // The selection of a sub-tab (-1 none), -1 for an id the shop does not list.
    int32_t Selected(int subTab) const;
    void SetSelected(int subTab, int32_t position);

    CashshopMenuTbl* m_pMenuTbl = nullptr;
    std::vector<CashShopCategory> m_Categories;
    uint8_t m_bActive = 0;
    uint8_t m_CharInfo[192] = {};
    uint8_t m_PreviewCharInfo[192] = {};
    // The local player's decoration, balloon text and balloon item, taken at open.
    int32_t m_nSavedDisplay = 0;
    char16_t m_szSavedBalloon[32] = {};
    int32_t m_nSavedBalloonItem = -1;
    uint8_t m_bThumbDrag = 0;
    int32_t m_nPayMode = 0;
    // The value that result 255 carries.
    int32_t m_nPendingValue = 0;
    // The shop window's state: 2 while it takes the keyboard from the search box. None of the
    // shop's own operations sets it, so the box keeps its focus.
    int32_t m_nWindowState = 0;
    struct Page {
        int32_t nItemID[kPageRows], nPrice[kPageRows], nListPrice[kPageRows], nCount[kPageRows];
        int32_t nAmount[kPageRows], nPeriod[kPageRows];
        int16_t nMark[kPageRows];
        int32_t chSeanceBonus[kPageRows];
        uint8_t bySeanceEvent[kPageRows];
    } m_Page = {};
    int32_t m_nX = 0, m_nY = 0;
    struct Hover {
        int32_t nItemID = 0, nPrice = 0, nPeriod = 0, nCategory = -1, nSubTab = -1, nPosition = -1;
        int32_t nStorageItemID = 0, nStorageSlot = -1;
    } m_Hover;
    CGUIDialog m_Dialog;  // controls 71808-71814
    jObject m_pButtons[kButtons];
    int32_t m_nButtonCount = 0;
    int32_t m_nCategory = 1101;
    int32_t m_anSubTab[8] = {1111, 1121, 1131, 1141, 1151, 1161, 1171, 1181};
    int32_t m_nUnused = 0;
    int32_t m_anSelected[kCashShopSelections];
    int32_t m_nPageCount = 0;
    int32_t m_nPage = -1;
    int32_t m_nInvenMode = 0;
    float m_fRollX = 0.0f;
    const char16_t* m_pRollText = nullptr;
    int32_t m_nRollWidth = 0;
    CashShopItemLists m_Lists;        // read by the pages, hover and preview
    CashShopItemLists m_LookupLists;  // read by the price lookups
    CashShopBalance m_Balance;
    CashShopMileage m_Mileage;
    CashShopStorage m_Storage;
    CashShopGiftList m_GiftList;
    int32_t m_nStorageRow = 0;
    int32_t m_nStorageSel = -1, m_nGiftSel = -1;
    uint8_t m_abPackageDropped[5] = {};  // sub-tabs 1152-1156
    int32_t m_nDroppedPackage = -1;
    RECT m_rcThumb = {758, 506, 772, 517};
    jObject_SHOPNPC m_PreviewAvatar;
    jObject* m_apPreviewObj[3] = {};
    std::vector<CashShopPreviewEntry> m_PreviewHistory;
    // Read by the buy and gift confirmations: the row is paid in cash only; the gift's receiver
    // was checked (result 253 sets it; a gift dialog made ready clears it).
    uint8_t m_bCashOnly = 0;
    uint8_t m_bGiftTargetChecked = 0;
    // The purchase dialogs' own: the free purchases left (a purchase sets -1; no message carries
    // a count, so none is ever free), the flag of a purchase waiting for its answer and the
    // recipient name the gift dialog confirmed.
    int32_t m_nFreePurchases = -1;
    uint8_t m_bPurchasePending = 0;
    char m_szConfirmedName[20] = {};
    // The charge button's hint: shown while 1 or 2 (the opening sets it for the editions that
    // have one).
    uint8_t m_byChargeHint = 0;
    // The panel's text drawing calls since start (the frame benchmark reports them per frame).
    static inline int64_t s_nTextDrawCalls = 0;

    // The panel's sprites (the opening loads them; each is skipped while missing): background,
    // frame, display stand, digit sheet, scroll thumb, storage selection frame and second
    // overlay, mini-icon sheet, seance bonus and event badges, the white line.
    jSprite* m_pSprBack = nullptr;
    jSprite* m_pSprFrame = nullptr;
    jSprite* m_pSprStand = nullptr;
    jSprite* m_pSprDigits = nullptr;
    jSprite* m_pSprThumb = nullptr;
    jSprite* m_pSprSelect = nullptr;
    jSprite* m_pSprOverlay = nullptr;
    jSprite* m_pSprMiniIcon = nullptr;
    jSprite* m_pSprSeanceBonus = nullptr;
    jSprite* m_pSprSeanceEvent = nullptr;
    jSprite* m_pSprWhite = nullptr;

    // The fitting preview's values: its mode flag (0 outside the preview) and the costume it
    // shows in place of the worn one, both set by the fitting; and the previewed ids of the rows
    // (one item, two for 1181, the five parts of a package), which nothing of the shop fills, so
    // a previewed row shows no decoration.
    uint8_t m_byPreviewMode = 0;
    int32_t m_nPreviewCostume = 0;
    int32_t m_aanPreviewRowItem[CashShopItemLists::kRows][5] = {};

    // The shop's event window object: its copy of the gift list and the number of entries in it.
    // No window of the client makes it, so it stays null and message 460 copies nothing.
    struct EventWindow {
        uint8_t abRecord[372] = {};
        int32_t nCount = 0;
    };
    static inline EventWindow* s_pEventWindow = nullptr;

    // Screen tables: item cells, storage slots, page-number buttons (moved by the origin once).
    CashShopPoint m_aptCell[kPageRows] = {{87, 187}, {320, 187}, {87, 271}, {320, 271}, {87, 355},
                                  {320, 355}, {87, 439}, {320, 439}, {87, 523}, {320, 523}};
    CashShopPoint m_aptStorage[10] = {{562, 491}, {600, 491}, {638, 491}, {676, 491}, {714, 491},
                              {562, 529}, {600, 529}, {638, 529}, {676, 529}, {714, 529}};
    CashShopPoint m_aptPageButton[5] = {{242, 580}, {259, 580}, {276, 580}, {293, 580}, {310, 580}};

private:
    bool IsButtonShownFor(const jObject& button, int cell) const;
    // The hover action rule of a button under (inside) or away from the mouse.
    static void HoverAction(jObject& button, bool inside);
    void PutLookBack(const uint8_t* look);
    void LeaveShop();
    void UndoPreview();
    void ClearPreview();
};

// The shop of the stage (null before the stage is built).
CashShop* GetCashShop();
