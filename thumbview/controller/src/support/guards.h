#pragma once

#include <functional>

namespace trevant {

/// The depth of the view's dialogs, message boxes, menus and drags. Work that frees what they show waits until the
/// depth is 0 again; `onIdle` then runs. User-interface thread only.
class ModalCounter
{
public:
    void Enter() { ++m_count; }
    void Leave();
    void Reset() { m_count = 0; }
    bool IsModal() const { return m_count > 0; }

    std::function<void()> onIdle;

private:
    int m_count = 0;
};

class ModalScope
{
public:
    explicit ModalScope(ModalCounter& counter) : m_counter(counter) { m_counter.Enter(); }
    ~ModalScope() { m_counter.Leave(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    ModalCounter& m_counter;
};

/// The 3D lock: while it is held the view takes no input, and "Cubeview"/"Busy" tells the other panes. Levels are
/// taken and released in pairs through `CgLockScope`. User-interface thread only.
class CgLock
{
public:
    void Take();
    void Release();
    /// Drops every level and writes "Busy" = 0.
    void Reset();
    bool IsLocked() const { return m_count > 0; }

private:
    int m_count = 0;
};

class CgLockScope
{
public:
    explicit CgLockScope(CgLock& lock) : m_lock(lock) { m_lock.Take(); }
    ~CgLockScope() { m_lock.Release(); }
    CgLockScope(const CgLockScope&) = delete;
    CgLockScope& operator=(const CgLockScope&) = delete;

private:
    CgLock& m_lock;
};

/// Shows the wait cursor while it lives; nested guards restore the cursor only when the outermost one ends.
class WaitCursorGuard
{
public:
    WaitCursorGuard();
    ~WaitCursorGuard();
    WaitCursorGuard(const WaitCursorGuard&) = delete;
    WaitCursorGuard& operator=(const WaitCursorGuard&) = delete;
};

} // namespace trevant
