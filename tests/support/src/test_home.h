#pragma once

#include <QString>

namespace support {

/// Makes the private folders of the running test and points the environment at them. Gives false if they could
/// not be made.
bool EnterTestHome();

/// Removes what `EnterTestHome` made.
void LeaveTestHome();

/// Takes from this process, and from the programs that it starts, the rights by which root ignores file permissions.
void GiveUpPermissionOverrides();

} // namespace support
