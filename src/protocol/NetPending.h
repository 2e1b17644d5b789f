#pragma once
// TODO(protocol): the connection headers, gathered for the callers outside this folder that
// still include this name; each caller includes what it uses instead, and this file goes.
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/InitNetwork.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/CMessengerServer.h"
#include "protocol/LoginState.h"
