#include "tables/TblConstructor.h"

// The constructors of the item tables: recipes, sockets, equipment, enchants, gifts, Taehwa.
VD_TBL_CTOR(RecycleTbl)
VD_TBL_CTOR(SocketTbl)
VD_TBL_CTOR(WeaponAccTbl)
VD_TBL_CTOR(EquipEleTbl)
VD_TBL_CTOR(EquipelEmentrelationTbl)
VD_TBL_CTOR(UpgradeEquipTbl)
VD_TBL_CTOR(EquipRefineTbl)
VD_TBL_CTOR(EnchantEffectTbl)
VD_TBL_CTOR(EnchantAccTbl)
VD_TBL_CTOR(EquipGrowupTbl)
VD_TBL_CTOR(GiftPocketTbl)
VD_TBL_CTOR(ComebackItemTbl)
VD_TBL_CTOR(TaehwachainBuffTbl)
VD_TBL_CTOR(TaehwaSlotTbl)
