#pragma once

/// Marks what a shared library exports. Everything else is hidden.
#define PICTAVO_API __attribute__((visibility("default")))

/// Marks an entry that a host binds by name.
#define PICTAVO_ENTRY extern "C" PICTAVO_API
