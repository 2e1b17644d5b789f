#pragma once
// Sends a channel message that carries a secret (a one-time code, login strings): framed as
// every channel message, refused when the frame would not fit the 8192-byte send buffer, and
// the message's buffer and the frame overwritten once sent. Nothing of it is logged.
class CPacket;

// The bytes sent, or -1 when the message was refused or the connection took none.
int SendChannelSecret(CPacket& message);
