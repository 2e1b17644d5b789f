// TODO(scenes): least bodies of the character-select sub-screens until they land.
#include "scenes/MyCharSelect.h"

// Keeps the sub-screen number of the character selection: entering a sub-screen stores its number,
// leaving one stores it as the previous number, and a reset goes back to 0. LoadJobPreviews also
// clears the wait notice flag. The other methods change no state, and the handlers that return a
// bool answer false.
void MyCharSelect::LoadLayout() {}
void MyCharSelect::SetUpSubScreens() {}
// 0 is kSubServer, the first of the sub-screens. m_nPrevSubScreen is not touched, so it still
// holds the number given to the last LeaveSubScreen.
void MyCharSelect::ResetSubScreens() { m_nSubScreen = 0; }
void MyCharSelect::ReleaseSubScreens() {}
// The number is stored as given. NextSubScreen can return -1, so a caller passing its result on
// has to test for that first.
void MyCharSelect::EnterSubScreen(int n) { m_nSubScreen = n; }
// Stores the argument and leaves m_nSubScreen as it is: leaving 1 and then entering 2 ends with 1
// as the previous and 2 as the current number.
void MyCharSelect::LeaveSubScreen(int n) { m_nPrevSubScreen = n; }
void MyCharSelect::ShowServerButtons(int) {}
void MyCharSelect::ShowChannelButtons(int) {}
void MyCharSelect::ShowFactionButtons(int) {}
void MyCharSelect::ShowJobButtons(int) {}
void MyCharSelect::ShowCharListButtons(int) {}
void MyCharSelect::ShowCreateButtons(int) {}
void MyCharSelect::DrawSubScreen() {}
bool MyCharSelect::OnBackButton(jObject*) { return false; }
bool MyCharSelect::ConfirmServer() { return false; }
void MyCharSelect::SetSubPasswordState(int) {}
void MyCharSelect::AddSecondPasswordButton() {}
void MyCharSelect::SetServerNameText() {}
void MyCharSelect::SetUpServerScreen() {}
void MyCharSelect::SetUpChannelScreen() {}
void MyCharSelect::SetUpCharListScreen() {}
void MyCharSelect::SetUpFactionScreen() {}
void MyCharSelect::SetUpJobScreen() {}
void MyCharSelect::SetUpCreateScreen() {}
void MyCharSelect::LoadJobPreviews() { m_bWaitNotice = 0; }
bool MyCharSelect::NoHandler(jObject*) { return false; }
void MyCharSelect::DrawServerScreen() {}
bool MyCharSelect::OnServerClick(jObject*) { return false; }
bool MyCharSelect::OnServerDblClk(jObject*) { return false; }
bool MyCharSelect::UpdateServerScreen(jObject*) { return false; }
void MyCharSelect::DrawChannelScreen() {}
bool MyCharSelect::OnChannelClick(jObject*) { return false; }
bool MyCharSelect::OnChannelDblClk(jObject*) { return false; }
bool MyCharSelect::UpdateChannelScreen(jObject*) { return false; }
void MyCharSelect::DrawFactionScreen() {}
bool MyCharSelect::OnFactionClick(jObject*) { return false; }
bool MyCharSelect::UpdateFactionScreen(jObject*) { return false; }
void MyCharSelect::DrawJobScreen() {}
bool MyCharSelect::OnJobClick(jObject*) { return false; }
bool MyCharSelect::UpdateJobScreen(jObject*) { return false; }
void MyCharSelect::DrawCharListScreen() {}
bool MyCharSelect::OnCharListClick(jObject*) { return false; }
bool MyCharSelect::OnCharListDblClk(jObject*) { return false; }
bool MyCharSelect::UpdateCharListScreen(jObject*) { return false; }
void MyCharSelect::DrawCreateScreen() {}
bool MyCharSelect::OnCreateClick(jObject*) { return false; }
bool MyCharSelect::UpdateCreateScreen(jObject*) { return false; }
