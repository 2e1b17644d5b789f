/*
 * Binds four lock functions of the input-method manager at run time and forwards calls to them.
 * Initialize must run first; until then the pointers are null, so locks give null and unlocks do
 * nothing. The object owns the library handle and the destructor frees it.
 */
#include "gui/CIMM.h"

#include <string>

#include "platform/Ime.h"

CIMM::~CIMM() {
    if (m_hLibrary) plat::ime::FreeImeModule(m_hLibrary);
}

void CIMM::Initialize() {
    // The system folder holds the manager's library; without one nothing is loaded.
    std::string path = plat::ime::SystemDirectory();
    // An empty folder would otherwise leave the bare "\imm32.dll", which names a file in the root
    // of the current drive.
    if (path.empty() || path.size() > 260) return;
    path += "\\imm32.dll";
    // A repeated call drops the earlier handle first, so the object holds one load at a time.
    if (m_hLibrary) plat::ime::FreeImeModule(m_hLibrary);
    m_hLibrary = plat::ime::LoadImeModule(path);
    if (!m_hLibrary) return;
    m_pImmLockIMC = reinterpret_cast<LockFn>(plat::ime::ModuleSymbol(m_hLibrary, "ImmLockIMC"));
    m_pImmUnlockIMC = reinterpret_cast<UnlockFn>(plat::ime::ModuleSymbol(m_hLibrary, "ImmUnlockIMC"));
    m_pImmLockIMCC = reinterpret_cast<LockFn>(plat::ime::ModuleSymbol(m_hLibrary, "ImmLockIMCC"));
    m_pImmUnlockIMCC = reinterpret_cast<UnlockFn>(plat::ime::ModuleSymbol(m_hLibrary, "ImmUnlockIMCC"));
}

void* CIMM::LockIMC(uintptr_t context) { return m_pImmLockIMC ? m_pImmLockIMC(context) : nullptr; }

void CIMM::UnlockIMC(uintptr_t context) {
    if (m_pImmUnlockIMC) m_pImmUnlockIMC(context);
}

void* CIMM::LockIMCC(uintptr_t component) { return m_pImmLockIMCC ? m_pImmLockIMCC(component) : nullptr; }

void CIMM::UnlockIMCC(uintptr_t component) {
    if (m_pImmUnlockIMCC) m_pImmUnlockIMCC(component);
}
