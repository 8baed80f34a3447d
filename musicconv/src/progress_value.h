#pragma once

#include <QString>

#include <optional>

/// The share of a batch that is done, in percent, which a batch parent and its children keep in one setting. The
/// parent makes the key and removes it at the end; children only raise the value, and only while the key exists.
namespace tunebaker::progress {

inline constexpr char kKey[] = "SOFTWARE\\Tessavo\\Tunebaker";
inline constexpr char kName[] = "Progress";

/// Makes the key with the value 0. False if it cannot be stored.
bool Begin();
void End();

/// The stored number, read as its leading digits; nothing while no parent watches.
std::optional<uint32_t> Read();

/// Stores `percent` as at least two digits.
void Write(uint32_t percent);

/// Stores `percent` if a parent watches and it is higher than what is stored.
void Raise(uint32_t percent);

} // namespace tunebaker::progress
