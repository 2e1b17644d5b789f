#pragma once
// The four input-context lock functions of the input-method manager that are bound at run
// time from its library. They only serve to read the private reading data of old Chinese
// input methods; without the library every lock gives null and every unlock does nothing.
#include <cstdint>

class CIMM {
public:
    using LockFn = void* (*)(uintptr_t handle);
    using UnlockFn = int (*)(uintptr_t handle);

    CIMM() = default;
    virtual ~CIMM();
    CIMM(const CIMM&) = delete;
    CIMM& operator=(const CIMM&) = delete;

    // Loads "<system folder>\imm32.dll" and takes the four functions by name.
    void Initialize();
    void* LockIMC(uintptr_t context);
    void UnlockIMC(uintptr_t context);
    void* LockIMCC(uintptr_t component);
    void UnlockIMCC(uintptr_t component);

    void* m_hLibrary = nullptr;
    LockFn m_pImmLockIMC = nullptr;
    UnlockFn m_pImmUnlockIMC = nullptr;
    LockFn m_pImmLockIMCC = nullptr;
    UnlockFn m_pImmUnlockIMCC = nullptr;
};

extern CIMM g_IMMLoader;
