#include "tables/TblConstructor.h"

// The constructors of the shop and event tables: auctions, the cash shop menu, stores, rankings, events.
VD_TBL_CTOR(AuctionBuyCtrlTbl)
VD_TBL_CTOR(AuctionSellCtrlTbl)
VD_TBL_CTOR(CashshopMenuTbl)
VD_TBL_CTOR(PersonalShopTbl)
VD_TBL_CTOR(NpcStorelTbl)
VD_TBL_CTOR(NpcStoreItemTbl)
VD_TBL_CTOR(RankingEventTbl)
VD_TBL_CTOR(ConvenientFunctionTbl)
VD_TBL_CTOR(InterGrationEventUIInfoTbl)
VD_TBL_CTOR(DonateStoneEventInfoTbl)
VD_TBL_CTOR(DonateStoneEventTimeTbl)
VD_TBL_CTOR(LevelUpEventTbl)
