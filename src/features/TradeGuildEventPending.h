#pragma once
// TODO(features): the trade-guild event object as its item bar reads it: the shared cooldown
// of the bar's five items (remaining and total time). Null while no event runs.
class CTradeGuildEvent {
public:
    float m_fCoolRemaining = 0.0f;
    float m_fCoolTotal = 0.0f;
};
extern CTradeGuildEvent* g_pTradeGuildEvent;
