// The NPC dialog's button script functions that always add their button (one row each, its
// own C function running the row's layout form) and the empty functions kept for old scripts.
#include "game/NpcDialogButtonRows.h"

#include <iterator>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/NpcDialogButtons.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "tables/StringTbl.h"
#include "ui/NpcDialog.h"

namespace {
using Form = NpcButtonForm;

// The NPCs whose warp and shop buttons carry the other caption.
constexpr uint8_t kWarpNpcs = 1;      // 4213009 and 4314048
// Applies to the Hanya market place row alone. NPC 4314048 counts as a warp NPC in the other
// captioned rows, but here it keeps the first caption, so the row needs a code of its own: called
// with 4314048 it shows text 300201, called with 4213009 it shows 1032077.
constexpr uint8_t kHanyaWarpNpc = 2;  // 4213009 only
// These codes are plain selectors compared by value, not bits to combine: 3 does not mean 1 and 2
// together. A new NPC group needs an unused number and a case in TakesOtherCaption. 0 stays free
// for rows with no second caption by NPC.
constexpr uint8_t kShopNpcs = 3;      // 4240006 and 4240007

// Columns in order: script name, layout form, control id, caption, second caption, second control
// id, literal caption, NPC group. The form decides which of them are read, and a column the form
// ignores holds 0 or nullptr. Control ids are not unique: 49056 is shared by ADD_BLOODSEED_BTN,
// ADD_WOOL_SHOP_BTN, ADD_10000YEARSEED_BTN and others, so an id alone does not lead back to one
// row. Names are registered exactly as spelled here, and Lua names are case-sensitive, so tidying
// one such as ADD_EVENT_BUFF_TAEGUKi breaks the scripts that call it. Rows may be reordered, since
// names and functions are paired by index from this same array.
const NpcButtonRow kRowsNpcDialogButtons[] = {
    {"CW_ENTER", Form::Plain, 14903, 1012030, 0, 0, nullptr, 0},
    {"ALLI_QUEST", Form::Plain, 14905, 1012038, 0, 0, nullptr, 0},
    {"ALLI_LISTVIEW", Form::Plain, 14906, 1012037, 0, 0, nullptr, 0},
    {"CW_EXIT", Form::Plain, 14908, 1012031, 0, 0, nullptr, 0},
    {"ALLI_DEFENSE_SIDE", Form::Plain, 14925, 1012092, 0, 0, nullptr, 0},
    {"ADD_NPC_CARTOON", Form::Plain, 30030, 1032029, 0, 0, nullptr, 0},
    {"ADD_TOURNAMENT_BTN", Form::Plain, 30051, 1032171, 0, 0, nullptr, 0},
    {"ADD_TOURNAMENT_ENTRY_BTN", Form::Plain, 30068, 1032172, 0, 0, nullptr, 0},
    {"ADD_BTN_HALLOWEEN_EVENT", Form::Plain, 30120, 1140366, 0, 0, nullptr, 0},
    {"Warp1000suEnter", Form::Plain, 37693, 1032097, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_CHUNGGANG_TOWN", Form::Plain, 37742, 1012082, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_DOK_PYO_GONG", Form::Plain, 37749, 1100159, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELPER_IN_CHUNG_UM_GOAN", Form::Plain, 37752, 1032092, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELPER_IN_HANYA", Form::Plain, 37755, 1032093, 0, 0, nullptr, 0},
    {"ADD_HAIRBALLEXCHANGE_BTN", Form::Plain, 37829, 1032041, 0, 0, nullptr, 0},
    {"ADD_CLOVER_EVENT_STORE", Form::Plain, 49008, 1146265, 0, 0, nullptr, 0},
    {"ADD_MOVESOUL_BTN", Form::Plain, 49009, 1012116, 0, 0, nullptr, 0},
    {"ADD_ENCHANT_BTN", Form::Plain, 49010, 1012118, 0, 0, nullptr, 0},
    {"ADD_STORE_BTN", Form::Plain, 49011, 1012131, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_A", Form::Plain, 49018, 1012090, 0, 0, nullptr, 0},
    {"ADD_NPC_CARD_DIVINE", Form::Plain, 49021, 1012063, 0, 0, nullptr, 0},
    {"ADD_NPC_GUILD_CREATE", Form::Plain, 49022, 1012048, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_B", Form::Plain, 49023, 1012053, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_C", Form::Plain, 49024, 1012057, 0, 0, nullptr, 0},
    {"GET_NPC_GUILD_LIST", Form::Plain, 49031, 1012047, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_D", Form::Plain, 49033, 1012124, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_E", Form::Plain, 49034, 1012071, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_F", Form::Plain, 49035, 1012078, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_G", Form::Plain, 49036, 1012061, 0, 0, nullptr, 0},
    {"ADD_MOVEEXP_BTN", Form::Plain, 49037, 1012122, 0, 0, nullptr, 0},
    {"ADD_ENCHANTEQUIP_BTN", Form::Plain, 49038, 1012128, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_H", Form::Plain, 49039, 1012114, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_JEWEL", Form::Plain, 49040, 1012120, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_SHOES", Form::Plain, 49041, 1012094, 0, 0, nullptr, 0},
    {"ADD_ENCHANTEACCESSORY_BTN", Form::Plain, 49042, 1012129, 0, 0, nullptr, 0},
    {"ADD_CHUSEOKDRESS_BTN", Form::Plain, 49043, 1012091, 0, 0, nullptr, 0},
    {"ADD_HEADBAND_BTN", Form::Plain, 49044, 1012069, 0, 0, nullptr, 0},
    {"ADD_USE_KEY_BTN", Form::Plain, 49045, 1012056, 0, 0, nullptr, 0},
    {"SHOW_FACTION_LIST_1", Form::Plain, 49048, 1012108, 0, 0, nullptr, 0},
    {"FACTIONWAR_IN", Form::Plain, 49049, 1012105, 0, 0, nullptr, 0},
    {"FACTIONWRR_SHOW", Form::Plain, 49050, 1012104, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_MOBILE", Form::Plain, 49053, 1012043, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_J", Form::Plain, 49054, 1012119, 0, 0, nullptr, 0},
    {"ADD_PURIFICATION_BTN", Form::Plain, 49055, 1012130, 0, 0, nullptr, 0},
    {"ADD_BLOODSEED_BTN", Form::Plain, 49056, 1012093, 0, 0, nullptr, 0},
    {"ADD_GREATTREEMERCHANT_SHOP_BTN", Form::Plain, 49056, 1032260, 0, 0, nullptr, 0},
    {"ADD_HELL_EXCHANGE", Form::Plain, 49056, 1032057, 0, 0, nullptr, 0},
    {"ADD_INFINITY_TOKEN_SHOP_BTN", Form::Plain, 49056, 1032244, 0, 0, nullptr, 0},
    {"ADD_NAMPUNGMARK_SHOP_BTN", Form::Plain, 49056, 1032257, 0, 0, nullptr, 0},
    {"ADD_PVPLEAGUE_WEAPON_SHOP_BTN", Form::Plain, 49056, 1065187, 0, 0, nullptr, 0},
    {"ADD_STRAWBERRYICEWATER_SHOP_BTN", Form::Plain, 49056, 1140408, 0, 0, nullptr, 0},
    {"ADD_WOOL_SHOP_BTN", Form::Plain, 49056, 1140395, 0, 0, nullptr, 0},
    {"ADD_TOWER_ESCAPE_BTN", Form::Plain, 49057, 1012054, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_GOLDPIG", Form::Plain, 49060, 1012095, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_CANDY", Form::Plain, 49063, 1012021, 0, 0, nullptr, 0},
    {"ADD_REPAIR_EQUIPMENT", Form::Plain, 49064, 1012127, 0, 0, nullptr, 0},
    {"ADD_DONATION_BTN", Form::Plain, 49069, 1012134, 0, 0, nullptr, 0},
    {"Event_Sports_T", Form::Plain, 49070, 1012068, 0, 0, nullptr, 0},
    {"Event_Sports_O", Form::Plain, 49073, 1032094, 0, 0, nullptr, 0},
    {"RunUserStart", Form::Plain, 49076, 1032095, 0, 0, nullptr, 0},
    {"RunUserList", Form::Plain, 49079, 1032096, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_T", Form::Plain, 49087, 1032069, 0, 0, nullptr, 0},
    {"VARDO_MIXTURE", Form::Plain, 49088, 1032099, 0, 0, nullptr, 0},
    {"GIVE_DONATION_BUFF", Form::Plain, 49089, 1032100, 0, 0, nullptr, 0},
    {"VARDO_ENDOWMENT", Form::Plain, 49090, 1012117, 0, 0, nullptr, 0},
    {"VARDO_STRENGTHENING", Form::Plain, 49091, 1012115, 0, 0, nullptr, 0},
    {"ADD_MINIGAME_PET_ESC", Form::Plain, 49098, 1012062, 0, 0, nullptr, 0},
    {"NPC_WARP_THEME_22", Form::Plain, 49102, 1111008, 0, 0, nullptr, 0},
    {"NPC_WARP_BLOOD_ROOM", Form::Plain, 49103, 1074106, 0, 0, nullptr, 0},
    {"ADD_REPAIR_BTN", Form::Plain, 49105, 1032042, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_WARRIOR", Form::Plain, 49107, 1032090, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_ASSASSIN", Form::Plain, 49108, 1100162, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_ASCETIC", Form::Plain, 49109, 1100163, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_BARBARIAN", Form::Plain, 49110, 1100164, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_SHOOTER", Form::Plain, 49111, 1100165, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_INDUN", Form::Plain, 49119, 1032025, 0, 0, nullptr, 0},
    {"EVENT_OX_QUIZ", Form::Plain, 49127, 1032109, 0, 0, nullptr, 0},
    {"EVENT_JIRUMSIN", Form::Plain, 49128, 1032104, 0, 0, nullptr, 0},
    {"NECO_HEART_RETURN", Form::Plain, 49129, 1032105, 0, 0, nullptr, 0},
    {"NECO_HEART_SHOW", Form::Plain, 49130, 1032106, 0, 0, nullptr, 0},
    {"GOLD_DONATION", Form::Plain, 49143, 1032126, 0, 0, nullptr, 0},
    {"GOLD_DONATION_SHOW", Form::Plain, 49144, 1032127, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_TESSARY_VD_ASSASSIN", Form::Plain, 49145, 1032128, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_4TH_ANNIVERSARY_MAKE_CAKE", Form::Plain, 49146, 1032149, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_4TH_ANNIVERSARY_MAKE_CAKE_SHOW", Form::Plain, 49147, 1032150, 0, 0, nullptr, 0},
    {"ADD_NPC_CHRISTMAS_BEFOREMAP", Form::Plain, 49148, 1032111, 0, 0, nullptr, 0},
    {"ADD_PET_EXP_STORAGEBOX_BTN", Form::Plain, 49151, 1032163, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_INDUN2", Form::Plain, 49152, 1032028, 0, 0, nullptr, 0},
    {"ADD_TOY_EXP_STORAGEBOX_BTN", Form::Plain, 49158, 1032164, 0, 0, nullptr, 0},
    {"ADD_SHOP_BTN_PET", Form::Plain, 49162, 1032036, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_SEA", Form::Plain, 49163, 1032068, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_INDUN_VESK", Form::Plain, 49167, 1032026, 0, 0, nullptr, 0},
    {"ADD_SHOP_BTN_OTHER", Form::Plain, 49168, 1032037, 0, 0, nullptr, 0},
    {"ADD_BTN_WARP_61", Form::Plain, 49169, 1032027, 0, 0, nullptr, 0},
    {"ADD_BTN_HELL_BACKSTREET", Form::Plain, 49170, 1032198, 0, 0, nullptr, 0},
    {"ADD_BTN_HELL_OUTSKIRTS", Form::Plain, 49171, 1032199, 0, 0, nullptr, 0},
    {"ADD_BTN_HELL_DARKROAD", Form::Plain, 49173, 1032200, 0, 0, nullptr, 0},
    {"ADD_BTN_HELL_TOWN_WAR", Form::Plain, 49174, 1032201, 0, 0, nullptr, 0},
    {"ADD_DREAMPIECE_EXCHANGE", Form::Plain, 49179, 1032066, 0, 0, nullptr, 0},
    {"ADD_BTN_GIFT_MENTLE_130528_ITEM", Form::Plain, 49180, 1032224, 0, 0, nullptr, 0},
    {"ADD_SOULALCOHOL_CHANGE_BTN", Form::Plain, 49189, 1032064, 0, 0, nullptr, 0},
    {"GIVE_DONATION_ITEM", Form::Plain, 49204, 1032101, 0, 0, nullptr, 0},
    {"RARE_BOX_OPEN", Form::Plain, 49206, 1032119, 0, 0, nullptr, 0},
    {"RARE_BOX_MIXTURE", Form::Plain, 49207, 1032120, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_GZONE_AMETHYST", Form::Plain, 49208, 1032091, 0, 0, nullptr, 0},
    {"SEANCE_EVENT_TRADE", Form::Plain, 49217, 1032125, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_FT", Form::Plain, 49223, 1012023, 0, 0, nullptr, 0},
    {"ADD_OLDUSER_GIFT", Form::Plain, 49233, 1032040, 0, 0, nullptr, 0},
    {"ARMY_BOX_OPEN", Form::Plain, 49234, 1032121, 0, 0, nullptr, 0},
    {"ADD_MARK_TRADE", Form::Plain, 49235, 1032122, 0, 0, nullptr, 0},
    {"ADD_BTN_WEDDING", Form::Plain, 49246, 1032165, 0, 0, nullptr, 0},
    {"ADD_BTN_WEDDING_GIFT", Form::Plain, 49249, 1032166, 0, 0, nullptr, 0},
    {"ADD_BTN_WEDDING_MONEY", Form::Plain, 49250, 1032167, 0, 0, nullptr, 0},
    {"ADD_BTN_WEDDING_GETOUT", Form::Plain, 49251, 1032168, 0, 0, nullptr, 0},
    {"ADD_BTN_WEDDING_MONEY_LIST", Form::Plain, 49252, 1032169, 0, 0, nullptr, 0},
    {"ADD_BTN_WEDDING_MESSGE", Form::Plain, 49253, 1032170, 0, 0, nullptr, 0},
    {"ADD_WARP_EASY_YANG_15LV", Form::Plain, 49267, 1032050, 0, 0, nullptr, 0},
    {"ADD_WARP_EASY_YANG_25LV", Form::Plain, 49268, 1032051, 0, 0, nullptr, 0},
    {"ADD_WARP_EASY_YANG_35LV", Form::Plain, 49269, 1032052, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_5", Form::Plain, 49270, 1032185, 0, 0, nullptr, 0},
    {"ADD_EVENT_BTN_5TH_ANNIVERSARY", Form::Plain, 49274, 1032184, 0, 0, nullptr, 0},
    {"ADD_EVENT_GUIDE_ITEM", Form::Plain, 49291, 1032193, 0, 0, nullptr, 0},
    {"ADD_PARCEL_SERVICE_BTN", Form::Plain, 49294, 1032049, 0, 0, nullptr, 0},
    {"ADD_EVENT_BUFF_TAEGUKi", Form::Plain, 49297, 1032191, 0, 0, nullptr, 0},
    {"ADD_NPC_MC_REQARD", Form::Plain, 49305, 1032031, 0, 0, nullptr, 0},
    {"ADD_11TH_ANNIVERSARY_SOUVENIR_EVENT_GIVE", Form::Plain, 49311, 1140461, 0, 0, nullptr, 0},
    {"ADD_11TH_ANNIVERSARY_SOUVENIR_EVENT_SHOW", Form::Plain, 49312, 1140462, 0, 0, nullptr, 0},
    {"ADD_EVENT_GUIDE_ITEM_NEW", Form::Plain, 49315, 1032194, 0, 0, nullptr, 0},
    {"ADD_BTN_COUPON_CHANGE", Form::Plain, 49316, 1032187, 0, 0, nullptr, 0},
    {"ADD_MAGOO_DONATION_EVENT", Form::Plain, 49319, 1032202, 0, 0, nullptr, 0},
    {"ADD_MAGOO_DONATION_EVENT_SHOW", Form::Plain, 49320, 1032203, 0, 0, nullptr, 0},
    {"ADD_EVENT_7_WEAPON", Form::Plain, 49321, 1140322, 0, 0, nullptr, 0},
    {"ADD_BTN_7TH_EVENT_ANNIVERSARY", Form::Plain, 49322, 1140321, 0, 0, nullptr, 0},
    {"ADD_AUCTION_OPEN", Form::Plain, 49323, 1032067, 0, 0, nullptr, 0},
    {"ADD_ITEMLOCK_20130723", Form::Plain, 49327, 1075018, 0, 0, nullptr, 0},
    {"BTN_8YEAR_RETURN", Form::Plain, 49337, 1146328, 0, 0, nullptr, 0},
    {"BTN_8YEAR_SHOW", Form::Plain, 49338, 1146329, 0, 0, nullptr, 0},
    {"BTN_DONATION_FISH", Form::Plain, 49339, 1012135, 0, 0, nullptr, 0},
    {"NECO_EVENT_CHECK", Form::Plain, 49340, 1140381, 0, 0, nullptr, 0},
    {"INFINITY_DUNGEON", Form::Plain, 49342, 1032243, 0, 0, nullptr, 0},
    {"ADD_10TH_ANNIVERSARY_CAKEDECO_EVENT_GIVE", Form::Plain, 49346, 1140429, 0, 0, nullptr, 0},
    {"ADD_10TH_ANNIVERSARY_CAKEDECO_EVENT_SHOW", Form::Plain, 49347, 1140430, 0, 0, nullptr, 0},
    {"BTN_DONATION_RANKING", Form::Plain, 49350, 1140445, 0, 0, nullptr, 0},
    {"BTN_CURRENT_RANKING", Form::Plain, 49351, 1140446, 0, 0, nullptr, 0},
    {"ADD_BTN_INDUN_GOD_OF_TREE", Form::Plain, 49352, 1032259, 0, 0, nullptr, 0},
    {"ADD_EVENT_MONEY_SHOP", Form::Plain, 49353, 1032262, 0, 0, nullptr, 0},
    {"ADD_11YEAR_TRADE_SHOP_BTN", Form::Plain, 49354, 1140471, 0, 0, nullptr, 0},
    {"ADD_BTN_APRIL_FLOWER_CAKE_MAKE", Form::Plain, 49356, 1140474, 0, 0, nullptr, 0},
    {"ADD_NELUMBO_SOUVENIR_EVENT_GIVE", Form::Plain, 49357, 1140481, 0, 0, nullptr, 0},
    {"ADD_NELUMBO_SOUVENIR_EVENT_SHOW", Form::Plain, 49358, 1140482, 0, 0, nullptr, 0},
    {"ADD_BTN_PVPLEAGUE_RANKING", Form::Plain, 49359, 1065186, 0, 0, nullptr, 0},
    {"ADD_12THANIVERSARY_SOUVENIR_EVENT_GIVE", Form::Plain, 49362, 1149239, 0, 0, nullptr, 0},
    {"ADD_12THANIVERSARY_SOUVENIR_EVENT_SHOW", Form::Plain, 49363, 1149240, 0, 0, nullptr, 0},
    {"ADD_12YEAR_TRADE_SHOP_BTN", Form::Plain, 49366, 1149249, 0, 0, nullptr, 0},
    {"ADD_PCOMEDAL_SOUVENIR_EVENT_GIVE", Form::Plain, 49367, 1149252, 0, 0, nullptr, 0},
    {"ADD_PCOMEDAL_SOUVENIR_EVENT_SHOW", Form::Plain, 49368, 1149253, 0, 0, nullptr, 0},
    {"ADD_CLOVER_EVENT_EXCHANGE", Form::Plain, 49371, 1146262, 0, 0, nullptr, 0},
    {"ADD_CLOVER_EVENT_REINFORCE", Form::Plain, 49372, 1146263, 0, 0, nullptr, 0},
    {"ADD_CLOVER_EVENT_DISTROY", Form::Plain, 49373, 1146264, 0, 0, nullptr, 0},
    {"ADD_EQUIP_REFINE_BTN", Form::Plain, 49377, 1032265, 0, 0, nullptr, 0},
    {"ADD_WORLDCUPBALL_SOUVENIR_EVENT_GIVE", Form::Plain, 49378, 1146277, 0, 0, nullptr, 0},
    {"ADD_WORLDCUPBALL_SOUVENIR_EVENT_SHOW", Form::Plain, 49379, 1146278, 0, 0, nullptr, 0},
    {"ADD_RCOMEDAL_SOUVENIR_EVENT_GIVE", Form::Plain, 49382, 1146287, 0, 0, nullptr, 0},
    {"ADD_RCOMEDAL_SOUVENIR_EVENT_SHOW", Form::Plain, 49383, 1146288, 0, 0, nullptr, 0},
    {"ADD_13THANIVERSARY_SOUVENIR_EVENT_GIVE", Form::Plain, 49386, 1146297, 0, 0, nullptr, 0},
    {"ADD_13THANIVERSARY_SOUVENIR_EVENT_SHOW", Form::Plain, 49387, 1146298, 0, 0, nullptr, 0},
    {"ADD_EVENTMAP_ENTER_PIGFARM", Form::Plain, 49390, 1032267, 0, 0, nullptr, 0},
    {"ADD_14THANIVERSARY_SOUVENIR_EVENT_GIVE", Form::Plain, 49395, 1146308, 0, 0, nullptr, 0},
    {"ADD_14THANIVERSARY_SOUVENIR_EVENT_SHOW", Form::Plain, 49396, 1146309, 0, 0, nullptr, 0},
    {"ADD_NEKOMARK_SOUVENIR_EVENT_GIVE", Form::Plain, 49400, 1146318, 0, 0, nullptr, 0},
    {"ADD_NEKOMARK_SOUVENIR_EVENT_SHOW", Form::Plain, 49401, 1146319, 0, 0, nullptr, 0},
    {"ADD_15THANIVERSARY_SOUVENIR_EVENT_GIVE", Form::Plain, 49406, 1146338, 0, 0, nullptr, 0},
    {"ADD_15THANIVERSARY_SOUVENIR_EVENT_SHOW", Form::Plain, 49407, 1146339, 0, 0, nullptr, 0},
    {"BTN_9YEAR_RETURN", Form::Plain, 49410, 1146350, 0, 0, nullptr, 0},
    {"BTN_9YEAR_SHOW", Form::Plain, 49411, 1146351, 0, 0, nullptr, 0},
    {"ADD_16THANIVERSARY_SOUVENIR_EVENT_GIVE", Form::Plain, 49414, 1146360, 0, 0, nullptr, 0},
    {"ADD_16THANIVERSARY_SOUVENIR_EVENT_SHOW", Form::Plain, 49415, 1146361, 0, 0, nullptr, 0},
    {"BTN_SNOWMAN_SNOW", Form::Plain, 49419, 1064142, 0, 0, nullptr, 0},
    {"BTN_SNOWMAN_OUT", Form::Plain, 49420, 1064143, 0, 0, nullptr, 0},
    {"ADD_UPGRADE_ITEM_BTN", Form::Plain, 49421, 1032271, 0, 0, nullptr, 0},
    {"ADD_TOY_MOVEEXP_BTN", Form::Plain, 61022, 1012125, 0, 0, nullptr, 0},
    {"NPC_OFFER_WARP", Form::Plain, 70482, 1032107, 0, 0, nullptr, 0},
    {"NPC_OFFER_SHOW", Form::Plain, 70483, 1032108, 0, 0, nullptr, 0},
    {"ADD_BEAUTYSHOP_BTN", Form::Plain, 71616, 1074620, 0, 0, nullptr, 0},
    {"ADD_BTN_NEST_OF_ANCIENT_DRAGON", Form::Plain, 71984, 1032266, 0, 0, nullptr, 0},
    {"INDUN_NEST_OF_ANCIENT_DRAGON_RAID_RANKING", Form::Plain, 71985, 1032268, 0, 0, nullptr, 0},
    {"ALLI_ATTACK_PROPOSE", Form::Plain, 71986, 1060091, 0, 0, nullptr, 0},
    {"ADD_BTN_INDUN_TREE_TRAINING", Form::Plain, 494222, 1032272, 0, 0, nullptr, 0},
    {"WarpTaeULMove", Form::Warp, 37696, 1032098, 0, 0, nullptr, 0},
    {"NPC_WARP_SUNYOOGOK", Form::Warp, 37762, 1032074, 0, 0, nullptr, 0},
    {"NPC_WARP_GUARD_TO_SUNYOOGOK", Form::Warp, 37767, 1032074, 0, 0, nullptr, 0},
    {"BTN_HWANGCHUN_ENTER", Form::Warp, 37859, 1032079, 0, 0, nullptr, 0},
    {"BTN_HWANGCHUN_EXIT", Form::Warp, 37860, 1032080, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_A", Form::Warp, 49029, 1032070, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_B", Form::Warp, 49030, 1012055, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_CHUNGKANGCHON", Form::Warp, 49061, 1012132, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_CHUNGYAKANG", Form::Warp, 49062, 1012133, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_HANYA", Form::Warp, 49092, 1032071, 0, 0, nullptr, 0},
    {"NPC_WARP_HWANGCHUN", Form::Warp, 49096, 1032117, 0, 0, nullptr, 0},
    {"NPC_WARP_THEME_34", Form::Warp, 49125, 1032212, 0, 0, nullptr, 0},
    {"NPC_WARP_THEME_37", Form::Warp, 49126, 1032217, 0, 0, nullptr, 0},
    {"NPC_WARP_SILENCE_TEMPLE1", Form::Warp, 49175, 1032213, 0, 0, nullptr, 0},
    {"NPC_WARP_SILENCE_TEMPLE2", Form::Warp, 49176, 1032214, 0, 0, nullptr, 0},
    {"NPC_WARP_SILENCE_TEMPLE3", Form::Warp, 49177, 1032215, 0, 0, nullptr, 0},
    {"NPC_WARP_SILENCE_TEMPLE4", Form::Warp, 49178, 1032216, 0, 0, nullptr, 0},
    {"NPC_WARP_THEME_36_1", Form::Warp, 49205, 1032118, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_PAINROOM", Form::Warp, 49298, 1032218, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_SADROOM", Form::Warp, 49299, 1032219, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_LIFEROOM", Form::Warp, 49300, 1032220, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_BLOODROOM", Form::Warp, 49301, 1032221, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_BLOODUPROOM", Form::Warp, 49302, 1032222, 0, 0, nullptr, 0},
    {"HELL_ENTER", Form::Warp, 49313, 1032197, 0, 0, nullptr, 0},
    {"NPC_WARP_NEKOISLAND_ENTER", Form::Warp, 49360, 1149237, 0, 0, nullptr, 0},
    {"NPC_WARP_NEKOISLAND_EXIT", Form::Warp, 49361, 1149236, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_WHANGCHUN", Form::TwoColumnWarp, 37726, 1032073, 1032072, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_TO_CHUNGUM_MARKET_PLACE", Form::TwoColumnWarp, 37729, 300200, 1032075, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_TO_HANYA_MARKET_PLACE", Form::TwoColumnWarp, 37732, 300201, 1032077, 0, nullptr, kHanyaWarpNpc},
    {"NPC_WARP_THEME_53", Form::TwoColumnWarp, 37836, 300215, 1012027, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_2_3", Form::TwoColumnWarp, 37848, 1032177, 1032176, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_56", Form::TwoColumnWarp, 37942, 300216, 300227, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_18", Form::TwoColumnWarp, 37969, 300217, 300222, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_34_6", Form::TwoColumnWarp, 37972, 300218, 300223, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_41", Form::TwoColumnWarp, 37975, 300219, 300224, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_55", Form::TwoColumnWarp, 37978, 300220, 300225, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_63", Form::TwoColumnWarp, 37981, 300221, 300226, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_67", Form::TwoColumnWarp, 37984, 300228, 300229, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_1", Form::TwoColumnWarp, 49025, 300202, 1012084, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_10", Form::TwoColumnWarp, 49026, 300208, 1012042, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_16", Form::TwoColumnWarp, 49027, 300206, 1012075, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_12", Form::TwoColumnWarp, 49028, 300210, 1012065, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_25", Form::TwoColumnWarp, 49084, 300205, 1012020, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_26", Form::TwoColumnWarp, 49085, 300212, 1012080, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_27", Form::TwoColumnWarp, 49086, 300204, 1012082, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_42", Form::TwoColumnWarp, 49093, 300203, 1032209, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_46", Form::TwoColumnWarp, 49094, 300207, 1032210, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_39", Form::TwoColumnWarp, 49095, 300214, 1032211, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_20", Form::TwoColumnWarp, 49100, 300209, 1012059, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_15", Form::TwoColumnWarp, 49101, 300211, 1012067, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_THEME_50", Form::TwoColumnWarp, 49221, 300213, 1012025, 0, nullptr, kWarpNpcs},
    {"NPC_WARP_TO_HELL_OF_GUILIN", Form::TwoColumn, 37733, 1032082, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_AKGUI", Form::TwoColumn, 37736, 1032083, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_AGUI", Form::TwoColumn, 37739, 1032084, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_1051_1", Form::TwoColumn, 37812, 1032085, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_1061_1", Form::TwoColumn, 37815, 1032086, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_1071_1", Form::TwoColumn, 37818, 1032087, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_1081_1", Form::TwoColumn, 37821, 1032088, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_1091_1", Form::TwoColumn, 37824, 1032089, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_CALLRETURN", Form::TwoColumn, 37865, 1032081, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_NANCHEOP", Form::TwoColumn, 37868, 1032043, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_AMHYUL", Form::TwoColumn, 37871, 1032044, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_EUNPEA", Form::TwoColumn, 37877, 1032046, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_SEANGSA", Form::TwoColumn, 37883, 1032047, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_HELL_OF_GUNYL", Form::TwoColumn, 37896, 1032048, 0, 0, nullptr, 0},
    {"IDC_BTN_GEMBLE_SEAL_001", Form::Seal, 49194, 0, 0, 0, u"[ msg_btn_2 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_002", Form::Seal, 49195, 0, 0, 0, u"[ msg_btn_3 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_003", Form::Seal, 49196, 0, 0, 0, u"[ msg_btn_4 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_004", Form::Seal, 49197, 0, 0, 0, u"[ msg_btn_5 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_005", Form::Seal, 49198, 0, 0, 0, u"[ msg_btn_6 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_006", Form::Seal, 49199, 0, 0, 0, u"[ msg_btn_7 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_007", Form::Seal, 49200, 0, 0, 0, u"[ msg_btn_8 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_008", Form::Seal, 49201, 0, 0, 0, u"[ msg_btn_9 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_009", Form::Seal, 49202, 0, 0, 0, u"[ msg_btn_10 ]", 0},
    {"IDC_BTN_GEMBLE_SEAL_010", Form::Seal, 49203, 0, 0, 0, u"[ msg_btn_11 ]", 0},
    // Layouts of their own.
    {"ADD_10000YEARSEED_BTN", Form::Step30, 49056, 1032058, 0, 0, nullptr, 0},
    {"ADD_NPC_WARP_HELPER", Form::Step30, 49106, 1100160, 0, 0, nullptr, 0},
    {"NPC_WARP_TO_SEA_TO_HANYA", Form::SeaToHanya, 37874, 1032045, 0, 0, nullptr, 0},
    {"NPC_WARP_THANKS_GIVING_EVENT_100", Form::TwoColumnWarpLow, 37845, 1032179, 1032179, 0, nullptr, 0},
    {"NPC_WARP_NEKOVILLAGE_ENTER", Form::TwoColumnWarp, 37962, 1140413, 1140413, 0, nullptr, 0},
    {"NPC_WARP_NEKOVILLAGE_EXIT", Form::TwoColumnWarp, 37963, 1140412, 1140412, 0, nullptr, 0},
    {"ADD_CHANGE_SEANCECARD_BTN", Form::Pair, 49215, 1032123, 1032124, 49216, nullptr, 0},
    {"ADD_BTN_LOI_131112_EVENT", Form::Pair, 30121, 1140357, 1140358, 30122, nullptr, 0},
    // Shops whose caption depends on the NPC.
    {"ADD_SHOP_BTN_WEAPON", Form::ShopByNpc, 49159, 1032033, 1065160, 0, nullptr, kShopNpcs},
    {"ADD_SHOP_BTN_DRESS", Form::ShopByNpc, 49160, 1032034, 1065161, 0, nullptr, kShopNpcs},
    {"ADD_SHOP_BTN_SPEND", Form::ShopByNpc, 49161, 1032035, 1065162, 0, nullptr, kShopNpcs},
};

// Registered like the others; they read no argument and give nothing back.
const char* const kEmptyFunctions[] = {
    "ADD_ANNIVERSARY_EVENT",
    "ADD_ANNIVERSARY_EVENT_SHOW",
    "ADD_BTN_GEMBLE",
    "ADD_BTN_GIFT_121009_ITEM",
    "ADD_BTN_HEART_130611_EVENT",
    "ADD_BTN_LOST_SHOES",
    "ADD_BTN_PIZZA_MAKE",
    "ADD_BTN_QTR_LOTTO",
    "ADD_BTN_RANDOM_CASH_ITEM",
    "ADD_BTN_WARP_CHUNGUM",
    "ADD_COLORPAPER_SHOP_BTN",
    "ADD_EVENT_BTN_CHRISTMAS_TREE",
    "ADD_EVENT_BTN_CHRISTMAS_TREE_SHOW",
    "ADD_EVENT_BTN_SERIAL",
    "ADD_EVENT_CHANGE_FLOWERPOT",
    "ADD_EVENT_RICE_ROLL1",
    "ADD_EVENT_RICE_ROLL2",
    "ADD_EVENT_SEED_DONATION",
    "ADD_FACTION1_EVENT",
    "ADD_FACTION1_EVENT_SHOW",
    "ADD_FACTION2_EVENT",
    "ADD_FACTION2_EVENT_SHOW",
    "ADD_GZORNI_KEYBOARD_BATTLE",
    "ADD_KOREAN_FLAG_EVENT_GIVE",
    "ADD_KOREAN_FLAG_EVENT_SHOW",
    "ADD_MINIGAME_CARD",
    "ADD_NPC_CR_REWARD",
    "ADD_NPC_TOOHO",
    "ADD_NPC_WARP_PVPLEAGUE_OUT",
    "ADD_NPC_YUT_EVENT",
    "ADD_PVPWINNER_EVENT",
    "ADD_PVPWINNER_EVENT_SHOW",
    "ADD_RECV_GLASS",
    "ADD_SHOP_BTN",
    "ADD_TOMBSTONE_EVENT",
    "ADD_TOMBSTONE_EVENT_SHOW",
    "ADD_TREE_EVENT",
    "ADD_TREE_EVENT_SHOW",
    "NPC_WARP_CONBINE_CAVE_CH9",
    "NPC_WARP_NORMAL_CAVE_CH1",
};

// Decides between a row's two captions from the row's group code and the NPC id the script passed.
// It only answers the question; the caller picks the text. For the Chungum market place row, NPC
// 4314048 gives true and so text 1032075, while an NPC outside the group gives false and text
// 300200.
bool TakesOtherCaption(uint8_t npcs, int npc) {
    switch (npcs) {
    // Both NPCs get the second caption. The group changes nothing else about the button: its id,
    // position and answer code are the same for every NPC.
    case kWarpNpcs: return npc == 4213009 || npc == 4314048;
    // Kept apart from the case above so that 4314048 gives false here.
    case kHanyaWarpNpc: return npc == 4213009;
    // Used by the three ShopByNpc rows. An id next to the pair, such as 4240008, gives false and
    // keeps the first caption.
    case kShopNpcs: return npc == 4240006 || npc == 4240007;
    // Group 0 ends here, so such a row keeps its first caption for every NPC. The Neko village and
    // Thanksgiving rows rely on this: they use a two-caption form with group 0 and simply repeat
    // the same text number in both columns.
    default: return false;
    }
}

// What every row's function does, by the row's layout form.
int RunButtonRow(lua_State* L, const NpcButtonRow& r) {
    // Two stages. The forms in this first switch hand the rest to AddNpcDialogButton, which reads
    // the script's argument itself, removes it, adds the button and lays the dialog out, so they
    // must leave the argument on the stack and return at once. The forms not listed here drop
    // through to the second stage, which takes the argument off the stack and does its own
    // placement and layout. A new form belongs in one stage only; handling it in both would
    // consume two arguments.
    switch (r.form) {
    // Touches no state besides the dialog: the pending warp value keeps whatever an earlier warp
    // button left in it. The button goes to x 140, 15 below the last control, so with that control
    // at y 100 it lands at y 115.
    case Form::Plain: return AddNpcDialogButton(L, r.id, GetStringText(r.caption));
    // Same button as Plain, plus the stored NPC id that the warp handlers pick up later. There is
    // one such value for the whole dialog, so when a script adds several warp buttons the last
    // call decides it, whichever button is pressed.
    case Form::Warp:
        // Reads the argument without removing it, because AddNpcDialogButton reads the same slot
        // again. A missing or non-numeric argument raises the script error inside this call,
        // before the assignment, so the former warp value survives and no button is added.
        g_nNpcWarpValue = ScriptIntFromEnd(L, -1);
        return AddNpcDialogButton(L, r.id, GetStringText(r.caption));
    // The braces give npc a scope of its own; without them the jump to the default label would
    // cross its initialization, which C++ does not allow. The argument is only looked at here and
    // stays on the stack for AddNpcDialogButton.
    case Form::ShopByNpc: {
        const int npc = ScriptIntFromEnd(L, -1);
        // The weapon shop row shows text 1065160 for NPC 4240006 and 1032033 for an NPC outside
        // the group. The control id is 49159 either way, so whatever reacts to the button sees no
        // difference in the id, only in the answer code.
        return AddNpcDialogButton(L, r.id, GetStringText(TakesOtherCaption(r.npcs, npc) ? r.caption2 : r.caption));
    }
    // Leaves the switch, not the function: the remaining forms go on to the shared steps below.
    default: break;
    }
    // Read before the stack is cut back, since -1 names the top slot and would mean another value,
    // or none, afterwards. The number is used three ways below: as the answer code of each button,
    // as the warp value in the warp forms, and as the key for the caption choice.
    const int n = ScriptIntFromEnd(L, -1);
    // An index of -2 keeps everything up to the second slot from the top, so exactly one value,
    // the argument just read, is removed. Earlier arguments stay in place. The check in
    // ScriptIntFromEnd has already made sure that there is a value to remove.
    lua_settop(L, -2);
    // Starting values only. The two-column forms overwrite both through references, SeaToHanya
    // sets x and Pair sets y; Seal and Step30 pass their own numbers and use neither.
    int x = 140, y = 0;
    switch (r.form) {
    case Form::TwoColumnWarp:
    // Shares all steps with TwoColumnWarp; the two differ only in the gap under the speech text.
    case Form::TwoColumnWarpLow:
        // Stored before the button is added, so the value is set even when the dialog does not
        // take the button. The TwoColumn form below has no such line: its buttons carry the NPC id
        // as answer code only.
        g_nNpcWarpValue = n;
        // The last argument counts only for the first button under the speech text. With the
        // speech ending at y 80, that button lands at x 140 and y 95, or y 130 in the Low form.
        // From a last control at x 140, y 95 the next place is x 300, y 95, and from there x 140,
        // y 110: later rows are 15 apart in both forms.
        NextNpcButtonColumn(140, 300, x, y, r.form == Form::TwoColumnWarpLow ? 50 : 15);
        // The caption is chosen by the NPC id, but the position was settled before that, so both
        // captions of a row have to fit the same column. The columns start 160 apart, which is the
        // width a left-hand caption has before it meets its neighbour.
        AddNpcAnswerButton(r.id, x, y, GetStringText(TakesOtherCaption(r.npcs, n) ? r.caption2 : r.caption), n);
        break;
    case Form::TwoColumn:
        // Its columns are 130 and 305, not the 140 and 300 of the warp forms. The placement tests
        // the last control's x for equality with the right column, so buttons that are to fill
        // rows together must come from calls with the same pair. A last control at any other x
        // counts as the left one: after a Plain button at x 140, y 115 this gives x 305, y 115.
        NextNpcButtonColumn(130, 305, x, y);
        AddNpcAnswerButton(r.id, x, y, GetStringText(r.caption), n);
        break;
    // The caption comes from the row itself, not from the string table, which is why these rows
    // have 0 as caption number: it is never looked up. This is the only form that reads the
    // literal column, so a row of this form needs a non-null text there. The buttons stand in one
    // column at x 20.
    case Form::Seal: AddNpcAnswerButton(r.id, 20, NextNpcButtonRowY(15), r.literal, n); break;
    // Differs from Plain only in the step: 30 applies both under the speech text and under another
    // control. With the last control at y 100 the button lands at y 130, where Plain would give
    // 115. A Plain button added after it is again 15 lower, at 145.
    case Form::Step30: AddNpcAnswerButton(r.id, 140, NextNpcButtonRowY(30), GetStringText(r.caption), n); break;
    case Form::SeaToHanya: {
        // Taken before the button is added, because x depends on what stands above the new row,
        // not on the row itself. The pointer may be null when the dialog has no control yet, so it
        // is tested before its id is read.
        const CGUIControl* last = g_NpcDialog.GetLastControl();
        // The same test as in NextNpcButtonRowY, so x and y agree on the case: directly under the
        // speech text, or in a dialog without controls, the button starts at x 130, the left
        // column of the TwoColumn form; under any other control it starts at x 140 like a Plain
        // button. If one test changes, the other has to follow.
        x = !last || last->m_nID == CNpcDialog::kSpeechStatic ? 130 : 140;
        AddNpcAnswerButton(r.id, x, NextNpcButtonRowY(15), GetStringText(r.caption), n);
        break;
    }
    case Form::Pair:
        // Worked out once for both buttons. The second is placed relative to this y and not to the
        // last control, so it keeps its place even when the first could not be added.
        y = NextNpcButtonRowY(15);
        AddNpcAnswerButton(r.id, 140, y, GetStringText(r.caption), n);
        // One script call gives two buttons, 15 apart: with the last control at y 100 they stand
        // at y 115 and 130. Both carry the same answer code, so only the control ids tell them
        // apart, 49215 and 49216 in the seance card row. This is the only form that reads the
        // second id, and its second caption is always shown, whatever the NPC.
        AddNpcAnswerButton(r.id2, 140, y + 15, GetStringText(r.caption2), n);
        break;
    // A form that neither switch handles adds no button and raises no error, yet its argument is
    // consumed and the dialog is laid out. A new form therefore needs a case before its rows show
    // anything.
    default: break;
    }
    // AddNpcAnswerButton leaves the layout to its caller, so it is done here once, after the last
    // button of the row. The forms of the first switch never get here; AddNpcDialogButton has done
    // it for them. Each path thus lays the dialog out once per script call.
    g_NpcDialog.UpdateRects();
    // The number of results for Lua: the script gets no value back, not even when a button could
    // not be added.
    return 0;
}

// Not inlined, so that each empty function stays a function of its own that names its row.
[[gnu::noinline]] int DoNothing(lua_State*, const char* const&) { return 0; }

// Entry i is a function with row i built in at compile time, so it needs no closure or upvalue to
// find its row. It can be a plain C function pointer because the lambda captures nothing. The
// length comes from the table, so a new row gets its function without a change here.
const auto kRowFunctions = RowFunctionsOf<kRowsNpcDialogButtons, RunButtonRow>(std::make_index_sequence<std::size(kRowsNpcDialogButtons)>());
// The same construction over an array of names: here the row is the name string itself, which is
// why DoNothing takes a reference to a string pointer. These functions never look at the stack, so
// any number or type of arguments is accepted without a script error.
const auto kEmptyRowFunctions =
    RowFunctionsOf<kEmptyFunctions, DoNothing>(std::make_index_sequence<std::size(kEmptyFunctions)>());
}  // namespace

// Gives other code read access to the table. The array has no end marker, so a caller that walks
// it needs the count; null is accepted for a caller that wants only the pointer. The table is
// static, so the pointer stays valid for the whole run and must not be freed.
const NpcButtonRow* NpcButtonRows(size_t* count) {
    if (count) *count = std::size(kRowsNpcDialogButtons);
    return kRowsNpcDialogButtons;
}

// Works like NpcButtonRows, for the names whose functions do nothing. The two lists are kept
// separate, so a caller that wants all names registered here has to ask for both.
const char* const* NpcEmptyButtonFunctions(size_t* count) {
    if (count) *count = std::size(kEmptyFunctions);
    return kEmptyFunctions;
}

// Makes the functions known to the given Lua state; it adds no button itself. It has to run before
// a script calls one of the names. The functions keep nothing per state, but they all work on the
// one global dialog and the one warp value, so several states would share both.
void RegisterNpcDialogButtons(lua_State* L) {
    // Name and function are taken at the same index from two arrays of equal length, which is what
    // ties a script name to its row.
    for (size_t i = 0; i < std::size(kRowsNpcDialogButtons); ++i) RegisterScriptFunction(L, kRowsNpcDialogButtons[i].name, kRowFunctions[i]);
    // Registered although they do nothing, because calling an undefined name in Lua is a call on
    // nil and raises an error that would end the script before its later buttons are added.
    for (size_t i = 0; i < std::size(kEmptyFunctions); ++i)
        RegisterScriptFunction(L, kEmptyFunctions[i], kEmptyRowFunctions[i]);
}
