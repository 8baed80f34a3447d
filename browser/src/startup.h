#pragma once

#include <cstdint>

namespace ovidra {

/// How long the browser looks for the window of the program that greets a first-time user.
inline constexpr int kFirstRunWindowWaitMs = 10000;

/// Keeps the first window that the process `processId` shows above the others. Looks for it in the background, for
/// at most `limitMs`, so that the start goes on meanwhile.
void KeepWindowAboveOnceShown(int64_t processId, int limitMs);

/// Runs the browser: the tests of the machine, one instance only, the media database, the main window. Returns the
/// program's exit code.
int RunBrowser(int& argc, char** argv);

} // namespace ovidra
