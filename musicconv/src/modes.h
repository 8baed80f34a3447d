#pragma once

#include "command_line.h"

namespace tunebaker {

/// Runs what the command line asks for, with windows only where `screen` is true. Gives the exit code: 0 when
/// everything was converted, else 1.
int Run(const CommandLine& line, bool screen);

} // namespace tunebaker
