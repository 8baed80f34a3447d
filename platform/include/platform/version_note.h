#pragma once

#include <cstdint>

/// The ELF note in which every deliverable states its version, so that it can be read without loading the file.
/// Its description is three texts, each ended by a NUL: version, copyright and product.
namespace platform {

inline constexpr char kVersionNoteOwner[] = "Pictavo";
inline constexpr uint32_t kVersionNoteType = 1;

} // namespace platform

/// Puts the note into the module being built. The build does this for every deliverable.
#define PICTAVO_VERSION_NOTE(version, copyright, product)                                                              \
    asm(".pushsection .note.pictavo, \"a\", %note\n"                                                                   \
        ".balign 4\n"                                                                                                  \
        ".long 8, 2f - 1f, 1\n"                                                                                        \
        ".asciz \"Pictavo\"\n"                                                                                         \
        "1: .asciz \"" version "\", \"" copyright "\", \"" product "\"\n"                                              \
        "2: .balign 4\n"                                                                                               \
        ".popsection");
