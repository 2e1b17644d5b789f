#pragma once
// TODO(features): the league waiting maps and the event of g_GtEvent, as the chat commands
// read them.
struct CGtEvent {
    int m_nState = 0;
    int GetState() const { return m_nState; }
};
extern CGtEvent g_GtEvent;
extern bool g_bLeagueWaitMapPending;
bool IsLeagueWaitMap();
