#pragma once
// TODO(game): the script engine replaces this.

// Creates the script state, registers the script functions and runs the main script; loads the
// quest list table and copies it into the quest records (the table is gone afterwards).
void InitScriptEngine();
void CloseScriptState();
