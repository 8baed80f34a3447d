// Packs a template's readable sources into one ".hpt" file. The sources are a folder with "template.ini", the page
// markup "template.html", the preview "preview.svg" and perhaps a background picture as SVG:
//
//   [Template]
//   Name=pvlist001           the template's own name, nine characters
//   Kind=1                   1 list, 2 page groups
//   ThumbnailBox=120x90
//   PictureBox=800x600
//   Color=#f4f1ea            the pages' own background colour
//   TitleHeight=90
//   Background=paper.svg     optional
//   BackgroundSize=400x400
//
// The preview pages use the site's markup: each section is repeated under its preview marker.
//
// hptpack SOURCE-FOLDER OUTPUT-FILE

#include <webalbum/template_file.h>

#include <platform/ini_file.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QString Value(const platform::IniFile& ini, const char* key)
{
    return ini.value(QStringLiteral("Template"), QLatin1String(key)).value_or(QString());
}

QSize SizeValue(const platform::IniFile& ini, const char* key)
{
    const QStringList parts = Value(ini, key).split(u'x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

QImage Render(const QString& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 92);
    return bytes;
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "hptpack: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3)
        return Fail(QStringLiteral("usage: hptpack SOURCE-FOLDER OUTPUT-FILE"));
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const platform::IniFile ini(source.filePath(QStringLiteral("template.ini")));

    QFile markup(source.filePath(QStringLiteral("template.html")));
    if (!markup.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read ") + markup.fileName());
    QString text = QString::fromUtf8(markup.readAll());
    const std::pair<const char*, const char*> previews[] = {{"0DHTML0D", "0DPREVIEWMAIN0D"},
                                                            {"0DSUBHTML0D", "0DSUBPREVIEW0D"},
                                                            {"0DMENU0D", "0DMENUPREVIEW0D"},
                                                            {"0DTITLE0D", "0DTITLEPREVIEW0D"}};
    for (const auto& [site, preview] : previews)
        if (const std::optional<QString> section = pagorna::CutSection(text, QLatin1String(site)))
            text += QStringLiteral("\n%1%2\n").arg(QLatin1String(preview), *section);

    pagorna::TemplateFile file;
    const QByteArray name = Value(ini, "Name").toUtf8();
    if (name.size() != 9)
        return Fail(QStringLiteral("a template's name has nine characters"));
    QByteArray header = file.header.ToBytes();
    header.replace(8, name.size(), name);
    file.header = pagorna::TemplateHeader::FromBytes(header);
    auto& words = file.header.words;
    const QSize thumbnail = SizeValue(ini, "ThumbnailBox"), picture = SizeValue(ini, "PictureBox");
    const QColor color(Value(ini, "Color"));
    words[pagorna::kWordThumbWidth] = uint32_t(thumbnail.width());
    words[pagorna::kWordThumbHeight] = uint32_t(thumbnail.height());
    words[pagorna::kWordPictureWidth] = uint32_t(picture.width());
    words[pagorna::kWordPictureHeight] = uint32_t(picture.height());
    words[pagorna::kWordBackgroundColor] = uint32_t(color.red() | color.green() << 8 | color.blue() << 16);
    words[pagorna::kWordKind] = uint32_t(Value(ini, "Kind").toInt());
    words[pagorna::kWordTitleHeight] = uint32_t(Value(ini, "TitleHeight").toInt());

    file.preview = Encode(Render(source.filePath(QStringLiteral("preview.svg")), {48, 36}), "BMP");
    file.text = text;
    if (const QString background = Value(ini, "Background"); !background.isEmpty()) {
        file.background = Encode(Render(source.filePath(background), SizeValue(ini, "BackgroundSize")), "JPG");
        words[pagorna::kWordBackgroundExtension] = uint32_t('j' | 'p' << 8 | 'g' << 16);
    }
    if (file.preview.isEmpty() || !thumbnail.isValid() || !picture.isValid() || !color.isValid())
        return Fail(QStringLiteral("incomplete template ") + source.path());

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.ToBytes()) < 0)
        return Fail(QStringLiteral("cannot write ") + out.fileName());
    return 0;
}
