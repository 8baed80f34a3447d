#pragma once

// Display adapters and IEEE 1394 devices. Any thread may call.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>

/// 0 when the identifier of the primary display adapter, such as "PCI\VEN_102B&DEV_2527", begins with `hardwareId`;
/// else `E_FAIL`.
PICTAVO_API HRESULT CMTLIsDeviceExist(const QString& hardwareId);

/// Whether the primary display adapter is an SMI Lynx.
PICTAVO_API bool CMTLIsSMILynxExist();
/// Whether the primary display adapter is a Matrox G550.
PICTAVO_API bool CMTLIsMatroxG550Exist();
/// Whether the primary display adapter is the one in an Intel 810 or 815.
PICTAVO_API bool CMTLIsIntel810Exist();

/// Whether the machine has an NEC IEEE 1394 controller.
PICTAVO_API bool CMTLIsNEC1394Exist();

/// The number of DV camcorders and decks on the IEEE 1394 bus.
PICTAVO_API int32_t CMTLGetMSDVCount();

// These ask for numbered device nodes, which this system does not have.

/// Whether the NEC controller sits on a PC Card: always false.
PICTAVO_API bool CMTLIsNECCardbus1394Exist();
/// The hardware key of a device node: always empty.
PICTAVO_API QString CMTLGetHardwareKey(uint32_t node);
/// A text value of a device node: always empty.
PICTAVO_API QString CMTLGetDeviceString(uint32_t node, const QString& name);
/// A number value of a device node: always `E_FAIL`.
PICTAVO_API int32_t CMTLGetDeviceData(uint32_t node, const QString& name);
