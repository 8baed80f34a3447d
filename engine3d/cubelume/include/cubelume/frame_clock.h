#pragma once

#include <chrono>

namespace gfxm {

/// The time by which motions are played. The engine normally follows the wall clock; tests and benchmarks give it
/// a clock of their own. Called on the user-interface thread.
class FrameClock
{
public:
    using Duration = std::chrono::microseconds;

    virtual ~FrameClock() = default;

    /// The time since any fixed moment.
    virtual Duration now() = 0;
    /// Returns when the next frame is due on the screen. `due` is a value of `now()` and may lie in the past.
    virtual void waitUntil(Duration due) = 0;
};

} // namespace gfxm
