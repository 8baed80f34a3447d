#pragma once

#include <cstdint>

/// What the peer program of the message port tests answers. It prints "port <hex>" once its port is up, and with
/// `--report FILE` also writes it to FILE.
///
/// Started as `port_peer --lock NAME FILE` it holds that named lock, writes "locked" to FILE and sleeps; as
/// `port_peer --placement FILE` it writes the placement that it was started with to FILE.
namespace peer {

inline constexpr uint32_t kTwice = 0x600;        ///< returns lParam times two
inline constexpr uint32_t kAskBack = 0x601;      ///< sends `kAsk` with lParam to port wParam; returns its answer + 100
inline constexpr uint32_t kAsk = 0x602;          ///< what the peer sends back during `kAskBack`
inline constexpr uint32_t kRecord = 0x603;       ///< keeps lParam
inline constexpr uint32_t kCheckRecords = 0x604; ///< returns how many were kept, or -1 if they came out of order
inline constexpr uint32_t kPostBack = 0x605;     ///< posts `kRecord` with 1 to lParam to port wParam
inline constexpr uint32_t kHang = 0x606;         ///< sets the property "hanging" and never returns
inline constexpr uint32_t kRegistered = 0x607;   ///< returns the registered message "shared message"
inline constexpr uint32_t kBlockBack = 0x608;    ///< `WM_COPYDATA` code: sends the block back reversed with this code
inline constexpr uint32_t kQuit = 0x609;
inline constexpr uint32_t kClosePort = 0x60A; ///< returns 1, then closes the port and runs on without one

/// Each peer has this property, with its process id as the value.
inline constexpr const char* kMarker = "peer-marker";

} // namespace peer
