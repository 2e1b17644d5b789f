/*
 * Unpacks the property, soul and taehwa link messages and passes them to their feature objects.
 * The property and link objects are reached through pointers, and their messages are dropped while
 * the pointer is null; the soul panel is a plain object and needs no such test.
 */
#include "features/PropertySoulMessages.h"

#include "core/CLog.h"
#include "features/CItemProperty.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CVLMSoulPanel.h"

namespace {
constexpr int kPropertyListMaxMsg = 200, kPropertyEntryBytesMsg = 12, kPropertyListFirstMsg = 16;
}  // namespace

void OnPropertyCombineResult(const PKT_SC_487& r) {
    if (g_pItemProperty) g_pItemProperty->OnCombinationResult(r);
}

void OnPropertyExtractResult(const PKT_SC_489& r) {
    if (g_pItemProperty) g_pItemProperty->OnExtractionResult(r);
}

void OnPlayerPropertyMessage(const PKT_PLAYER_PROPERTY& r) {
    if (!g_pItemProperty) return;
    // The message holds four flag bytes (16-19); the fifth kind's flag lies past its 20 bytes
    // and is kept as the player has it.
    constexpr int kFlagsOnWire = 4;
    // The fifth flag stays 0 here; passing kFlagsOnWire tells the object how many flags really
    // came.
    uint8_t flags[CItemProperty::kFlags] = {};
    for (int i = 0; i < kFlagsOnWire; ++i) flags[i] = r.Get<uint8_t>(16 + i);
    g_pItemProperty->OnPlayerProperty(r.Get<int32_t>(12), flags, kFlagsOnWire);
}

void OnPlayerPropertyListMessage(const PKT_PLAYER_PROPERTY_LIST& r) {
    if (!g_pItemProperty) return;
    const int32_t count = r.Get<int32_t>(12);
    // The count comes from the message and sets how far the loop reads, so a bad one drops the
    // whole list before any entry is applied.
    if (count < 0 || count > kPropertyListMaxMsg) {
        g_Log.Write("property list: count %d outside 0-%d, dropped", count, kPropertyListMaxMsg);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // An entry is a 32-bit value followed by its flag bytes: entry 2 starts at 16 + 2 * 12 =
        // 40, its flags at 44.
        const int at = kPropertyListFirstMsg + i * kPropertyEntryBytesMsg;
        uint8_t flags[CItemProperty::kFlags];
        for (int k = 0; k < CItemProperty::kFlags; ++k) flags[k] = r.Get<uint8_t>(at + 4 + k);
        g_pItemProperty->OnPlayerPropertyList(r.Get<int32_t>(at), flags);
    }
}

void OnSoulListMessage(const PKT_SC_613& r) { g_VLMSoulPanel.OnSoulList(r); }
void OnSoulEquipMessage(const PKT_SC_616& r) { g_VLMSoulPanel.OnSoulEquip(r); }
void OnSoulExpMessage(const PKT_SC_618& r) { g_VLMSoulPanel.OnSoulExp(r); }

void OnTaehwaLinkValues(const PKT_TAEHWA_LINK_VALUES& r) {
    if (g_pTaehwaLinkBuff) g_pTaehwaLinkBuff->OnLinkValues(r);
}
