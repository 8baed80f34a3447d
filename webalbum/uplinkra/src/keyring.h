#pragma once

// The desktop's Secret Service, through QtKeychain. Each call waits for its answer while events are handled.

#include <QString>

#include <optional>

namespace uplinkra {

/// The mark with which a stored field names an entry of the keyring instead of holding a password.
inline constexpr char kKeyringMark[] = "\x1bkeyring:";

bool StoreSecret(const QString& key, const QString& secret);
std::optional<QString> ReadSecret(const QString& key);
bool DeleteSecret(const QString& key);

} // namespace uplinkra
