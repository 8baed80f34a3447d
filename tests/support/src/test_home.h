#pragma once

#include <QString>

namespace support {

/// Makes the private folders of the running test and points the environment at them. Gives false if they could
/// not be made.
bool EnterTestHome();

/// Remembers the environment and program folder as every test case is to find them.
void RememberTestStart();

/// Gives the next test case an empty home: its files, settings and environment as `RememberTestStart` found them.
void RenewTestHome();

/// Removes what `EnterTestHome` made.
void LeaveTestHome();

/// Takes from this process, and from the programs that it starts, the rights by which root ignores file permissions.
void GiveUpPermissionOverrides();

} // namespace support
