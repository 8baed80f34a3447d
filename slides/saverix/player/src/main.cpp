// The player of a self-running slide show: it reads the pictures, times and sound appended to its own file and plays
// them full screen, or in the window that the screen saver daemon hands it. It links Qt alone, so that a show runs
// wherever it is copied.

#include <saverix/show_file.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QSoundEffect>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace {

struct Picture
{
    qint64 offset = 0; ///< of the JPEG data in the file
    qint64 length = 0;
    int milliseconds = 0;
    int size = 2;
    QColor background;
};

struct Show
{
    std::vector<Picture> pictures;
    std::optional<std::pair<qint64, qint64>> sound; ///< offset and length
};

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Saverixplay)

public:
    static QString Title() { return tr("Slide Show"); }
    static QString NoShow() { return tr("This file holds no slide show."); }
    static QString Damaged() { return tr("The slide show in this file is damaged: it cannot be played."); }
};

/// Reads the show's records; none when the file holds no show, an error text when one is damaged.
std::optional<Show> ReadShow(QFile& file, QString* error)
{
    const qint64 length = file.size();
    saverix::Trailer trailer;
    if (length < saverix::kTrailerBytes || !file.seek(length - saverix::kTrailerBytes) ||
        !saverix::ReadTrailer(file.read(saverix::kTrailerBytes), &trailer)) {
        *error = Texts::NoShow();
        return std::nullopt;
    }
    // Every size is checked against the file's own length before it is used.
    const qint64 end = length - saverix::kTrailerBytes;
    if (trailer.firstRecord > uint64_t(end) || trailer.records > uint64_t(end)) {
        *error = Texts::Damaged();
        return std::nullopt;
    }
    Show show;
    qint64 at = qint64(trailer.firstRecord);
    for (uint64_t i = 0; i < trailer.records; ++i) {
        if (end - at < saverix::kRecordHeaderBytes || !file.seek(at)) {
            *error = Texts::Damaged();
            return std::nullopt;
        }
        const QByteArray header = file.read(saverix::kRecordHeaderBytes);
        const uint64_t kind = saverix::ReadNumber(header.constData() + 4, 4);
        const uint64_t size = saverix::ReadNumber(header.constData() + 8, 8);
        at += saverix::kRecordHeaderBytes;
        if (header.left(4) != QByteArray(saverix::kRecordTag, 4) || size > uint64_t(end - at)) {
            *error = Texts::Damaged();
            return std::nullopt;
        }
        if (kind == saverix::kPictureRecord) {
            if (size < uint64_t(saverix::kPictureFieldBytes)) {
                *error = Texts::Damaged();
                return std::nullopt;
            }
            const QByteArray fields = file.read(saverix::kPictureFieldBytes);
            const uint32_t colour = uint32_t(saverix::ReadNumber(fields.constData() + 8, 4));
            show.pictures.push_back({at + saverix::kPictureFieldBytes, qint64(size) - saverix::kPictureFieldBytes,
                                     int(saverix::ReadNumber(fields.constData(), 4)),
                                     int(saverix::ReadNumber(fields.constData() + 4, 4)), QColor::fromRgb(colour)});
        } else if (kind == saverix::kSoundRecord) {
            show.sound = std::pair{at, qint64(size)};
        }
        at += qint64(size);
    }
    if (show.pictures.empty()) {
        *error = Texts::NoShow();
        return std::nullopt;
    }
    return show;
}

/// Where a picture of `picture` pixels stands in a window of `window` pixels with size mode `mode`: as large as it
/// is (0), fitted into 640 × 480 (1) or fitted to the window (2).
QSize ShownSize(QSize picture, int mode, QSize window)
{
    if (mode == 1)
        picture.scale(QSize(640, 480), Qt::KeepAspectRatio);
    else if (mode == 2)
        picture.scale(window, Qt::KeepAspectRatio);
    else
        picture = picture.boundedTo(window);
    return picture;
}

/// The suite's picture for a file that cannot be read, drawn at the size at which the window shows it, so that it
/// stays crisp.
QImage UnreadablePicture(int mode, QSize window, qreal scale)
{
    QSvgRenderer drawing(QStringLiteral(":/Saverixplay/unreadable-picture.svg"));
    const QSize natural = drawing.defaultSize();
    if (!drawing.isValid() || natural.isEmpty())
        return {};
    const QSize shown = mode == 0 ? natural : ShownSize(natural, mode, window);
    QImage picture(shown * scale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    return picture;
}

class ShowWindow : public QRasterWindow
{
public:
    ShowWindow(QFile& file, Show show, bool repeat, bool endsOnInput)
        : m_file(file), m_show(std::move(show)), m_repeat(repeat), m_endsOnInput(endsOnInput)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { next(); });
        setCursor(endsOnInput ? Qt::ArrowCursor : Qt::BlankCursor);
    }

    void start()
    {
        m_index = -1;
        next();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const Picture& picture = m_show.pictures[size_t(std::max(m_index, 0))];
        painter.fillRect(QRect(QPoint(0, 0), size()), picture.background);
        if (m_picture.isNull())
            return;
        // A drawing made for the screen is as large as it is shown.
        const QSize shown = m_unreadable ? (m_picture.size() / m_picture.devicePixelRatio()).boundedTo(size())
                                         : ShownSize(m_picture.size(), picture.size, size());
        const QRect place(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (picture.size == 0 && !m_unreadable)
            painter.drawImage(place, m_picture, QRect(QPoint(0, 0), shown));
        else
            painter.drawImage(place, m_picture);
    }

    void keyPressEvent(QKeyEvent*) override { finish(); }
    void mouseReleaseEvent(QMouseEvent*) override { finish(); }

private:
    void finish()
    {
        if (m_endsOnInput)
            QCoreApplication::quit();
    }

    void next()
    {
        ++m_index;
        if (m_index >= int(m_show.pictures.size())) {
            if (!m_repeat) {
                QCoreApplication::quit();
                return;
            }
            m_index = 0;
        }
        const Picture& picture = m_show.pictures[size_t(m_index)];
        m_file.seek(picture.offset);
        m_picture = QImage::fromData(m_file.read(picture.length), "JPG");
        m_unreadable = m_picture.isNull();
        if (m_unreadable) {
            m_picture = UnreadablePicture(picture.size, size(), devicePixelRatio());
            m_picture.setDevicePixelRatio(devicePixelRatio());
        }
        update();
        m_timer.start(std::max(picture.milliseconds, 1));
    }

    QFile& m_file;
    Show m_show;
    bool m_repeat;
    bool m_endsOnInput;
    int m_index = -1;
    QImage m_picture;
    bool m_unreadable = false; ///< m_picture stands for a picture that could not be decoded
    QTimer m_timer;
};

/// The window that the screen saver daemon draws into, when it started this program.
WId ScreenSaverWindow()
{
    bool ok = false;
    const QByteArray value = qgetenv("XSCREENSAVER_WINDOW");
    const WId id = value.startsWith("0x") ? value.mid(2).toULongLong(&ok, 16) : value.toULongLong(&ok);
    return ok ? id : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const WId saverWindow = ScreenSaverWindow();
    if (saverWindow != 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("Saverixplay"), QStringLiteral("_"),
                        QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&translator);

    QFile file(QCoreApplication::applicationFilePath());
    QString error;
    std::optional<Show> show;
    if (file.open(QIODevice::ReadOnly))
        show = ReadShow(file, &error);
    else
        error = Texts::NoShow();
    if (!show) {
        QMessageBox::warning(nullptr, Texts::Title(), error);
        return 1;
    }

    // A screen saver repeats and leaves the input to the daemon; a self-running show plays once, ended by any key.
    const bool saver =
        saverWindow != 0 || QCoreApplication::applicationFilePath().endsWith(".SCR", Qt::CaseInsensitive);
    QTemporaryDir soundFolder;
    QSoundEffect sound;
    if (show->sound && soundFolder.isValid()) {
        QFile copy(soundFolder.filePath(QStringLiteral("sound.wav")));
        file.seek(show->sound->first);
        if (copy.open(QIODevice::WriteOnly) && copy.write(file.read(show->sound->second)) == show->sound->second) {
            copy.close();
            sound.setSource(QUrl::fromLocalFile(copy.fileName()));
            sound.setLoopCount(QSoundEffect::Infinite);
            sound.play();
        }
    }

    ShowWindow window(file, std::move(*show), saver, saverWindow == 0);
    window.setTitle(Texts::Title());
    if (saverWindow != 0) {
        QWindow* parent = QWindow::fromWinId(saverWindow);
        window.setParent(parent);
        // The daemon's window covers the screen; a foreign window may not tell its size.
        const QSize size = parent->geometry().isValid() && !parent->geometry().isEmpty() ? parent->geometry().size()
                                                                                         : window.screen()->size();
        window.setGeometry(QRect(QPoint(0, 0), size));
        window.show();
    } else {
        window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window.setGeometry(window.screen()->geometry());
        window.showFullScreen();
    }
    window.start();
    return application.exec();
}
