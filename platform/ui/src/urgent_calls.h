#pragma once

// What the application object asks of the urgent calls.

namespace platform {

/// Whether some urgent call has been asked for and not made yet; from any thread.
bool UrgentCallsAsked();

/// Makes the urgent calls that have been asked for, on the user-interface thread while its loop runs, between two of
/// the events that it delivers; elsewhere nothing.
void MakeAskedUrgentCalls();

} // namespace platform
