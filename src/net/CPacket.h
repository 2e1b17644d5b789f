#pragma once
// Channel-server messages: a type byte and fields in order, little-endian; a string is a
// 16-bit byte count and the bytes in the client code page. Every read goes through one
// bounded reader over the message body: a read past its end fails the message.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CPacketBuffer {
public:
    static constexpr int kCapacity = 8192;
    CPacketBuffer();
    ~CPacketBuffer() { Free(); }
    CPacketBuffer(const CPacketBuffer&) = delete;
    CPacketBuffer& operator=(const CPacketBuffer&) = delete;

    void Clear();
    uint8_t* GetData() { return m_pData.get(); }
    const uint8_t* GetData() const { return m_pData.get(); }
    int GetSize() const { return m_nPos; }
    void Free();
    // Loads a received body for reading (false when it does not fit); reads then stop at
    // its end.
    bool Load(const void* bytes, int length);
    // True once a write or read was refused.
    bool Failed() const { return m_bFailed; }

    // A write that would bring the position to the capacity is refused.
    void WriteU8(uint8_t v);
    void WriteU16(uint16_t v);
    void WriteU32(uint32_t v);
    void Write8(uint32_t lo, uint32_t hi);
    void WriteBytes(const void* bytes, int count);
    void WriteString(const std::string& text);

    // A read past the body's end fails the buffer and gives 0 / nothing.
    uint8_t ReadU8();
    uint16_t ReadU16();
    uint32_t ReadU32();
    void Read8(uint32_t& lo, uint32_t& hi);
    bool ReadBytes(void* out, int count);
    bool ReadString(std::string& out);
    // Into a fixed field of size bytes: cut to size - 1 and terminated.
    bool ReadString(char* out, int size);

private:
    bool Room(int n);
    bool Have(int n);
    std::unique_ptr<uint8_t[]> m_pData;
    int m_nPos = 0;
    int m_nCapacity = kCapacity;
    int m_nLimit = 0;  // end of the loaded body
    bool m_bFailed = false;
};

class CPacket {
public:
    CPacket() = default;
    explicit CPacket(uint8_t type) : m_byType(type) {}
    virtual ~CPacket() { m_Buffer.Free(); }
    // Clears the buffer and writes the type byte; subclasses append their fields.
    virtual CPacketBuffer& Serialize();
    // Reads the type byte; subclasses read their fields.
    virtual uint8_t Deserialize();
    uint8_t GetType() const { return m_byType; }
    CPacketBuffer& Buffer() { return m_Buffer; }
    // Loads a received message and reads it: false (with a log line) when a read ran past
    // its end or the type differs, and the message is to be dropped.
    bool ReadFrom(const void* bytes, int length);

protected:
    uint8_t m_byType = 0;
    CPacketBuffer m_Buffer;
};

class CPacketLogin : public CPacket {
public:
    CPacketLogin() : CPacket('0') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    std::string m_strAccount, m_strTicket;
    uint16_t m_wValueA = 0;
    uint16_t m_wServiceCode = 190;
    uint32_t m_dwValueC = 0;
    uint16_t m_wValueD = 0;
    uint8_t m_bySecondPassword = 0;
    uint32_t m_dwClientVersion = 0;
    uint8_t m_byRelogin = 0;  // 1 when the client logs in again after a lost field connection
};

class CPacketLoginAck : public CPacket {
public:
    CPacketLoginAck() : CPacket('1') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    uint8_t m_byResult = 0, m_byAccountType = 0, m_byAccountGrade = 0, m_bySecondPasswordState = 0;
    uint16_t m_wLoginNumber = 0;
    std::string m_str1, m_str2, m_str3, m_str4;
};

class CPacketServerListReq : public CPacket {
public:
    CPacketServerListReq() : CPacket('2') {}
};

struct _SERVER_INFO {
    uint16_t wUnused = 0;
    uint16_t wChannelCode = 0;
    char szAddress[20] = {};
    uint32_t dwPort = 0;
    uint32_t dwUsers = 0;
    uint32_t dwCapacity = 0;
    uint32_t dwValue1 = 0;
    uint32_t dwValue2 = 0;
    uint8_t byState = 0;  // 0 closed, 1 open, 2 restricted
    uint32_t dwSecondPort = 0;
};

// A map that owns the records it holds.
template <typename K, typename V>
class CSTLMap {
public:
    virtual ~CSTLMap() = default;
    // Keeps the first record of a key: false (the record dropped) when the key is taken.
    bool Insert(K key, std::unique_ptr<V> v) { return m_Map.emplace(key, std::move(v)).second; }
    const V* Find(K key) const {
        auto it = m_Map.find(key);
        return it == m_Map.end() ? nullptr : it->second.get();
    }
    size_t Size() const { return m_Map.size(); }
    void Clear() { m_Map.clear(); }
    const std::map<K, std::unique_ptr<V>>& Items() const { return m_Map; }

private:
    std::map<K, std::unique_ptr<V>> m_Map;
};

struct _GROUP_INFO {
    uint16_t wServerCode = 0;
    CSTLMap<int, _SERVER_INFO> Channels;
};

class CPacketServerListAck : public CPacket {
public:
    CPacketServerListAck() : CPacket('3') {}
    uint8_t Deserialize() override;
    uint8_t m_abStates[13] = {};
    CSTLMap<int, _GROUP_INFO> m_Groups;
};

class CPacketSelectServer : public CPacket {
public:
    CPacketSelectServer() : CPacket('4') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    uint16_t m_wServerCode = 0, m_wChannelCode = 0;
};

class CPacketServerAck : public CPacket {
public:
    CPacketServerAck() : CPacket('5') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    uint8_t m_byResult = 0;
    std::string m_strAddress;
    uint32_t m_dwPort = 0, m_dwSecondPort = 0;
};

class CPacketSubPasswordReq : public CPacket {
public:
    CPacketSubPasswordReq() : CPacket('9') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    uint32_t m_dwKind = 0;
    std::string m_str1, m_str2;
};

class CPacketSubPasswordAck : public CPacket {
public:
    CPacketSubPasswordAck() : CPacket(':') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    uint32_t m_dwKind = 0, m_dwResult = 0;
};

class CPacketAgentServerListReq : public CPacket {
public:
    CPacketAgentServerListReq() : CPacket(';') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    uint32_t m_dwServerIndex = 99;
};

class CPacketAgentServerListAck : public CPacket {
public:
    CPacketAgentServerListAck() : CPacket('<') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    std::string m_strCharSelIP, m_strCharSelPort, m_strMessengerIP, m_strMessengerPort;
};

// The one-time-code login.
class CPacketOtpLogin : public CPacket {
public:
    CPacketOtpLogin() : CPacket('=') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    std::string m_strCode;
};

class CPacketAuthKestrunAck : public CPacket {
public:
    CPacketAuthKestrunAck() : CPacket('s') {}
    CPacketBuffer& Serialize() override;
    uint8_t Deserialize() override;
    int32_t m_nResult = 0;
    std::string m_str1, m_str2, m_str3;
};
