#pragma once

#include <cstdint>
#include <string>

// The bytes that the encoder and the decoder give for a varied picture, as hashes, so that a build of the codec
// without SIMD instructions can be held to the same bytes as the one with them.
namespace dvtest {

struct PinnedHashes
{
    std::string encoded[3]; ///< 525, 625 4:2:0, 625 4:1:1
    std::string decoded[3];
};

/// Encodes every input layout, plain and SIMD, into one stream per system and decodes it again at every layout, size
/// and option; the hashes of both.
PinnedHashes ComputePinnedHashes();

} // namespace dvtest
