// The field messages the stage applies itself: the table's check, then one method per id
// (notices, results, the speed report, the banners and panels, the quest window values).
#include "stage/MyStageMethods.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "protocol/CMessengerServer.h"
#include "tables/StringTbl.h"
#include "ui/QuestList.h"

// Turns a received field message into changes of the stage. ApplyFieldMessage finds the row for
// the id, checks the length, copies the packet into a zero-filled record, checks the risky fields
// and then calls the row's method. The methods read that record at fixed byte offsets and set
// stage members, the globals below, dialogs or message boxes. They do not check lengths again, so
// a direct caller has to hand them a record that is just as large and zero-filled.
int32_t g_nQuestWindowMode = 0, g_nQuestWindowValue1 = 0, g_nQuestWindowValue2 = 0;
int32_t g_nNumber71151 = 0;
int16_t g_nGuildWindowState = 0;

namespace stagemsg {

// Copied bytewise because a field may lie at an unaligned offset. The caller guarantees that four
// bytes exist there.
int32_t I32(const uint8_t* r, int offset) {
    int32_t v;
    std::memcpy(&v, r + offset, 4);
    return v;
}

int16_t I16(const uint8_t* r, int offset) {
    int16_t v;
    std::memcpy(&v, r + offset, 2);
    return v;
}

void Notice(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

void NoticeText(const std::u16string& text) { ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

std::u16string WithInt(int textId, int value) {
    char16_t out[512];
    FormatWithInts(out, 512, GetStringText(textId), &value, 1);
    return out;
}

// Substitutes by hand, so a table text with unexpected conversions cannot read arguments that were
// never passed. "%s: 100%%" with "Buff" gives "Buff: 100%", while "%s %s", "%d" or a lone % at the
// end returns the whole format unchanged. A null format gives an empty string and a null text
// counts as empty.
std::u16string WithText(const char16_t* format, const char16_t* text) {
    if (!format) return {};
    if (!text) text = u"";
    std::u16string out;
    int texts = 0;
    for (const char16_t* p = format; *p; ++p) {
        if (*p != u'%') {
            out += *p;
        } else if (p[1] == u'%') {
            out += u'%';
            ++p;
        } else if (p[1] == u's' && texts++ == 0) {
            out += text;
            ++p;
        } else {
            // Anything but one text conversion is shown as it stands.
            return format;
        }
    }
    return out;
}

}  // namespace stagemsg

using namespace stagemsg;

namespace {

// The fields a method relies on beyond the lengths: a refused message changes nothing.
bool FieldsAreSound(int id, const uint8_t* r) {
    switch (id) {
        case 468: {
            // A negative service passes, since ApplyDoBuff takes it as nothing to announce; only
            // the upper bound protects its name array here.
            const int32_t service = I32(r, 40);
            if (service >= MyStage::kDoBuffServices) {
                g_Log.Write("field message 468 dropped: service %d, expected below %d", service, MyStage::kDoBuffServices);
                return false;
            }
            return true;
        }
        case 537: {
            // Widened to 64 bits before adding, so neither the sum nor the product overflows.
            // Fields of 50000000 and 4000000 give 2160000000, above the 32-bit limit of
            // 2147483647, and the message is dropped.
            const int64_t steps = (static_cast<int64_t>(I32(r, 12)) + I32(r, 16)) * 40;
            if (steps < INT32_MIN || steps > INT32_MAX) {
                g_Log.Write("field message 537 dropped: report in %lld steps", static_cast<long long>(steps));
                return false;
            }
            return true;
        }
        default: return true;
    }
}

}  // namespace

// False means the message was dropped before its method ran. True says only that the method was
// called; the method may still ignore the values, as ApplyQuestNpcStep does with a step out of
// range.
bool MyStage::ApplyFieldMessage(int id, const uint8_t* packet, int received) {
    const StageMessageRow* row = FindStageMessageRow(id);
    if (!row) {
        g_Log.Write("stage message %d dropped: no method", id);
        return false;
    }
    if (!packet || received < row->minLength) {
        g_Log.Write("stage message %d of %d bytes dropped: expected at least %u", id, received, row->minLength);
        return false;
    }
    // What did not arrive reads 0; what lies past the record is not read.
    uint8_t record[kStageMessageBytes] = {};
    // Copies the smaller of the bytes received and the row's size, so a long packet is cut and a
    // short one leaves zeros behind it.
    std::memcpy(record, packet, static_cast<size_t>(received) < row->size ? static_cast<size_t>(received) : row->size);
    // Checks the copy rather than the packet, so fields beyond a short packet's end can still be
    // read.
    if (!FieldsAreSound(id, record)) return false;
    (this->*row->apply)(record);
    return true;
}

void MyStage::ApplyNoticeCode(const uint8_t* r) {
    const int32_t code = I32(r, 12);
    // Stored for every code, including those that only switch a flag below.
    m_nNoticeCode = code;
    switch (code) {
        case 1:
        case 2: m_nNoticeValue = 0; break;
        case 5: m_bInputLock3 = 1; break;
        case 6: m_bInputLock3 = 0; break;
        case 7: m_bCameraShake = 1; break;
        case 8: m_bCameraShake = 0; break;
        default:
            m_nNoticeTime = 120;
            m_nNoticeAlpha = 0;
            break;
    }
}

// Zero is silent, a positive code is put into a text as a number, and a negative code selects a
// fixed text.
void MyStage::ShowResultMessage485(const uint8_t* r) {
    const int32_t code = I32(r, 12);
    if (code == 0) return;
    if (code > 0) {
        NoticeText(WithInt(1064025, code));
        return;
    }
    int text = 0;
    switch (code) {
        case -1: text = 1010200; break;
        case -2:
        case -6: text = 1100104; break;
        case -3: text = 1061036; break;
        case -4: text = 1150090; break;
        case -5: text = 1150089; break;
        case -8: text = 1050032; break;
        case -9: text = 1050009; break;
        case -10: text = 1064026; break;
        case -11:
        case -12: text = 1073079; break;
        // Shown as the table has it ("NonData" where the table lacks it).
        case -13: text = 11083014; break;
        default: break;
    }
    // Zero marks a negative code without a text of its own, such as -7, which brings up a box with
    // empty text.
    if (text == 0) {
        NoticeText(u"");
        return;
    }
    Notice(text);
}

// Fields of 2 and 3 give 200. FieldsAreSound tests the same sum in 64 bits for message 537, which
// keeps this 32-bit arithmetic in range.
void MyStage::SetReportCountdown(const uint8_t* r) { m_nReportCountdown = (I32(r, 16) + I32(r, 12)) * 40; }

// The banner, then the local player's state sent to the peers once with the big-hit mark (the
// head of the state datagram only: no pet block).
void MyStage::StartBigHitMessage(const uint8_t*) {
    StartBigHit(0);
    PKT_UDP_PLAYER_SYNC sync;
    if (!BuildPlayerSyncHead(g_nMyPlayerIndex, sync)) return;
    // Set on the local datagram after the head is built, so the mark goes out with this one send
    // and is not kept in the player's state.
    sync.Set<uint8_t>(120, 1);
    g_UdpClient.SendPlayerSync(&sync);
}

// Each call restarts the time at 200, but the sprite is loaded once and then kept. Only the
// argument's low byte decides whether loading is allowed: 0 and 256 load, 1 does not. A failed
// load leaves the pointer empty, so a later call tries again.
void MyStage::StartBigHit(int argument) {
    m_bBigHit = 1;
    m_nBigHitTime = 200;
    if (m_pSprBigHit || (argument & 0xFF) != 0) return;
    jSprite* sprite = nullptr;
    if (LoadSpriteByName(sprite, u"VozirirBigHit.spr")) m_pSprBigHit.reset(sprite);
}

void MyStage::ApplyQuestClear2030(const uint8_t* r) {
    // Byte 1 leaves everything as it is.
    if (r[12] == 1) return;
    g_SystemMsg.AddMsg(GetStringText(1032024), 255, 255, 255, 1000);
    StartQuestClearPanel();
}

void MyStage::StartQuestClearPanel() {
    LoadSpriteByName(m_pSprFadePanel, u"QuestClearHigh.spr");
    m_bFadePanel = 1;
    m_nFadePanelAlpha = 0;
    m_nFadePanelTime = 120;
}

void MyStage::ShowNumber948(const uint8_t* r) {
    // Kept before the dialog is looked up, so the number is stored even when there is no dialog to
    // show it.
    g_nNumber71151 = I32(r, 12);
    CGUIDialog* d = FindGameDialog(71151);
    if (!d) return;
    if (CGUIStatic* s = d->GetStatic(71179)) {
        const std::u16string text = plat::FormatWString(u"%d", g_nNumber71151);
        s->SetText(text.c_str());
        s->SetVisible(true);
    }
    if (CGUIControl* c = d->FindControl(71178)) c->SetVisible(true);
}

void MyStage::ApplyQuestNpcStep(const uint8_t* r) {
    // The second field decides: 1 sets the step, 0 or 2 clears it whatever the first field holds,
    // and other values leave it alone.
    const int32_t kind = I32(r, 12), on = I32(r, 16);
    if (on == 1) {
        if (kind < 1 || kind > 4) {
            g_Log.Write("field message 1011 dropped: step %d, expected 1..4", kind);
            return;
        }
        m_nQuestNpcStep = static_cast<int16_t>(kind);
    } else if (on == 0 || on == 2) {
        m_nQuestNpcStep = 0;
    }
}

void MyStage::ApplyQuestWindowMode(const uint8_t* r) {
    // The three globals are set before the list updates below, so those run with the new values in
    // place. Without the dialog only the control changes are skipped.
    g_nQuestWindowMode = r[20];
    g_nQuestWindowValue1 = I32(r, 12);
    g_nQuestWindowValue2 = I32(r, 16);
    CGUIDialog* d = FindGameDialog(15335);
    auto show = [d](int control, bool on) {
        if (!d) return;
        if (CGUIControl* c = d->FindControl(control)) c->SetVisible(on);
    };
    if (g_nQuestWindowMode == 1) {
        UpdateQuestList();
        show(15349, false);
        show(15350, true);
    } else if (g_nQuestWindowMode == 2) {
        UpdateQuestList();
        show(15349, false);
        show(15350, false);
        show(15351, true);
    }
    // Independent of the mode: mode 0 with a 3 here updates the list and leaves the three controls
    // as they are.
    if (r[21] == 3) UpdateQuestList();
}

void MyStage::ApplyDoBuff(const uint8_t* r) {
    static constexpr int kNames[kDoBuffServices] = {1140346, 1074142, 1074565, 1074566, 1010035, 1015050, 1015054};
    // The names are filled in here, ahead of the loop that uses them. If the sprite fails to load,
    // the flag stays clear and the next message repeats both steps.
    if (!m_DoBuff.bLoaded) {
        jSprite* sprite = nullptr;
        if (LoadSpriteByName(sprite, u"dobufficon.spr")) {
            m_DoBuff.pSprite.reset(sprite);
            m_DoBuff.bLoaded = 1;
        }
        for (int i = 0; i < kDoBuffServices; ++i) plat::FormatW(m_DoBuff.aszNames[i], u"%s", GetStringText(kNames[i]));
    }
    for (int i = 0; i < kDoBuffServices; ++i) {
        // The old value has to be read before it is overwritten. Going from 5000 to 0 announces
        // the end; 0 to 0 and 5000 to 6000 are only stored.
        const int32_t was = m_DoBuff.anExpiry[i], now = I32(r, 12 + 4 * i);
        // Only a service that was running and has just ended is told.
        if (now == 0 && was > 0)
            g_SystemMsg.AddMsg(WithText(GetStringText(1074023), m_DoBuff.aszNames[i]), 255, 194, 7, 1000);
        m_DoBuff.anExpiry[i] = now;
    }
    const int32_t service = I32(r, 40);
    if (service >= 0) NoticeText(WithText(GetStringText(1074024), m_DoBuff.aszNames[service]));
    m_DoBuff.nValue = I32(r, 52);
}

// Anything but 1 in byte 12 refuses the letter with a notice. Otherwise the text comes from the
// two edit boxes that ShowCommunityPage creates for page 2; if either is missing, nothing is sent.
// The boxes are emptied only after sending.
void MyStage::SendGuildLetter(const uint8_t* r) {
    if (r[12] != 1) {
        Notice(1010204);
        return;
    }
    CGUIDialog* d = FindGameDialog(71300);
    CGUIIMEEditBox* title = d ? d->GetIMEEditBox(71345) : nullptr;
    CGUIIMEEditBox* body = d ? d->GetIMEEditBox(71346) : nullptr;
    if (!title || !body) return;
    char16_t titleText[kGuildLetterTitleChars + 1] = {}, bodyText[kGuildLetterTextChars + 1] = {};
    title->GetText(titleText);
    body->GetText(bodyText);
    MSG_REQ_3902 letter;
    letter.Init();
    letter.SetText(3, 20, titleText, g_nCodePage);
    // The title takes 20 bytes from offset 3, so the body starts at 23 and may fill the rest of
    // the record.
    letter.SetText(23, MSG_REQ_3902::kSize - 23, bodyText, g_nCodePage);
    g_MessengerServer.SendChat(letter);
    title->Clear();
    body->Clear();
}

// Kept for the tests of the pet code: the last value asked for and how often.
void MyStage::WritePetStateDebug(int value) {
    // Recorded before the permission check, so both members change even where no file may be
    // written.
    m_nLastPetState = value;
    ++m_nPetStateWrites;
    if (!IsPetStateDebugAllowed()) return;
    plat::fs::MakeDir(u"UserData");
    plat::fs::File file;
    if (!file.Open(kPetStateDebugFile, plat::fs::Mode::TruncateText)) return;
    // The longest value, -2147483648 with its line break, takes 12 characters plus the terminator,
    // which fits in 16.
    char line[16];
    const int n = plat::FormatA(line, sizeof line, "%d\n", value);
    if (n > 0) file.Write(line, static_cast<size_t>(n));
}

// Builds without NDEBUG allow the file for everyone; the others only for account grades 1 to 3.
bool IsPetStateDebugAllowed() {
#ifndef NDEBUG
    return true;
#else
    return g_nAccountGrade >= 1 && g_nAccountGrade <= 3;
#endif
}

// The full message size is passed however few bytes arrived; the part that did not arrive reads as
// zeros from the record.
void MyStage::ApplyEventBoard411(const uint8_t* r) { m_EventBoardA.ApplyState(r, CEventBoard::kMessageSize); }
void MyStage::ApplyEventBoard419(const uint8_t* r) { m_EventBoardB.ApplySideState(r, CEventBoard::kMessageSize); }
