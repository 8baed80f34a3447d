#pragma once

// The start of the slide show: one instance for each user, the two resource files, the browser's window from the
// command line, then the window and the conversation with the browser.

namespace slidora {

/// Runs the program; gives its exit code.
int RunSlidora(int argc, char** argv);

} // namespace slidora
