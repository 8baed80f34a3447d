#include <platform/folders.h>
#include <platform/version_note.h>

#include <gtest/gtest.h>

#include <QFile>

#include <elf.h>
#include <link.h>

#include <cstring>

namespace platform {
namespace {

/// The texts of the version note in the loaded module whose file name ends in `name`.
QStringList VersionNoteOf(const char* name)
{
    struct Search
    {
        const char* name;
        QStringList texts;
    } search{name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* module, size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            if (!QByteArray(module->dlpi_name).endsWith(search.name))
                return 0;
            for (int i = 0; i < module->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = module->dlpi_phdr[i];
                if (header.p_type != PT_NOTE)
                    continue;
                const char* at = reinterpret_cast<const char*>(module->dlpi_addr + header.p_vaddr);
                const char* end = at + header.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* owner = at + sizeof(ElfW(Nhdr));
                    const char* description = owner + ((note->n_namesz + 3) & ~3u);
                    if (note->n_type == kVersionNoteType && note->n_namesz == sizeof kVersionNoteOwner &&
                        std::memcmp(owner, kVersionNoteOwner, sizeof kVersionNoteOwner) == 0) {
                        for (const QByteArray& text : QByteArray(description, note->n_descsz).split('\0'))
                            search.texts += QString::fromUtf8(text);
                        search.texts.removeLast();
                        return 1;
                    }
                    at = description + ((note->n_descsz + 3) & ~3u);
                }
            }
            return 0;
        },
        &search);
    return search.texts;
}

TEST(VersionNoteTest, EveryDeliverableStatesItsVersion)
{
    const QStringList texts = VersionNoteOf("/libPlatform.so");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("2.0.0"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Copyright")));
    EXPECT_EQ(texts[2], QStringLiteral("Pictavo"));
}

} // namespace
} // namespace platform
