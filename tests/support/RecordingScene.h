/*
 * Overrides append an entry to one shared list, so it holds calls in arrival order. Base class
 * versions are not called, so nothing else happens. Ops() gives the names alone, while the list
 * itself also keeps message and position. Clear() empties it between steps of a test.
 */
#pragma once
// A scene that records which of its operations ran, for tests of the scene driver and the
// window procedure.
#include <string>
#include <vector>

#include "scenes/Scenes.h"

namespace fixture {

class RecordingScene : public CMyChapter {
public:
    // Scene steps leave msg, x and y at 0; key calls fill in msg but leave the position at 0.
    struct Call {
        std::string op;
        uint32_t msg = 0;
        int x = 0, y = 0;
    };
    std::vector<Call> calls;
    std::vector<std::string> Ops() const;
    void Clear() { calls.clear(); }

    void Init() override { calls.push_back({"Init"}); }
    void FadeIn() override { calls.push_back({"FadeIn"}); }
    // The result is 0 on every call, so a caller cannot be shown any other outcome through this
    // scene.
    int Render() override {
        calls.push_back({"Render"});
        return 0;
    }
    void Update() override { calls.push_back({"Update"}); }
    void Return() override { calls.push_back({"Return"}); }
    void FadeOut() override { calls.push_back({"FadeOut"}); }
    void Quit() override { calls.push_back({"Quit"}); }
    // The two pointer-sized arguments are dropped, so different keys sent with the same message
    // leave identical entries.
    void OnKeyDown(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t) override { calls.push_back({"OnKeyDown", m}); }
    void OnKeyUp(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t) override { calls.push_back({"OnKeyUp", m}); }
    // The position is the x and y passed in, not one unpacked from the pointer-sized arguments.
    void OnLButtonDown(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t, int x, int y) override {
        calls.push_back({"OnLButtonDown", m, x, y});
    }
    void OnLButtonUp(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t, int x, int y) override {
        calls.push_back({"OnLButtonUp", m, x, y});
    }
    void OnLButtonDblClk(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t, int x, int y) override {
        calls.push_back({"OnLButtonDblClk", m, x, y});
    }
    void OnRButtonDown(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t, int x, int y) override {
        calls.push_back({"OnRButtonDown", m, x, y});
    }
    void OnRButtonUp(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t, int x, int y) override {
        calls.push_back({"OnRButtonUp", m, x, y});
    }
    void OnMouseMove(plat::win::Wnd, uint32_t m, uintptr_t, intptr_t, int x, int y) override {
        calls.push_back({"OnMouseMove", m, x, y});
    }
};

}  // namespace fixture
