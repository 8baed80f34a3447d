// The homepage creator's record of uploaded albums, HPInfo.dat.

#include "scratch_file.h"

#include <webalbum/upload_record.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const pagorna::UploadRecordFile file =
        pagorna::ReadUploadRecords(ScratchFile(QStringLiteral("HPInfo.dat"), data, size));
    (void)pagorna::UniqueRecordName(QStringLiteral("Trip"), file.records);
    for (const pagorna::UploadRecord& record : file.records)
        (void)pagorna::SafeRecordName(record.name);
    return 0;
}
