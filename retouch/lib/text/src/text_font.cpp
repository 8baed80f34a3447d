#include "text_font.h"

#include <platform/text_encoding.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace letterel {

QString ResolveFamily(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    // The stored field holds 31 bytes; a longer name was cut at a character boundary.
    if (name.toUtf8().size() >= 31 - 3) {
        for (const QString& family : families) {
            if (family.startsWith(name, Qt::CaseInsensitive))
                return family;
        }
    }
    return {};
}

std::unique_ptr<TextFont> TextFont::Make(const ATR_TXT_2D& attributes)
{
    if (attributes.sizeY <= 0 || attributes.sizeX <= 0)
        return nullptr;
    QFont font;
    if (!ATR_TXT_2D::GetDefFont(&font))
        return nullptr;
    if (const QString family = ResolveFamily(attributes.FontName()); !family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(attributes.sizeY);
    font.setBold(attributes.bold != 0);
    font.setItalic(attributes.italic != 0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);

    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid())
        return nullptr;
    std::unique_ptr<TextFont> made(new TextFont);
    made->m_font = font;
    made->m_faces.push_back(face);
    made->m_scaleX = double(attributes.sizeX) / attributes.sizeY;
    TextMetrics& m = made->m_metrics;
    m.ascent = int(std::ceil(face.ascent()));
    m.descent = int(std::ceil(face.descent()));
    m.height = m.ascent + m.descent;
    m.externalLeading = int(std::lround(face.leading()));
    m.aveCharWidth = int(std::lround(face.averageCharWidth() * made->m_scaleX));
    m.maxCharWidth = int(std::lround(face.maxCharWidth() * made->m_scaleX));
    return made;
}

int TextFont::FaceOf(const QRawFont& face)
{
    for (size_t i = 0; i < m_faces.size(); ++i) {
        if (m_faces[i] == face)
            return int(i);
    }
    m_faces.push_back(face);
    return int(m_faces.size() - 1);
}

std::vector<DisplayGlyph> TextFont::Glyphs(const QString& text, bool vertical)
{
    // A control character within a line, such as a lone line feed, takes the place of a space.
    QString line = text;
    for (QChar& character : line) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7F)
            character = u' ';
    }
    struct Placed
    {
        DisplayGlyph glyph;
        qreal x;
    };
    const auto shaped = [this](const QString& part) {
        std::vector<Placed> placed;
        QTextLayout layout(part, m_font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine row = layout.createLine();
        if (row.isValid())
            row.setLineWidth(1e7);
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const int face = FaceOf(run.rawFont());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                placed.push_back({{face, indexes[i], false}, positions.value(i).x()});
        }
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
        return placed;
    };

    std::vector<DisplayGlyph> glyphs;
    if (!vertical) {
        for (const Placed& p : shaped(line))
            glyphs.push_back(p.glyph);
        return glyphs;
    }
    for (const char32_t character : line.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        DisplayGlyph glyph;
        glyph.wide = platform::IsFullWidth(character);
        if (m_faces[0].supportsCharacter(character)) {
            const QList<quint32> indexes = m_faces[0].glyphIndexesForString(one);
            glyph.index = indexes.value(0);
        } else if (const std::vector<Placed> found = shaped(one); !found.empty()) {
            glyph.face = found.front().glyph.face;
            glyph.index = found.front().glyph.index;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

QPainterPath TextFont::Outline(const DisplayGlyph& glyph) const
{
    const QRawFont& face = m_faces[size_t(glyph.face)];
    return QTransform::fromScale(m_scaleX, 1).map(face.pathForGlyph(glyph.index));
}

const TextFont::Shape& TextFont::ShapeOf(const DisplayGlyph& glyph)
{
    const auto key = std::make_pair(glyph.face, glyph.index);
    if (const auto found = m_shapes.find(key); found != m_shapes.end())
        return found->second;

    Shape shape;
    const QRawFont& face = m_faces[size_t(glyph.face)];
    const QList<QPointF> advances = face.advancesForGlyphIndexes(QList<quint32>{glyph.index});
    shape.metrics.cx = int(std::lround(advances.value(0).x() * m_scaleX));

    const QPainterPath outline = Outline(glyph);
    const QRectF bounds = outline.boundingRect();
    if (!outline.isEmpty() && bounds.width() > 0 && bounds.height() > 0) {
        const int left = int(std::floor(bounds.left()));
        const int top = int(std::floor(bounds.top()));
        const int width = int(std::ceil(bounds.right())) - left;
        const int height = int(std::ceil(bounds.bottom())) - top;
        QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillPath(outline.translated(-left, -top), Qt::black);
        }
        // The black box is the tight frame of the pixels that the outline covers.
        int x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(row[x]) == 255) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        }
        if (x1 >= 0) {
            shape.metrics.hasPixels = true;
            shape.metrics.ox = left + x0;
            shape.metrics.oy = -(top + y0);
            shape.metrics.bx = x1 - x0 + 1;
            shape.metrics.by = y1 - y0 + 1;
            shape.pixels = canvas.copy(x0, y0, shape.metrics.bx, shape.metrics.by);
        }
    }
    return m_shapes.emplace(key, std::move(shape)).first->second;
}

GlyphMetrics TextFont::Measure(const DisplayGlyph& glyph)
{
    return ShapeOf(glyph).metrics;
}

bool TextFont::LoadMask(const DisplayGlyph& glyph, basisel::CDib1* mask)
{
    const Shape& shape = ShapeOf(glyph);
    if (!shape.metrics.hasPixels)
        return false;
    if (!mask->Create(shape.pixels.size(), 4))
        return false;
    for (int y = 0; y < shape.pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shape.pixels.constScanLine(y));
        for (int x = 0; x < shape.pixels.width(); ++x) {
            if (qAlpha(row[x]) == 255)
                mask->SetBit(x, y, 1);
        }
    }
    return true;
}

} // namespace letterel
