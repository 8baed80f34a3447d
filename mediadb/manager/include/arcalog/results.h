#pragma once

#include <platform/result.h>

/// The file to be enrolled has a row already.
inline constexpr HRESULT OVDB_E_ALREADY_EXISTS = static_cast<HRESULT>(0x8878000A);
/// No row matches: nothing is stored for the file, or a query selects nothing. The database itself is in order.
inline constexpr HRESULT OVDB_E_NOT_FOUND = static_cast<HRESULT>(0x8878000B);
/// A row position lies outside the table.
inline constexpr HRESULT OVDB_E_OUT_OF_RANGE = static_cast<HRESULT>(0x8878000E);
