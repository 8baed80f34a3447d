#include "text/font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace cubelume {

CQBFont::CQBFont() : CQBObject(QStringLiteral("CQBFont")) {}

void CQBFont::SetSize(int height, int width)
{
    m_height = height;
    m_width = width;
    m_font.reset();
}

void CQBFont::SetWeight(int weight)
{
    m_weight = weight;
    m_font.reset();
}

void CQBFont::SetItalic(bool italic)
{
    m_italic = italic;
    m_font.reset();
}

void CQBFont::SetUnderline(bool underline)
{
    m_underline = underline;
    m_font.reset();
}

void CQBFont::SetFaceName(const QString& face)
{
    m_face = face;
    m_font.reset();
}

void CQBFont::SetEscapement(int escapement)
{
    m_escapement = escapement;
    m_font.reset();
}

HRESULT CQBFont::Create()
{
    QFont font = QGuiApplication::font();
    if (!m_face.isEmpty())
        font.setFamilies({m_face, font.family()});
    if (m_height < 0) {
        font.setPixelSize(-m_height);
    } else if (m_height > 0) {
        // A line height: the characters get the share of it that the font gives them.
        font.setPixelSize(m_height);
        const qreal line = QFontMetricsF(font).height();
        if (line > 0)
            font.setPixelSize(std::max(1, qRound(m_height * m_height / line)));
    }
    font.setWeight(QFont::Weight(std::clamp(m_weight > 0 ? m_weight : 400, 1, 1000)));
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    m_font = font;
    return S_OK;
}

const QFont& CQBFont::GetFont()
{
    if (!m_font)
        Create();
    return *m_font;
}

int ApplicationFontHeight()
{
    return QFontInfo(QGuiApplication::font()).pixelSize();
}

CQBGuiFont::CQBGuiFont()
{
    CQBGuiFont::Create();
}

HRESULT CQBGuiFont::Create()
{
    if (m_height == 0)
        m_height = -ApplicationFontHeight();
    return CQBFont::Create();
}

} // namespace cubelume
