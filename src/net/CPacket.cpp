#include "net/CPacket.h"

#include <cstring>

#include "core/CLog.h"

CPacketBuffer::CPacketBuffer() : m_pData(new uint8_t[kCapacity]()) {}

void CPacketBuffer::Clear() {
    m_nPos = 0;
    m_nLimit = 0;
    m_bFailed = false;
}

void CPacketBuffer::Free() {
    m_pData.reset();
    m_nPos = m_nLimit = 0;
}

bool CPacketBuffer::Load(const void* bytes, int length) {
    Clear();
    if (!m_pData || !bytes || length < 0 || length > m_nCapacity) {
        m_bFailed = true;
        return false;
    }
    if (length) std::memcpy(m_pData.get(), bytes, static_cast<size_t>(length));
    m_nLimit = length;
    return true;
}

bool CPacketBuffer::Room(int n) {
    if (m_bFailed || !m_pData || n < 0 || m_nPos + n >= m_nCapacity) {
        m_bFailed = true;
        return false;
    }
    return true;
}

bool CPacketBuffer::Have(int n) {
    if (m_bFailed || !m_pData || n < 0 || n > m_nLimit - m_nPos) {
        m_bFailed = true;
        return false;
    }
    return true;
}

void CPacketBuffer::WriteBytes(const void* bytes, int count) {
    if (count == 0 || !Room(count)) return;
    std::memcpy(m_pData.get() + m_nPos, bytes, static_cast<size_t>(count));
    m_nPos += count;
}
void CPacketBuffer::WriteU8(uint8_t v) { WriteBytes(&v, 1); }
void CPacketBuffer::WriteU16(uint16_t v) { WriteBytes(&v, 2); }
void CPacketBuffer::WriteU32(uint32_t v) { WriteBytes(&v, 4); }
void CPacketBuffer::Write8(uint32_t lo, uint32_t hi) {
    WriteU32(lo);
    WriteU32(hi);
}
void CPacketBuffer::WriteString(const std::string& text) {
    if (text.size() > 0xFFFF || !Room(2 + static_cast<int>(text.size()))) return;
    WriteU16(static_cast<uint16_t>(text.size()));
    WriteBytes(text.data(), static_cast<int>(text.size()));
}

bool CPacketBuffer::ReadBytes(void* out, int count) {
    if (!Have(count)) {
        if (out && count > 0) std::memset(out, 0, static_cast<size_t>(count));
        return false;
    }
    if (count) std::memcpy(out, m_pData.get() + m_nPos, static_cast<size_t>(count));
    m_nPos += count;
    return true;
}
uint8_t CPacketBuffer::ReadU8() {
    uint8_t v = 0;
    ReadBytes(&v, 1);
    return v;
}
uint16_t CPacketBuffer::ReadU16() {
    uint16_t v = 0;
    ReadBytes(&v, 2);
    return v;
}
uint32_t CPacketBuffer::ReadU32() {
    uint32_t v = 0;
    ReadBytes(&v, 4);
    return v;
}
void CPacketBuffer::Read8(uint32_t& lo, uint32_t& hi) {
    lo = ReadU32();
    hi = ReadU32();
}
bool CPacketBuffer::ReadString(std::string& out) {
    out.clear();
    const uint16_t n = ReadU16();
    if (!Have(n)) return false;
    out.assign(reinterpret_cast<const char*>(m_pData.get() + m_nPos), n);
    m_nPos += n;
    return true;
}
bool CPacketBuffer::ReadString(char* out, int size) {
    std::string s;
    const bool ok = ReadString(s);
    if (out && size > 0) {
        const size_t n = s.size() < static_cast<size_t>(size - 1) ? s.size() : static_cast<size_t>(size - 1);
        std::memcpy(out, s.data(), n);
        out[n] = 0;
    }
    return ok;
}

CPacketBuffer& CPacket::Serialize() {
    m_Buffer.Clear();
    m_Buffer.WriteU8(m_byType);
    return m_Buffer;
}

uint8_t CPacket::Deserialize() { return m_Buffer.ReadU8(); }

bool CPacket::ReadFrom(const void* bytes, int length) {
    const uint8_t expected = m_byType;
    if (!m_Buffer.Load(bytes, length)) {
        g_Log.Write("channel message of %d bytes refused", length);
        return false;
    }
    const uint8_t type = Deserialize();
    if (m_Buffer.Failed() || type != expected) {
        g_Log.Write("channel message 0x%02X of %d bytes dropped: it ends before its fields", type, length);
        return false;
    }
    return true;
}

CPacketBuffer& CPacketLogin::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteString(m_strAccount);
    b.WriteString(m_strTicket);
    b.WriteU16(m_wValueA);
    b.WriteU16(m_wServiceCode);
    b.WriteU32(m_dwValueC);
    b.WriteU16(m_wValueD);
    b.WriteU8(m_bySecondPassword);
    b.WriteU32(m_dwClientVersion);
    b.WriteU8(m_byRelogin);
    b.WriteU8(0);
    b.Write8(0, 0);
    b.WriteString("");
    b.WriteU8(0);
    b.WriteString("");
    b.WriteString("");
    b.WriteString("");
    return b;
}

uint8_t CPacketLogin::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    CPacketBuffer& b = m_Buffer;
    b.ReadString(m_strAccount);
    b.ReadString(m_strTicket);
    m_wValueA = b.ReadU16();
    m_wServiceCode = b.ReadU16();
    m_dwValueC = b.ReadU32();
    m_wValueD = b.ReadU16();
    m_bySecondPassword = b.ReadU8();
    m_dwClientVersion = b.ReadU32();
    uint32_t lo, hi;
    std::string rest;
    m_byRelogin = b.ReadU8();
    b.ReadU8();
    b.Read8(lo, hi);
    b.ReadString(rest);
    b.ReadU8();
    b.ReadString(rest);
    b.ReadString(rest);
    b.ReadString(rest);
    return t;
}

CPacketBuffer& CPacketLoginAck::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU8(m_byResult);
    b.WriteU8(m_byAccountType);
    b.WriteU8(m_byAccountGrade);
    b.WriteU8(m_bySecondPasswordState);
    b.WriteU16(m_wLoginNumber);
    b.WriteString(m_str1);
    b.WriteString(m_str2);
    b.WriteString(m_str3);
    b.WriteString(m_str4);
    return b;
}

uint8_t CPacketLoginAck::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    CPacketBuffer& b = m_Buffer;
    m_byResult = b.ReadU8();
    m_byAccountType = b.ReadU8();
    m_byAccountGrade = b.ReadU8();
    m_bySecondPasswordState = b.ReadU8();
    m_wLoginNumber = b.ReadU16();
    b.ReadString(m_str1);
    b.ReadString(m_str2);
    b.ReadString(m_str3);
    b.ReadString(m_str4);
    return t;
}

namespace {
// Smallest encodings, so that a count can be checked against what is left before reading.
constexpr int kMinGroupBytes = 2 + 4;
constexpr int kMinChannelBytes = 2 + 2 + 2 + 4 * 5 + 1 + 4;
}  // namespace

uint8_t CPacketServerListAck::Deserialize() {
    m_Groups.Clear();
    const uint8_t t = CPacket::Deserialize();
    CPacketBuffer& b = m_Buffer;
    b.ReadBytes(m_abStates, sizeof m_abStates);
    const uint32_t groups = b.ReadU32();
    const int left = CPacketBuffer::kCapacity;
    if (b.Failed() || groups > static_cast<uint32_t>(left / kMinGroupBytes)) {
        g_Log.Write("server list refused: %u world servers", groups);
        b.ReadBytes(nullptr, left);  // fails the buffer
        return t;
    }
    for (uint32_t g = 0; g < groups && !b.Failed(); ++g) {
        auto group = std::make_unique<_GROUP_INFO>();
        group->wServerCode = b.ReadU16();
        const uint32_t channels = b.ReadU32();
        if (b.Failed() || channels > static_cast<uint32_t>(left / kMinChannelBytes)) {
            g_Log.Write("server list refused: %u channels under world server %u", channels, group->wServerCode);
            b.ReadBytes(nullptr, left);
            break;
        }
        for (uint32_t c = 0; c < channels && !b.Failed(); ++c) {
            auto ch = std::make_unique<_SERVER_INFO>();
            ch->wUnused = b.ReadU16();
            ch->wChannelCode = b.ReadU16();
            b.ReadString(ch->szAddress, sizeof ch->szAddress);
            ch->dwPort = b.ReadU32();
            ch->dwUsers = b.ReadU32();
            ch->dwCapacity = b.ReadU32();
            ch->dwValue1 = b.ReadU32();
            ch->dwValue2 = b.ReadU32();
            ch->byState = b.ReadU8();
            ch->dwSecondPort = b.ReadU32();
            const int key = ch->wChannelCode;
            if (!b.Failed()) group->Channels.Insert(key, std::move(ch));
        }
        const int code = group->wServerCode;
        if (!b.Failed()) m_Groups.Insert(code, std::move(group));
    }
    if (b.Failed()) m_Groups.Clear();
    return t;
}

CPacketBuffer& CPacketSelectServer::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU16(m_wServerCode);
    b.WriteU16(m_wChannelCode);
    return b;
}
uint8_t CPacketSelectServer::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_wServerCode = m_Buffer.ReadU16();
    m_wChannelCode = m_Buffer.ReadU16();
    return t;
}

CPacketBuffer& CPacketServerAck::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU8(m_byResult);
    if (m_byResult == 0) {
        b.WriteString(m_strAddress);
        b.WriteU32(m_dwPort);
        b.WriteU32(m_dwSecondPort);
    }
    return b;
}
uint8_t CPacketServerAck::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_byResult = m_Buffer.ReadU8();
    if (m_byResult == 0 && !m_Buffer.Failed()) {
        m_Buffer.ReadString(m_strAddress);
        m_dwPort = m_Buffer.ReadU32();
        m_dwSecondPort = m_Buffer.ReadU32();
    }
    return t;
}

CPacketBuffer& CPacketSubPasswordReq::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU32(m_dwKind);
    b.WriteString(m_str1);
    b.WriteString(m_str2);
    return b;
}
uint8_t CPacketSubPasswordReq::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_dwKind = m_Buffer.ReadU32();
    m_Buffer.ReadString(m_str1);
    m_Buffer.ReadString(m_str2);
    return t;
}

CPacketBuffer& CPacketSubPasswordAck::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU32(m_dwKind);
    b.WriteU32(m_dwResult);
    return b;
}
uint8_t CPacketSubPasswordAck::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_dwKind = m_Buffer.ReadU32();
    m_dwResult = m_Buffer.ReadU32();
    return t;
}

CPacketBuffer& CPacketAgentServerListReq::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU32(m_dwServerIndex);
    return b;
}
uint8_t CPacketAgentServerListReq::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_dwServerIndex = m_Buffer.ReadU32();
    return t;
}

CPacketBuffer& CPacketAgentServerListAck::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteString(m_strCharSelIP);
    b.WriteString(m_strCharSelPort);
    b.WriteString(m_strMessengerIP);
    b.WriteString(m_strMessengerPort);
    return b;
}
uint8_t CPacketAgentServerListAck::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_Buffer.ReadString(m_strCharSelIP);
    m_Buffer.ReadString(m_strCharSelPort);
    m_Buffer.ReadString(m_strMessengerIP);
    m_Buffer.ReadString(m_strMessengerPort);
    return t;
}

CPacketBuffer& CPacketOtpLogin::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteString(m_strCode);
    return b;
}
uint8_t CPacketOtpLogin::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_Buffer.ReadString(m_strCode);
    return t;
}

CPacketBuffer& CPacketAuthKestrunAck::Serialize() {
    CPacketBuffer& b = CPacket::Serialize();
    b.WriteU32(static_cast<uint32_t>(m_nResult));
    b.WriteString(m_str1);
    b.WriteString(m_str2);
    b.WriteString(m_str3);
    return b;
}
uint8_t CPacketAuthKestrunAck::Deserialize() {
    const uint8_t t = CPacket::Deserialize();
    m_nResult = static_cast<int32_t>(m_Buffer.ReadU32());
    m_Buffer.ReadString(m_str1);
    m_Buffer.ReadString(m_str2);
    m_Buffer.ReadString(m_str3);
    return t;
}
