#pragma once

namespace ovidra {

/// Runs the browser: the tests of the machine, one instance only, the media database, the main window. Returns the
/// program's exit code.
int RunBrowser(int& argc, char** argv);

} // namespace ovidra
