#pragma once

// Turns pictures by quarter turns. Programs load this library by file name for each call
// (platform::Module::Library("Rotation")) and bind the entries by name; host and library include this one header.
// The entries may be called from any thread; the source stays the caller's and is not changed.

#include <platform/export.h>
#include <platform/result.h>

class CCMDIB;

/// Stores `source` turned clockwise by a quarter turn in `turned`, which is emptied on failure.
PICTAVO_ENTRY HRESULT DoRotation90(const CCMDIB& source, CCMDIB* turned);
/// Stores `source` turned by a half turn in `turned`.
PICTAVO_ENTRY HRESULT DoRotation180(const CCMDIB& source, CCMDIB* turned);
/// Stores `source` turned counter-clockwise by a quarter turn in `turned`.
PICTAVO_ENTRY HRESULT DoRotation270(const CCMDIB& source, CCMDIB* turned);
