#pragma once
// TODO(stage): the part of the in-game stage that the media layer reads; replaced when
// the stage lands.
class MyStage {
public:
    // Kind of the Flash movie the stage is showing, 0 when none.
    int IsFlashPlaying() const { return m_nFlashKind; }
    int m_nFlashKind = 0;
};

extern MyStage g_MyStage;
