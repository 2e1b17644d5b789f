// The registered pieces from the field server: the whole state on entering the game, each new
// registration, and the animation that celebrates a ninth piece over its page.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/AccountGrade.h"
#include "features/MonsterDictionary.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"

namespace {

uint32_t U32(const uint8_t* p) {
    // Copied bytewise because the values need not be aligned in the buffer; the bytes are taken in
    // the machine's own order.
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The kinds of the list file, in the order of the packet's entries: at most 600, and never more
// than the file holds.
bool ReadKindList(const std::u16string& path, std::vector<int32_t>& kinds) {
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes) || bytes.size() < 4) return false;
    size_t n = U32(bytes.data());
    // The count in the file is only an upper limit: a 12-byte file claiming 500 kinds yields (12 -
    // 4) / 4 = 2.
    n = std::min({n, static_cast<size_t>(MonsterDictionary::kMaxListedKinds), (bytes.size() - 4) / 4});
    kinds.resize(n);
    for (size_t j = 0; j < n; ++j) kinds[j] = static_cast<int32_t>(U32(bytes.data() + 4 + 4 * j));
    return true;
}

}  // namespace

// Puts each record back to no pieces and frees its sprite. RemoveRecords relies on this before it
// drops the records.
void MonsterDictionary::ClearPieceSprites() {
    for (MonsterDictionaryRecord& r : m_aRecords) {
        std::memset(r.m_abPiece, 0, sizeof r.m_abPiece);
        r.m_bComplete = 0;
        delete r.m_pPieceSprite;
        r.m_pPieceSprite = nullptr;
    }
}

bool MonsterDictionary::OnRegistrationList(const std::u16string& listPath, const uint8_t* record, int size) {
    Clear();
    if (m_aRecords.empty()) {
        if (g_nAccountGrade == 1 || g_nAccountGrade == 2) {
            const char16_t* t = g_pStringTbl ? g_pStringTbl->String(1031003) : nullptr;
            ShowMessageBox(t ? t : u"", 31102, false, 0, 0, 0, 0);
        }
        return false;
    }
    // The old state is wiped before the list is read, so a failed read leaves no pieces
    // registered.
    ClearPieceSprites();
    if (g_Dialog50201.IsVisible()) {
        g_Dialog50201.SetVisible(false);
        CGUIDialog::ClearFocus();
    }
    std::vector<int32_t> kinds;
    if (!ReadKindList(listPath, kinds)) {
        plat::dialog::MessageBox(u"error_MonOpen88888", u"", plat::dialog::kMbOk);
        return false;
    }
    // Entries are two bytes each after a 12-byte head: size 15 holds one whole entry. A null or
    // short record gives none.
    const int entries = record && size > 12 ? std::min((size - 12) / 2, kMaxListedKinds) : 0;
    for (MonsterDictionaryRecord& r : m_aRecords) {
        int j = 0;
        while (j < static_cast<int>(kinds.size()) && kinds[static_cast<size_t>(j)] != r.m_nKind) ++j;
        // The position in the kind list is also the entry's position in the packet, so both must
        // reach j. Kinds without an entry stay cleared.
        if (j >= static_cast<int>(kinds.size()) || j >= entries) continue;
        const uint8_t b0 = record[12 + 2 * j];
        uint8_t b1 = record[12 + 2 * j + 1];
        // The server sends pieces 1-6 shifted down by one while piece 7's bit is clear; the
        // received record stays as it came.
        if (static_cast<int8_t>(b1) < 64) b1 = static_cast<uint8_t>(b1 * 2);
        // A b1 of 5 was doubled to 10 above, so bits 1 and 3 set pieces 2 and 4. Pieces 7 to 9
        // come from the low bits of b0.
        for (int k = 0; k < 6; ++k) r.m_abPiece[k] = (b1 >> k) & 1;
        for (int k = 0; k < 3; ++k) r.m_abPiece[6 + k] = (b0 >> k) & 1;
        // Marks monsters that were already full on entry, so PlayFullAnimation passes over them.
        if (TestPieces(r, 2)) r.m_bComplete = 1;
    }
    LoadImages();
    return true;
}

void MonsterDictionary::OnPieceRegistered(const uint8_t* record, int size) {
    // The kind takes bytes 12 to 15 and the piece bits bytes 16 and 17, hence at least 18 bytes.
    if (!record || size < 18) return;
    int32_t kind;
    std::memcpy(&kind, record + 12, 4);
    MonsterDictionaryRecord* r = FindRecord(kind);
    if (!r) return;
    // Unlike the list, these bits come unshifted: pieces 1 to 8 in byte 16, piece 9 in bit 0 of
    // byte 17. They are stored even while the book is hidden; the focus, tab and animation need it
    // open.
    for (int k = 0; k < 8; ++k) r->m_abPiece[k] = (record[16] >> k) & 1;
    r->m_abPiece[8] = record[17] & 1;
    if (!g_Dialog50201.IsVisible()) return;
    m_nFocusKind = kind;
    // A kind of the table's own may lie anywhere: its tab is worked out without overflow.
    SelectTab(static_cast<int>((static_cast<int64_t>(kind) - 1000000) / 100));
    // The tab is chosen first because the animation looks for its kind in m_anPage.
    if (TestPieces(*r, 2)) PlayFullAnimation(kind);
}

void MonsterDictionary::PlayFullAnimation(int kind) {
    // Ends an animation still running, since its three pointers are about to be replaced.
    FreeFullAnimation();
    if (!g_Dialog50201.IsVisible()) return;
    if (!LoadUIAnimation(m_pFullSprite, u"MonPieceFull.spr", m_pFullMotion, u"MonPieceFull.mot")) {
        // One of the two files may have loaded, so the failed pair is released as a whole.
        FreeFullAnimation();
        return;
    }
    const int x = g_Dialog50201.m_x, y = g_Dialog50201.m_y;
    PlayEffectSound(486, u"sound/ETC/divination4.wav", 0, 0);
    m_pFullObject = new jObject();
    m_pFullObject->SetSprite(m_pFullSprite);
    m_pFullObject->m_pMotion = m_pFullMotion;
    m_pFullObject->SetAction(0);
    m_pFullObject->SetFrame(0);
    m_pFullObject->m_bActive = true;
    m_pFullObject->m_bShow = true;
    m_pFullObject->SetLoop(false);
    m_pFullObject->SetScale(2.0f);
    m_pFullObject->SetPos(0, y + 95);
    for (MonsterDictionaryRecord& r : m_aRecords) {
        if (r.m_nKind != kind || !TestPieces(r, 2) || r.m_bComplete) continue;
        // Even entries are on the left page and odd ones on the right: entry 4 plays at x + 163,
        // entry 5 at x + 404.
        for (int d = 0; d < kPageEntries; ++d)
            if (m_anPage[d] == kind) m_pFullObject->SetPos(d % 2 == 0 ? x + 163 : x + 404, y + 95);
        // Set even when the kind is not on the open page, so a later call does not place the
        // animation for it again.
        r.m_bComplete = 1;
    }
}

void MonsterDictionary::UpdateFullAnimation() {
    if (!m_pFullSprite || !m_pFullMotion || !m_pFullObject) return;
    if (!g_Dialog50201.IsVisible()) {
        FreeFullAnimation();
        return;
    }
    // While the object is hidden or no page is current, the animation neither draws nor advances.
    if (!m_pFullObject->m_bShow || m_nCurrent == -1) return;
    const RECT screen{0, 0, 0, 0};
    m_pFullObject->Draw(screen, 0xFFFFFFFFu);
    // Tested after drawing, so the last frame is shown once before everything is freed.
    if (m_pFullObject->IsLastFrame()) {
        FreeFullAnimation();
        return;
    }
    // The animation's own frame step.
    m_pFullObject->Update();
}

void MonsterDictionary::FreeFullAnimation() {
    // The object points at the sprite and motion, so it goes first. Nulling all three makes
    // repeated calls harmless and stops UpdateFullAnimation at its first test.
    delete m_pFullObject;
    m_pFullObject = nullptr;
    delete m_pFullSprite;
    m_pFullSprite = nullptr;
    delete m_pFullMotion;
    m_pFullMotion = nullptr;
}
