// A date-stamping tool for the tool bar's tests: every picture has a date unless its name holds "nodate", and the
// "stamped" copy is the picture itself. Each call is written to "SampleDatemarkel".

#include <cmlib/profile.h>
#include <toolentries/datemarkel.h>

#include <QFile>
#include <QFileInfo>

int32_t IsDateTime(const QString& file)
{
    return QFileInfo(file).fileName().contains(QLatin1String("nodate")) ? 0 : 1;
}

HRESULT DatemarkelTimeImage(const QString& source, const QString& output)
{
    const QString section = QStringLiteral("SampleDatemarkel");
    const QString calls = CMGetProfileString(section, QStringLiteral("Calls"));
    CMWriteProfileString(section, QStringLiteral("Calls"), calls + source + QStringLiteral(" > ") + output + u'\n');
    return QFile::copy(source, output) ? S_OK : E_FAIL;
}
