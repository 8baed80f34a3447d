// Runs the face detector with the installed engines over pictures and prints, for each, the candidates and the faces
// that the judgement accepted, as boxes in the picture's own pixels. With a label file, it counts against it.
//
//   bench_faces FILE...
//   bench_faces --labels FILE
//
// A label file has one picture a line: its path, then "x y w h" for each face in it, separated by tabs; a line with
// the path alone is a picture without faces. The summary tells how many face-free pictures had a face accepted and,
// for faces of 40 pixels and more and for the smaller ones apart, how many were found by an accepted box whose
// centre lies in the face. Sizes are those in the frame of 640 x 480 pixels at which the engines see a picture.

#include <sensorix/sensorix.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRecords = 64;

struct Found
{
    double toFrame = 1; ///< from the picture's pixels to those of the 640 x 480 frame, across
    int candidates = 0;
    std::vector<QRect> accepted;
};

Found Detect(FacePartsDetection* context, const QString& path)
{
    Found found;
    const QImage picture(path);
    if (picture.isNull())
        return found;
    std::vector<DETECTtag> records(kRecords);
    const QByteArray name = QFile::encodeName(path);
    if (FAILED(DetectFaceParts(context, reinterpret_cast<const unsigned char*>(name.constData()), "", 0, 0, kRecords,
                               records.data())))
        return found;
    found.toFrame = 640.0 / picture.width();
    const double toX = picture.width() / 640.0;
    const double toY = picture.height() / 480.0;
    for (const DETECTtag& record : records) {
        if (record.used != 1)
            continue;
        ++found.candidates;
        if (record.judgement == 0)
            continue;
        const DETECTRECT& f = record.face;
        found.accepted.push_back(
            QRect(int(f.left * toX), int(f.top * toY), int((f.right - f.left) * toX), int((f.bottom - f.top) * toY)));
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    int32_t initialised = 0;
    FacePartsDetection* context = InitFacePartsDetection(nullptr, DETECT_FROM_FILE, &initialised);
    if (!context || FAILED(initialised)) {
        std::fprintf(stderr, "the engines do not start: %08x\n", unsigned(initialised));
        return 1;
    }
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--labels")) {
        QFile file(arguments[1]);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(arguments[1]));
            return 1;
        }
        int faceFree = 0, falseAccepts = 0, large = 0, largeFound = 0, small = 0, smallFound = 0;
        while (!file.atEnd()) {
            const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
            if (fields.front().isEmpty() || fields.front().startsWith(u'#'))
                continue;
            const Found found = Detect(context, fields.front());
            std::vector<QRect> faces;
            for (const QString& box : fields.mid(1)) {
                const QStringList n = box.split(u' ');
                if (n.size() == 4)
                    faces.emplace_back(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
            }
            int hits = 0;
            for (const QRect& face : faces) {
                bool hit = false;
                for (const QRect& box : found.accepted)
                    hit = hit || face.contains(box.center());
                hits += hit;
                const bool isLarge = face.width() * found.toFrame >= 40;
                (isLarge ? large : small) += 1;
                (isLarge ? largeFound : smallFound) += hit;
            }
            if (faces.empty()) {
                ++faceFree;
                falseAccepts += !found.accepted.empty();
            }
            std::printf("%-60s faces %2zu found %2d accepted %2zu candidates %2d\n", qUtf8Printable(fields.front()),
                        faces.size(), hits, found.accepted.size(), found.candidates);
        }
        std::printf("face-free pictures with a face accepted: %d of %d\n", falseAccepts, faceFree);
        std::printf("faces of 40 pixels and more found: %d of %d\n", largeFound, large);
        std::printf("smaller faces found: %d of %d\n", smallFound, small);
    } else {
        for (const QString& path : arguments) {
            const Found found = Detect(context, path);
            std::printf("%s\tcandidates %d", qUtf8Printable(path), found.candidates);
            for (const QRect& box : found.accepted)
                std::printf("\t%d %d %d %d", box.x(), box.y(), box.width(), box.height());
            std::printf("\n");
        }
    }
    ExitDetection(context);
    return 0;
}
