#pragma once

namespace support {

enum class Screen { Offscreen, X11 };

/// The `main` of every test program.
int RunTests(int argc, char** argv, Screen screen);

} // namespace support
