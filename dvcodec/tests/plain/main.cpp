// The pinned hashes through a build of the codec that uses no SIMD instructions.
//
//   dvcodec_plain      prints "encoded=H1,H2,H3" and "decoded=H1,H2,H3"

#include "pinned.h"

#include <cstdio>

int main()
{
    const dvtest::PinnedHashes h = dvtest::ComputePinnedHashes();
    std::printf("encoded=%s,%s,%s\n", h.encoded[0].c_str(), h.encoded[1].c_str(), h.encoded[2].c_str());
    std::printf("decoded=%s,%s,%s\n", h.decoded[0].c_str(), h.decoded[1].c_str(), h.decoded[2].c_str());
    return 0;
}
