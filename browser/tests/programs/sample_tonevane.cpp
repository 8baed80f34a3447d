// An image-compensation tool for the tool bar's tests: it writes the list that it gets to "SampleTonevane"/"Files"
// and "compensates" each picture into a copy named "<name>-tone.<ext>", leaving out those whose names hold "skip".

#include <cmlib/profile.h>
#include <toolentries/tonevane.h>

#include <QFile>
#include <QFileInfo>

struct TonevaneResult
{
    QStringList sources;
    QStringList written;
};

int32_t Tonevane(const QStringList& files, TonevaneResult** result)
{
    CMWriteProfileString(QStringLiteral("SampleTonevane"), QStringLiteral("Files"), files.join(u'\n'));
    auto* run = new TonevaneResult;
    for (const QString& file : files) {
        if (QFileInfo(file).fileName().contains(QLatin1String("skip")))
            continue;
        const QFileInfo info(file);
        const QString output = info.path() + u'/' + info.completeBaseName() + QStringLiteral("-tone.") + info.suffix();
        if (QFile::copy(file, output)) {
            run->sources << file;
            run->written << output;
        }
    }
    *result = run;
    return 1;
}

int32_t GetAdjustFileList(TonevaneResult* result, QStringList* written)
{
    *written = result->written;
    return 1;
}

int32_t GetAdjustFileSources(TonevaneResult* result, QStringList* sources)
{
    *sources = result->sources;
    return 1;
}

void CloseAdjustFileList(TonevaneResult* result)
{
    delete result;
}
