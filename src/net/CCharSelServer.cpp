/*
 * Sends the character-select requests: each sender hands SendFixed its record's length and returns
 * what Send gives, or 0 for a null record.
 */
#include "net/CCharSelServer.h"

#include <cstring>

#include "platform/Clock.h"
#include "platform/Crt.h"

namespace {
constexpr int kSendBuffer = 4096;
}

// bytes must not exceed kSendBuffer, and the record must be readable for that length; the largest
// used here is 268.
int CCharSelServer::SendFixed(const void* record, int bytes) {
    if (!record) return 0;
    uint8_t buffer[kSendBuffer] = {};
    std::memcpy(buffer, record, static_cast<size_t>(bytes));
    return Send(buffer, bytes);
}

int CCharSelServer::SendEnterReq(const void* record) {
    // Checked before the wait, so a null record returns without delay.
    if (!record) return 0;
    plat::clock::Sleep(static_cast<uint32_t>(plat::Rand() % 500 + 1));
    return SendFixed(record, 268);
}
int CCharSelServer::SendReq10(const void* record) { return SendFixed(record, 56); }
int CCharSelServer::SendReq11(const void* record) { return SendFixed(record, 20); }
int CCharSelServer::SendReq12(const void* record) { return SendFixed(record, 32); }
int CCharSelServer::SendReq14(const void* record) { return SendFixed(record, 20); }
int CCharSelServer::SendReq1030(const void* record) { return SendFixed(record, 16); }
