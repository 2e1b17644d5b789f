// The map from static ids to their drawings: rows of id ranges sorted by their first id and
// searched by halves, so a dialog of many statics costs a few compares per control.
#include "ui/StaticRender.h"

#include <algorithm>
#include <iterator>

#include "core/IdRanges.h"
#include "features/CADRaidRanking.h"
#include "features/CSeanceAlbum.h"
#include "gui/CGUIStatic.h"
#include "ui/StaticRenderBoard.h"
#include "ui/StaticRenderBoardPets.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderEvent.h"
#include "ui/StaticRenderFigure.h"
#include "ui/StaticRenderHud.h"
#include "ui/StaticRenderIds.h"
#include "ui/StaticRenderInven.h"
#include "ui/StaticRenderInvenExtras.h"
#include "ui/StaticRenderMap.h"
#include "ui/StaticRenderMessageBox.h"
#include "ui/StaticRenderNpc.h"
#include "ui/StaticRenderPet.h"
#include "ui/StaticRenderPremium.h"
#include "ui/StaticRenderPrice.h"
#include "ui/StaticRenderParcel.h"
#include "ui/StaticRenderParty.h"
#include "ui/StaticRenderPlayer.h"
#include "ui/StaticRenderQuest.h"
#include "ui/StaticRenderRanking.h"
#include "ui/StaticRenderShopWindows.h"
#include "ui/StaticRenderSkillMoney.h"
#include "ui/StaticRenderStatus.h"
#include "ui/StaticRenderViewer.h"
#include "ui/StaticRenderWindowTexts.h"

namespace {

using Drawing = void (*)(CGUIStatic&);

// Ids the dialog draws itself, or that show nothing of their own.
void NoDrawing(CGUIStatic&) {}
// Table rows hold a plain function taking just the static, so a drawing that needs a further
// argument gets a small wrapper like this one. Another value for the argument needs another
// wrapper, not a change here, because many rows share this one, from 14907 to 71673.
void Wrapped15(CGUIStatic& s) { DrawWrappedCaption(s, 15); }
// Shared by 14413, 14477, 14478 and 14913; changing the value here changes those four captions
// together.
void Wrapped18(CGUIStatic& s) { DrawWrappedCaption(s, 18); }
// Passes zero for both further arguments. 15201, 18601, 24012 and 49500 use it, which belong to
// different windows, so a shift meant for one of them needs a wrapper of its own.
void WrappedAtOrigin(CGUIStatic& s) { DrawWrappedCaptionAtOrigin(s, 0, 0); }
// Used by the ranges between 14931 and 14975 and by 71607-71608 and 71982-71983.
void CentredFont0(CGUIStatic& s) { DrawCentredCaption(s, 0); }
// Four of its ranges directly follow the rows that GuildBenefitPress answers, with the same number
// of ids: 71190-71199 after the ten from 71180, 71204-71207 after the four from 71200, 71213-71216
// after the four from 71209 and 71224-71229 after the six from 71218. If one of those groups
// grows, its neighbour here has to move as well.
void CentredFont6(CGUIStatic& s) { DrawCentredCaption(s, 6); }
// Passes -1 in place of a font number; 22009 is the one id drawn this way.
void CentredCurrentFont(CGUIStatic& s) { DrawCentredCaption(s, -1); }
// A member function does not fit the plain function pointer of the table, so this forwards to the
// static's own method. It serves 30036-30041.
void SelectedRowValue(CGUIStatic& s) { s.DrawSelectedRowValue(); }

// The album's quick list below the character panel's Seance slot.
void DrawSeanceQuickListStatic(CGUIStatic& s) {
    // A static without a dialog draws nothing here, yet DrawGameStatic still reports it as
    // handled, because the row for 18014 was found.
    if (CGUIDialog* panel = s.GetDialog()) g_SeanceAlbum.DrawQuickList(*panel);
}

// One range of ids that share a drawing. Both ends belong to the range, so a single id is written
// twice, as in 10046, 10046.
struct StaticIdRow {
    int first, last;
    // Called without a null test, so a row must name a function; an id that shows nothing gets
    // NoDrawing instead of a null pointer.
    Drawing draw;
};

// A new id goes in at its place by number, not at the end or beside related windows. Where one id
// within a run is drawn differently, the run is split around it: 11017 shows money, so the
// equipment places before and after it are in separate rows. Gaps carry meaning too: 10014 has no
// row and goes on to the fallbacks of DrawGameStatic, while 10046 has a NoDrawing row and stops
// there. Widening a range over a gap therefore takes those ids away from the fallbacks.
constexpr StaticIdRow kStaticIdRows[] = {
    // The status, inventory and skill windows and the stall's money (dialogs 10000-15000).
    {10005, 10013, DrawStatusSheetStatic},
    {10015, 10030, DrawStatusSheetStatic},
    {10032, 10039, DrawStatusSheetStatic},
    {10041, 10042, DrawStatusSheetStatic},
    {10046, 10046, NoDrawing},
    {10048, 10048, DrawStatusSheetStatic},
    {10056, 10056, DrawStatusSheetStatic},
    {10058, 10062, DrawStatusSheetStatic},
    {10106, 10106, DrawStatusSheetStatic},
    {11006, 11006, DrawInvenFigureStatic},
    {11008, 11016, DrawInvenEquipStatic},
    {11017, 11017, DrawInvenMoneyStatic},
    {11018, 11019, DrawInvenEquipStatic},
    {11020, 11020, DrawPremiumPanel},
    {11022, 11024, DrawInvenEquipStatic},
    {11025, 11025, DrawInvenPackageStatic},
    {11026, 11026, DrawInvenEquipStatic},
    {11027, 11027, DrawInvenCellMarkerStatic},
    {11046, 11047, DrawInvenEquipStatic},
    {11054, 11056, DrawInvenEquipStatic},
    {11058, 11058, DrawInvenFrameStatic},
    {11062, 11065, DrawInvenTabStatic},
    {11072, 11072, NoDrawing},
    {11074, 11080, DrawInvenExtraPlaceStatic},
    {11082, 11082, DrawInvenEquipStatic},
    {11089, 11089, DrawInvenExtraPlaceStatic},
    {11093, 11093, DrawTaehwaGaugeStatic},
    {11200, 11200, DrawGuildRateStatic},
    {12013, 12013, DrawSkillPointsStatic},
    {12119, 12119, NoDrawing},
    {14413, 14413, Wrapped18},
    {14423, 14423, DrawGuildStatic},
    {14455, 14455, NoDrawing},
    {14465, 14465, DrawGuildStatic},
    {14477, 14478, Wrapped18},
    {14484, 14485, DrawGuildStatic},
    {14907, 14907, Wrapped15},
    {14913, 14913, Wrapped18},
    {14920, 14920, DrawGuildStatic},
    {14931, 14932, CentredFont0},
    {14934, 14935, CentredFont0},
    {14937, 14938, CentredFont0},
    {14970, 14975, CentredFont0},
    {15008, 15008, DrawStallTextStatic},
    {15009, 15009, DrawStallMoneyStatic},
    {15103, 15104, Wrapped15},
    {15201, 15201, WrappedAtOrigin},
    // The ranking window, the quest windows and the parcel fee.
    {15301, 15301, DrawRankingStatic},
    {15308, 15308, DrawParcelFeeStatic},
    {15325, 15325, DrawParcelSenderStatic},
    {15326, 15326, DrawParcelAmountStatic},
    {15329, 15329, DrawParcelSentStatic},
    {15332, 15332, DrawParcelPetFeeStatic},
    {15341, 15342, DrawQuestJournalStatic},
    {15344, 15348, DrawQuestTextStatic},
    {16008, 16008, DrawQuestJournalStatic},
    {16012, 16012, DrawQuestTimerStatic},
    {16013, 16013, DrawQuestRewardLineStatic},
    {16025, 16031, DrawQuestItemWindowStatic},
    {16043, 16043, DrawQuestItemWindowStatic},
    {16045, 16049, DrawQuestTextStatic},
    {16062, 16062, DrawQuestItemWindowStatic},
    // Options sliders and the head-up display.
    {17031, 17032, DrawOptionSliderStatic},
    {17034, 17034, DrawOptionSliderStatic},
    {17037, 17039, DrawOptionSliderStatic},
    {18001, 18005, DrawHudStatic},
    {18007, 18007, DrawHudStatic},
    {18014, 18014, DrawSeanceQuickListStatic},
    {18022, 18023, DrawHudStatic},
    // Pet bars and windows.
    {18401, 18401, DrawPetHudStatic},
    {18403, 18403, DrawPetHudStatic},
    {18405, 18405, DrawPetHudStatic},
    {18407, 18408, DrawPetHudStatic},
    {18501, 18505, DrawPetWindowStatic},
    {18507, 18510, DrawPetWindowStatic},
    {18521, 18521, DrawPetWindowStatic},
    {18601, 18601, WrappedAtOrigin},
    {18650, 18650, NoDrawing},
    // Message box, pairing list, item name and notices.
    {18667, 18668, DrawLongNoticeStatic},
    {19020, 19027, DrawPairNameStatic},
    {19039, 19039, DrawShownItemNameStatic},
    {19201, 19202, DrawPetHudStatic},
    {19204, 19204, DrawPetHudStatic},
    {19301, 19315, DrawPetWindowStatic},
    {19401, 19401, DrawMessageBoxStatic},
    {19403, 19403, DrawMessageBoxStatic},
    {20009, 20010, DrawChatStripStatic},
    {20151, 20151, DrawExperienceBarStatic},
    {22009, 22009, CentredCurrentFont},
    {24006, 24006, DrawStorageMoneyStatic},
    {24012, 24012, WrappedAtOrigin},
    {24016, 24016, DrawStorageExpiryStatic},
    {24101, 24101, DrawChoiceCaptionStatic},
    {24110, 24114, DrawChoiceCaptionStatic},
    {24126, 24134, DrawChoiceCaptionStatic},
    {24144, 24144, DrawChoiceCaptionStatic},
    {24156, 24159, DrawChoiceCaptionStatic},
    {24160, 24160, DrawChoiceNoticeStatic},
    {24194, 24199, DrawChoiceNoticeStatic},
    {24200, 24200, DrawChoiceCaptionStatic},
    {24220, 24224, DrawChoiceOwnTextStatic},
    {24233, 24233, DrawChoiceOwnTextStatic},
    {24313, 24313, DrawChoiceCaptionStatic},
    {24314, 24314, DrawChoiceNoticeStatic},
    {24318, 24318, DrawNameBoardStatic},
    {24319, 24319, DrawNameBoardValuesStatic},
    {24331, 24331, DrawFreeStatPointsStatic},
    {24348, 24348, DrawChoiceCaptionStatic},
    {24349, 24349, DrawChoiceNoticeStatic},
    {24351, 24351, DrawChoiceCaptionStatic},
    {24352, 24352, DrawChoiceNoticeStatic},
    {25001, 25002, DrawTradeNameStatic},
    {25003, 25004, DrawTradeMoneyStatic},
    {27003, 27003, Wrapped15},
    {27007, 27007, Wrapped15},
    // The map panel, the key hints and the board mini-games.
    {28003, 28004, DrawMapPanelStatic},
    {28006, 28006, DrawMapPanelStatic},
    {29113, 29123, DrawKeyHintStatic},
    {29125, 29125, DrawKeyHintStatic},
    {29129, 29129, DrawKeyHintStatic},
    {29207, 29207, DrawOutlinedCaptionStatic},
    {29224, 29228, DrawOmokStatic},
    {29232, 29232, DrawOmokStatic},
    {29235, 29235, DrawOmokStatic},
    {29251, 29257, DrawVLKeeperStatic},
    {29258, 29258, DrawVLKeeperPetStatic},
    {29264, 29277, DrawVLKeeperStatic},
    {29278, 29279, DrawVLKeeperPetStatic},
    {29295, 29295, DrawVLKeeperStatic},
    {29306, 29307, DrawListCaptionStatic},
    {29522, 29525, DrawOwnWrappedTextStatic},
    {29539, 29542, DrawWeddingNameStatic},
    {29546, 29546, DrawWeddingTotalStatic},
    {29548, 29567, DrawWeddingRowNameStatic},
    {29568, 29577, DrawWeddingRowAmountStatic},
    {30036, 30041, SelectedRowValue},
    {30058, 30058, DrawListCaptionStatic},
    {30067, 30067, DrawListCaptionStatic},
    {31001, 31001, DrawMessageTextStatic},
    {33001, 33001, DrawCountCaptionStatic},
    {35201, 35203, DrawListCaptionStatic},
    // The player-info window, its wrapped texts, the text column and the party rows.
    {36001, 36003, DrawPlayerInfoStatic},
    {36011, 36011, DrawPlayerInfoStatic},
    {36040, 36057, DrawPlayerInfoStatic},
    {36058, 36058, NoDrawing},
    {36059, 36060, DrawPlayerInfoStatic},
    {37001, 37001, DrawMessageTextStatic},
    {37584, 37584, DrawPlayerWrappedTextStatic},
    {37772, 37772, DrawPlayerWrappedTextStatic},
    {37776, 37776, DrawMessageTextStatic},
    {37781, 37781, DrawCostumePreviewStatic},
    {37788, 37788, DrawCostumePreviewStatic},
    {37793, 37793, DrawCostumePreviewStatic},
    {37796, 37796, DrawCostumePreviewStatic},
    {37802, 37802, DrawCostumePreviewStatic},
    {37805, 37805, DrawCostumePreviewStatic},
    {37910, 37914, DrawTextColumnStatic},
    {38011, 38015, DrawPartyRowStatic},
    {38021, 38025, DrawPartyRowStatic},
    {38031, 38035, DrawPartyRowStatic},
    {38041, 38045, DrawPartyRowStatic},
    {38051, 38055, DrawPartyRowStatic},
    // The NPC dialog, its timers and the short lists around it.
    {49052, 49052, DrawDateLineStatic},
    {49083, 49083, DrawCountdownStatic},
    {49164, 49164, DrawNpcCaptionStatic},
    {49166, 49166, DrawNpcCaptionStatic},
    {49172, 49172, DrawNpcCaptionStatic},
    {49185, 49185, DrawNpcCaptionStatic},
    {49186, 49186, DrawNpcPortraitStatic},
    {49187, 49187, DrawQuestTimeLineStatic},
    {49222, 49222, DrawNpcCaptionStatic},
    {49225, 49225, DrawNpcCaptionStatic},
    {49236, 49236, DrawNpcCaptionStatic},
    {49238, 49238, DrawNpcCaptionStatic},
    {49245, 49245, DrawNpcCaptionStatic},
    {49271, 49271, DrawNpcCaptionStatic},
    {49273, 49273, DrawNpcCaptionStatic},
    {49500, 49500, WrappedAtOrigin},
    {50214, 50214, DrawDictionaryPageStatic},
    {50308, 50310, DrawNumberedListStatic},
    {50508, 50511, DrawNumberedListStatic},
    {50529, 50529, DrawListItemNameStatic},
    {61101, 61101, DrawNpcCaptionStatic},
    {70004, 70004, DrawShopWindowStatic},
    {70030, 70032, DrawPriceLineStatic},
    {70033, 70034, NoDrawing},
    {70130, 70132, DrawPriceLineStatic},
    {70143, 70145, DrawShopWindowStatic},
    {70201, 70201, Wrapped15},
    {70211, 70211, Wrapped15},
    {70301, 70301, Wrapped15},
    {70308, 70310, DrawShopWindowStatic},
    {70345, 70345, Wrapped15},
    {70352, 70354, DrawShopWindowStatic},
    {70367, 70367, Wrapped15},
    {70375, 70375, Wrapped15},
    {70379, 70379, Wrapped15},
    {70386, 70387, Wrapped15},
    {70398, 70400, DrawShopWindowStatic},
    {70408, 70408, DrawShopWindowStatic},
    {70410, 70410, DrawShopWindowStatic},
    {70411, 70411, NoDrawing},
    {70417, 70417, Wrapped15},
    {70422, 70422, Wrapped15},
    {70427, 70427, Wrapped15},
    {70435, 70435, Wrapped15},
    {70456, 70456, DrawShopWindowStatic},
    {70457, 70458, DrawOxQuizTimerStatic},
    {70460, 70464, DrawShopWindowStatic},
    {70477, 70478, DrawShopWindowStatic},
    {70485, 70485, DrawShopWindowStatic},
    {70493, 70494, DrawShopWindowStatic},
    {70497, 70498, DrawShopWindowStatic},
    {70504, 70504, DrawShopWindowStatic},
    {70509, 70509, DrawLoverBannerStatic},
    {70515, 70515, DrawShopWindowStatic},
    {70520, 70520, DrawShopWindowStatic},
    {70525, 70525, DrawAlbumMarkerStatic},
    {70914, 70914, NoDrawing},
    {70921, 70921, Wrapped15},
    {70942, 70942, Wrapped15},
    {71065, 71065, Wrapped15},
    {71078, 71078, Wrapped15},
    {71093, 71093, Wrapped15},
    {71190, 71199, CentredFont6},
    {71204, 71207, CentredFont6},
    {71213, 71216, CentredFont6},
    {71224, 71229, CentredFont6},
    {71334, 71334, Wrapped15},
    {71359, 71359, DrawShopWindowStatic},
    {71422, 71422, Wrapped15},
    {71556, 71558, CentredFont6},
    {71571, 71571, Wrapped15},
    {71581, 71581, Wrapped15},
    {71586, 71589, CentredFont6},
    {71603, 71603, Wrapped15},
    {71607, 71608, CentredFont0},
    {71622, 71622, Wrapped15},
    {71640, 71640, Wrapped15},
    {71665, 71665, Wrapped15},
    {71673, 71673, Wrapped15},
    {71974, 71975, DrawADRaidRankingStatic},
    {71982, 71983, CentredFont0},
    {73923, 73924, CentredFont6},
    {73935, 73935, CentredFont6},
    // The equipment viewer, dialog 800018 and the title list.
    {100008, 100014, DrawEquipViewerStatic},
    {100016, 100019, DrawEquipViewerStatic},
    {100021, 100022, DrawEquipViewerStatic},
    {100024, 100024, DrawEquipViewerStatic},
    {800019, 800024, DrawDialog800018Static},
    {800102, 800107, DrawTitleListStatic},
};

// Checked while compiling, which is possible because the table is constexpr. The search by halves
// drops one half of the table at each compare, so a misplaced row could be missed at run time
// without any sign. Widening 11008-11016 to end at 11017, for example, would overlap the money row
// and stop the build here.
static_assert(IdRangesSortedApart(kStaticIdRows), "the rows must be sorted by id and must not overlap");

}  // namespace

// Tries three sources in a fixed order: the table, the event windows, then the interaction window
// texts. The first that answers ends the search, so a static is not drawn by two of them. The
// result tells the caller whether one of them took the static, not whether something became
// visible.
bool DrawGameStatic(CGUIStatic& s) {
    // The pointer is null when no range holds the id. 38023 finds the row 38021-38025 and is drawn
    // as a party row; 38020 lies between two party rows and finds none.
    if (const StaticIdRow* r = FindIdRange(kStaticIdRows, s.m_nID)) {
        // The drawing gets the static itself, so one function can serve a whole range and tell its
        // ids apart by m_nID.
        r->draw(s);
        // True for NoDrawing rows as well. That is what separates them from ids without a row: the
        // fallbacks below are not asked about them.
        return true;
    }
    // Reached just for ids without a row. Giving such an id a row in the table therefore overrides
    // whatever this call would draw for it.
    if (DrawEventWindowStatic(s)) return true;
    // The last source, so its answer is passed on unchanged; false means that none of the three
    // took the static.
    return DrawInteractionWindowText(s);
}
