#include "analysis.h"

#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>
#include <platform/field_escape.h>
#include <sensorix/sensorix.h>

#include <QFile>
#include <QImageReader>

#include <mutex>
#include <vector>

namespace slidecorex {

namespace {

const QString kCommandHead = QStringLiteral("5|Explorer|1|");
constexpr int kRecords = 64;

/// The detector of the process, made at its first use. Detection runs on the user-interface thread only.
FacePartsDetection* Detector()
{
    static FacePartsDetection* detector = [] {
        int32_t result = 0;
        FacePartsDetection* made = InitFacePartsDetection(nullptr, DETECT_FROM_FILE, &result);
        if (made && FAILED(result)) {
            ExitDetection(made);
            made = nullptr;
        }
        return made;
    }();
    return detector;
}

QSize UprightSize(const QString& path)
{
    QImageReader reader(path);
    QSize size;
    if (CMTLMayReadImage(reader))
        size = reader.size();
    if (!size.isValid()) {
        CCMDIB dib;
        if (FAILED(dib.Load(path, kLoadMain)))
            return {};
        size = dib.GetDimensions();
    }
    const int orientation = CCMDIB().GetOrientationInfo(path);
    if (orientation >= 5 && orientation <= 8)
        size.transpose();
    return size;
}

} // namespace

QString CommandText(const QStringList& paths)
{
    QString text = kCommandHead;
    for (const QString& path : paths)
        text += platform::EscapeField(path) + QStringLiteral("|0||");
    return text;
}

QStringList CommandPaths(const QString& command)
{
    QStringList paths;
    if (!command.startsWith(kCommandHead))
        return paths;
    // Each picture is four fields: its path, 0 and two empty ones.
    const QStringList fields = command.mid(kCommandHead.size()).split(u'|');
    for (qsizetype i = 0; i + 3 < fields.size(); i += 3) {
        if (!fields[i].isEmpty())
            paths.append(platform::UnescapeField(fields[i]));
    }
    return paths;
}

Rect FindFaces(const QString& path, bool closer)
{
    FacePartsDetection* detector = Detector();
    const QSize size = UprightSize(path);
    if (!detector || size.isEmpty())
        return {};
    std::vector<DETECTtag> records(kRecords);
    const QByteArray name = QFile::encodeName(path);
    if (FAILED(DetectFaceParts(detector, reinterpret_cast<const unsigned char*>(name.constData()), "", 0, 0, kRecords,
                               records.data())))
        return {};
    const double toX = size.width() / 640.0;
    const double toY = size.height() / 480.0;
    Rect faces;
    for (const DETECTtag& record : records) {
        if (record.used != 1 || record.judgement == 0)
            continue;
        const DETECTRECT& f = record.face;
        Rect face{int(f.left * toX), int(f.top * toY), int(f.right * toX + 0.5), int(f.bottom * toY + 0.5)};
        if (!closer) {
            // Room for the hair and the chin around the face.
            face = face.inflated(face.width() / 4, face.height() / 4);
        }
        faces = faces.united(face.intersected(Rect{0, 0, size.width(), size.height()}));
    }
    return faces;
}

} // namespace slidecorex
