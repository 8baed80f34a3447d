#include <cmlib/dib.h>
#include <cmlib/picture_info.h>
#include <cmlibex/maker_note.h>
#include <support/pictures.h>

#include <QFile>
#include <QFileInfo>

#include "location_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Entry
{
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;
};

void Put16(QByteArray& bytes, qsizetype at, uint16_t value)
{
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(QByteArray& bytes, qsizetype at, uint32_t value)
{
    Put16(bytes, at, static_cast<uint16_t>(value));
    Put16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

/// A maker note with the brand, `stated` as its entry count and the given entries.
QByteArray Note(const std::vector<Entry>& entries, int stated = -1, const char* brand = "Tessavo")
{
    QByteArray note(14 + 12 * static_cast<qsizetype>(entries.size()), '\0');
    note.replace(0, static_cast<qsizetype>(strlen(brand)) + 1,
                 QByteArray(brand, static_cast<qsizetype>(strlen(brand)) + 1));
    Put16(note, 12, static_cast<uint16_t>(stated < 0 ? entries.size() : stated));
    for (size_t index = 0; index < entries.size(); ++index) {
        const qsizetype at = 14 + 12 * static_cast<qsizetype>(index);
        Put16(note, at, entries[index].tag);
        Put16(note, at + 2, entries[index].type);
        Put32(note, at + 4, entries[index].count);
        Put32(note, at + 8, entries[index].value);
    }
    return note;
}

std::span<uint8_t> Bytes(QByteArray& bytes)
{
    return {reinterpret_cast<uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size())};
}

/// A file whose location block, 512 bytes at `offset` + 12, holds `text`.
QByteArray FileWithBlock(uint32_t offset, const QByteArray& text)
{
    QByteArray file(static_cast<qsizetype>(offset) + 12 + 512, 'j');
    QByteArray block = text.leftJustified(512, '\0');
    file.replace(offset + 12, 512, block);
    return file;
}

} // namespace

TEST(MakerNote, EasyPrintIsSwitchedOffInsideTheNoteOnly)
{
    QByteArray note = Note({{0x0001, 3, 1, 0x11112222}, {0x0022, 3, 1, 0x33334444}});
    DeleteMakerEasyPrint(Bytes(note));
    EXPECT_EQ(note.mid(14 + 12 + 8, 4), QByteArray("\0\0\x33\x33", 4));
    EXPECT_EQ(note.mid(14 + 8, 4), QByteArray("\x22\x22\x11\x11", 4));

    // A count beyond the note is no licence to write past it.
    QByteArray cut = Note({{0x0022, 3, 1, 0x55556666}}, 200);
    QByteArray shorter = cut.left(cut.size() - 1);
    DeleteMakerEasyPrint(Bytes(shorter));
    EXPECT_EQ(shorter, cut.left(cut.size() - 1));

    QByteArray other = Note({{0x0022, 3, 1, 0x77778888}}, -1, "Tessavox");
    const QByteArray before = other;
    DeleteMakerEasyPrint(Bytes(other));
    EXPECT_EQ(other, before);
    DeleteMakerEasyPrint({});
}

TEST(MakerNote, LocationRecordsAreRead)
{
    const QByteArray note = Note({{0x0001, 3, 1, 0}, {0x4950, 7, 512, 0x0100}});
    const QByteArray file = FileWithBlock(0x0100, "ADR0\"Shinjuku\r\nN35:41:22\r\nE139:42:5\" ADR1\"Tokyo\" ADR2\"\"");
    cmlibex::LocationRecord record;
    ASSERT_EQ(cmlibex::ReadLocationRecord(note, file, record), S_OK);
    EXPECT_EQ(record.place, "Shinjuku");
    EXPECT_EQ(record.latitude, "35/41/22000");
    EXPECT_EQ(record.longitude, "139/42/05000");
    EXPECT_EQ(record.address1, "Tokyo");
    EXPECT_EQ(record.gaps, kNoAddress2);

    const QByteArray gaps = FileWithBlock(0x0100, "ADR0\"-\n\r-\n\r-\" ADR1\"\"");
    ASSERT_EQ(cmlibex::ReadLocationRecord(note, gaps, record), S_OK);
    EXPECT_EQ(record.gaps, kNoPlace | kNoLatitude | kNoLongitude | kNoAddress1);
}

TEST(MakerNote, CutOffNotesAndBlocksFail)
{
    const QByteArray file = FileWithBlock(0x0100, "ADR0\"x\r\nN1:2:3\r\nE4:5:6\"");
    cmlibex::LocationRecord record;
    const QByteArray note = Note({{0x4950, 7, 512, 0x0100}});
    EXPECT_EQ(cmlibex::ReadLocationRecord(note.left(note.size() - 1), file, record), E_FAIL);
    EXPECT_EQ(cmlibex::ReadLocationRecord(note.left(9), file, record), E_FAIL);
    EXPECT_EQ(cmlibex::ReadLocationRecord(note, file.left(file.size() - 1), record), E_FAIL);
    EXPECT_EQ(cmlibex::ReadLocationRecord(Note({{0x4950, 7, 512, 0}}), file, record), E_FAIL);
    EXPECT_EQ(cmlibex::ReadLocationRecord(Note({{0x4950, 7, 511, 0x0100}}), file, record), E_FAIL);
    EXPECT_EQ(cmlibex::ReadLocationRecord(Note({{0x4950, 7, 512, 0x0100}}, -1, "Tessav"), file, record), E_FAIL);
}

TEST(MakerNote, APicturesLocationIsFoundThroughItsExifData)
{
    const QString path = support::SavePicture("shot.jpg", support::FlatPicture({64, 64}, Qt::gray));
    QString latitude = "untouched";
    EXPECT_EQ(CMTLxGetTessIPAdapterInfo(path, &latitude, nullptr, nullptr, nullptr, nullptr), E_FAIL);
    EXPECT_EQ(latitude, "untouched");

    // The block is put at the end of the file, where the note's offset, which counts from the Exif header, leads.
    const auto writeNote = [&](uint32_t offset) {
        ExifInfo exif;
        exif.makerNote = Note({{0x4950, 7, 512, offset}});
        const PictureInfoList records{{kInfoExif, exif}};
        return CCMDIB().AppendExif(path, path, &records);
    };
    ASSERT_EQ(writeNote(0x1234), S_OK);
    const qint64 size = QFileInfo(path).size();
    ASSERT_LT(size, 0x10000);
    ASSERT_EQ(writeNote(static_cast<uint32_t>(size - 12)), S_OK);
    ASSERT_EQ(QFileInfo(path).size(), size);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(
        QByteArray("ADR0\"Shinjuku\r\nN35:41:22\r\nE139:42:5\" ADR1\"Tokyo\" ADR2\"\"").leftJustified(512, '\0'));
    file.close();

    QString longitude, place, address1, address2 = "untouched";
    EXPECT_EQ(CMTLxGetTessIPAdapterInfo(path, &latitude, &longitude, &place, &address1, &address2), kNoAddress2);
    EXPECT_EQ(latitude, "35/41/22000");
    EXPECT_EQ(longitude, "139/42/05000");
    EXPECT_EQ(place, "Shinjuku");
    EXPECT_EQ(address1, "Tokyo");
    EXPECT_EQ(address2, "");
}
