#pragma once
// TODO(game): the local player state and the script engine replace this.

class MyInfoState {
public:
    static MyInfoState& Get();
    void ResetForStage() {}
    // Copies the saved long and 16-bit player values into the current ones.
    void RestoreSavedPlayerValues() { m_nCurrentLong = m_nSavedLong, m_nCurrentShort = m_nSavedShort; }
    long long m_nSavedLong = 0, m_nCurrentLong = 0;
    unsigned short m_nSavedShort = 0, m_nCurrentShort = 0;
};

// Creates the script state, registers the script functions and runs the main script; loads the
// quest list table and copies it into the quest records (the table is gone afterwards).
void InitScriptEngine();
void CloseScriptState();
