// The uploader's FTP accounts, FtpSetting.dat.

#include "scratch_file.h"

#include "accounts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)uplinkra::ReadAccounts(ScratchFile(QStringLiteral("FtpSetting.dat"), data, size));
    return 0;
}
