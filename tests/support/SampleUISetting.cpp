#include "support/SampleUISetting.h"

#include <fstream>

namespace fixture {

std::string SampleUISettingText(int x, int y, bool chatShown) {
    // The keys in the writer's order; the five list heights it never writes are not there.
    std::string t = "[GameInfo]\r\nPosX=" + std::to_string(x) + "\r\nPosY=" + std::to_string(y) +
                    "\r\n[ChatShow]\r\nIsChecked=" + (chatShown ? "1" : "0") +
                    "\r\n[ChatSize]\r\nDialogHeight=113\r\nChatListboxHeight=45\r\nStaticChatYPosition=90\r\n"
                    "ChatTargetBtnYPosition=90\r\nChatTargetStaticYPosition=92\r\nChatYPosition=600\r\n"
                    "ChatShowYPosition=600\r\nChatListBoxSize=3\r\nWindowMode=1024\r\n";
    const char* names[6] = {"All", "Guild", "Party", "Whisper", "Alli", "Mentor"};
    for (int r = 0; r < 6; ++r) {
        t += std::string("[") + names[r] + "]\r\n";
        for (int c = 0; c < 6; ++c) t += std::string(names[c]) + "=" + (r == 0 || r == c ? "1" : "0") + "\r\n";
    }
    return t + "[UIVersion]\r\nVersion=1.1\r\n";
}

bool WriteSampleUISetting(const std::filesystem::path& root) {
    std::error_code ec;
    std::filesystem::create_directories(root / "UserData", ec);
    std::ofstream f(root / "UserData" / "GameUISetting.ini", std::ios::binary);
    // The game-info panel where the start-up builds it on the sample's 1024 x 768 screen: at the
    // left edge, its bottom just over the chat log.
    f << SampleUISettingText(0, 768 - 250, true);
    return static_cast<bool>(f);
}

}  // namespace fixture
