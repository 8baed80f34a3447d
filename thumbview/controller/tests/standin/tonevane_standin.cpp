// A stand-in for the automatic-adjustment tool, for the focus view's tests. It keeps its answers in the settings store
// under "TonevaneStandin": "Answer" (what `TonevaneEx` returns, 1 unless set), "Overwrite" (write over the originals),
// "Attention" (the notice flag, 1 unless set). It records the files of each run in "Files" and the runs in "Runs". A
// picture is "adjusted" by brightening it, into "<name>-tone.<ext>" beside it, or over it when overwriting; a file
// whose name holds "skip" is left out.

#include <cmlib/profile.h>
#include <toolentries/tonevane.h>

#include <QFileInfo>
#include <QImage>

struct TonevaneResult
{
    QStringList sources;
    QStringList written;
};

namespace {

const QString kSection = QStringLiteral("TonevaneStandin");

int Setting(const QString& name, int fallback)
{
    return static_cast<int>(CMGetProfileInt(kSection, name, fallback));
}

bool Adjust(const QString& source, const QString& target)
{
    QImage picture(source);
    if (picture.isNull())
        return false;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(std::min(255, qRed(row[x]) + 80), std::min(255, qGreen(row[x]) + 80),
                          std::min(255, qBlue(row[x]) + 80));
    }
    return picture.save(target, nullptr, 95);
}

} // namespace

int32_t TonevaneEx(const QStringList& files, TonevaneResult** result)
{
    CMWriteProfileString(kSection, QStringLiteral("Files"), files.join(u'\n'));
    CMWriteProfileInt(kSection, QStringLiteral("Runs"), Setting(QStringLiteral("Runs"), 0) + 1);
    const int answer = Setting(QStringLiteral("Answer"), 1);
    if (answer != 1)
        return answer;
    const bool overwrite = Setting(QStringLiteral("Overwrite"), 0) != 0;
    auto* run = new TonevaneResult;
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (info.fileName().contains(QLatin1String("skip")))
            continue;
        const QString target =
            overwrite ? file : info.path() + u'/' + info.completeBaseName() + QStringLiteral("-tone.") + info.suffix();
        if (Adjust(file, target)) {
            run->sources << file;
            run->written << target;
        }
    }
    *result = run;
    return 1;
}

int32_t Tonevane(const QStringList& files, TonevaneResult** result)
{
    return TonevaneEx(files, result);
}

int32_t GetAdjustFileList(TonevaneResult* result, QStringList* written)
{
    if (!result || !written)
        return 0;
    *written = result->written;
    return 1;
}

int32_t GetAdjustFileSources(TonevaneResult* result, QStringList* sources)
{
    if (!result || !sources)
        return 0;
    *sources = result->sources;
    return 1;
}

void CloseAdjustFileList(TonevaneResult* result)
{
    delete result;
}

int32_t GetTonevaneAttentionFlag()
{
    return Setting(QStringLiteral("Attention"), 1);
}

int32_t SetTonevaneAttentionFlag(int32_t flag)
{
    CMWriteProfileInt(kSection, QStringLiteral("Attention"), flag);
    return 1;
}

int32_t GetTonevaneOverwriteFlag()
{
    return Setting(QStringLiteral("Overwrite"), 0);
}
