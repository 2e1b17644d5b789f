#pragma once
// The Vaded Ezo attack proposal window (dialog 71987) an NPC opens: three tabs chosen by radio
// buttons show a ranking of up to 20 entries, a donation panel of ten item slots with a donate
// button, and an application panel with an apply button. Each tab talks to the field server
// with a request and its reply: ranking 860/861, donation 858/859, application 856/857.
#include <cstdint>

#include "gui/CGUIDialog.h"

class CChaosWarAttackDialog : public CGUIDialog {
public:
    static constexpr int kDialog = 71987, kList = 71991, kFirstSlot = 71992, kSlots = 10;
    static constexpr int kDonateButton = 72002, kApplyButton = 72005;
    static constexpr int kRankingSize = 812, kReplySize = 16, kEntries = 20, kEntryBytes = 40;
    static constexpr int kApplicationItem = 8860121;

    CChaosWarAttackDialog();

    static void RegisterSprites();
    void Create();
    void Open(bool show);
    void ShowRankingTab();
    void ShowDonationTab();
    void ShowApplicationTab();
    void RequestRanking();
    bool SendDonation();
    void SendApplication();
    void OnRanking(const uint8_t* record, int size);
    void OnDonationResult(const uint8_t* record, int size);
    void OnApplicationResult(const uint8_t* record, int size);
    // The apply button: the question when the entry item is in inventory tab 3, else the refusal.
    void AskApplication();
    // The donation question's OK: the donation, then the donate button hides, or the refusal
    // when no slot holds an item.
    void ConfirmDonation();

    uint8_t m_bCanRequestRanking = 1;
    // Set when the donation tab opened the inventory window itself.
    uint8_t m_bInventoryOpenedHere = 0;

private:
    void ShowTab(int frame, bool list, bool donate, bool apply, bool slots);
    void EmptySlots();
    void ShowControl(int id, bool show);
};

// Made by the engine start; null while the window does not exist.
extern CChaosWarAttackDialog* g_pChaosWarAttackDialog;
