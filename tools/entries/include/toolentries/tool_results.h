#pragma once

#include <cstdint>

/// How the browser calls a tool that works file by file: the first file of a run with `kToolFirstFile`, which may show
/// the tool's settings, every further one with `kToolNextFile`, which uses them as they stand.
enum ToolCallMode : int32_t {
    kToolNextFile = 0,
    kToolFirstFile = 1,
};

/// What such a tool answers.
enum ToolCallResult : int32_t {
    kToolDone = 1,    ///< the output names the file written; empty when the file was left alone
    kToolStopped = 2, ///< cancelled or failed, and the user was told why: the run ends
};
