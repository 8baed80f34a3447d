#include "letterel/text_attributes.h"

#include <platform/archive.h>
#include <platform/text_encoding.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kFontNameBytes = 32;

/// The UTF-8 form of `name` that fits the field with its terminating zero, cut before a whole character.
QByteArray FittedName(const QString& name)
{
    QByteArray bytes;
    for (const char32_t character : name.toUcs4()) {
        const QByteArray next = QString::fromUcs4(&character, 1).toUtf8();
        if (bytes.size() + next.size() > kFontNameBytes - 1)
            break;
        bytes += next;
    }
    return bytes;
}

} // namespace

ATR_TXT_2D::ATR_TXT_2D()
{
    QFont font;
    if (GetDefFont(&font))
        SetFontName(QFontInfo(font).family());
    // The character set of a Unicode face, as the files record it.
    nCharSet = 1;
}

bool ATR_TXT_2D::GetDefFont(QFont* font)
{
    if (!font || !qGuiApp)
        return false;
    *font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return true;
}

QString ATR_TXT_2D::FontName() const
{
    return QString::fromUtf8(szFont, qsizetype(strnlen(szFont, sizeof szFont)));
}

void ATR_TXT_2D::SetFontName(const QString& name)
{
    const QByteArray bytes = FittedName(name);
    std::memset(szFont, 0, sizeof szFont);
    std::memcpy(szFont, bytes.constData(), size_t(bytes.size()));
}

bool ATR_TXT_2D::operator==(const ATR_TXT_2D& o) const
{
    if (std::strncmp(szFont, o.szFont, sizeof szFont) != 0 || nCharSet != o.nCharSet ||
        nPitchAndFamily != o.nPitchAndFamily || nSizeX != o.nSizeX || nSizeY != o.nSizeY || bBold != o.bBold ||
        bItalic != o.bItalic || clrFil_nType != o.clrFil_nType)
        return false;
    switch (clrFil_nType) {
    case TextFillSolid:
        if (clrFil_clrSld != o.clrFil_clrSld)
            return false;
        break;
    case TextFillGradient: {
        const CLR_GRAD& a = clrFil_clrGrad;
        const CLR_GRAD& b = o.clrFil_clrGrad;
        if (a.nClrSpc != b.nClrSpc || a.nInterp != b.nInterp || a.nShdDir != b.nShdDir || a.clr1 != b.clr1 ||
            a.clr2 != b.clr2)
            return false;
        break;
    }
    case TextFillTexture:
        // Paths are case-sensitive here: two spellings are two pictures.
        if (clrFil_strTex != o.clrFil_strTex)
            return false;
        break;
    default:
        break;
    }
    return nFilOpc == o.nFilOpc && bShadow == o.bShadow && clrSdw == o.clrSdw && nSdwOpc == o.nSdwOpc &&
           nSdwX == o.nSdwX && nSdwY == o.nSdwY && nSdwSft == o.nSdwSft && bEdge == o.bEdge && clrEdg == o.clrEdg &&
           nEdgOpc == o.nEdgOpc && nEdgWid == o.nEdgWid && nEdgSft == o.nEdgSft && nAlign == o.nAlign &&
           nOrient == o.nOrient;
}

void ATR_TXT_2D::Scale(int percent)
{
    const auto scaled = [percent](int16_t value) { return int16_t(value * percent / 100); };
    // A text that becomes too small to see still has a size that fonts accept.
    nSizeX = std::max<int16_t>(1, scaled(nSizeX));
    nSizeY = std::max<int16_t>(1, scaled(nSizeY));
    nSdwX = scaled(nSdwX);
    nSdwY = scaled(nSdwY);
    nEdgWid = nEdgWid > 0 ? std::max<int16_t>(1, int16_t(percent * nEdgWid / 100)) : int16_t(0);
}

void ATR_TXT_2D::Serialize(platform::Archive& archive)
{
    if (archive.isStoring()) {
        archive.write(QByteArrayView(szFont, kFontNameBytes));
    } else {
        const QByteArrayView stored = archive.read(kFontNameBytes);
        std::memset(szFont, 0, sizeof szFont);
        if (!stored.isEmpty()) {
            // Older files hold the name in Shift-JIS.
            const QByteArrayView name = stored.first(qsizetype(strnlen(stored.data(), size_t(kFontNameBytes))));
            SetFontName(platform::DecodeText(name));
        }
    }
    archive.exchange(nCharSet, nPitchAndFamily, nSizeX, nSizeY, bBold, bItalic, clrFil_nType, clrFil_clrSld);
    CLR_GRAD& g = clrFil_clrGrad;
    archive.exchange(g.nClrSpc, g.nInterp, g.nShdDir, g.reserved, g.clr1, g.clr2);
    archive.exchange(clrFil_strTex, nFilOpc, bShadow, clrSdw, nSdwOpc, nSdwX, nSdwY, nSdwSft, bEdge, clrEdg, nEdgOpc,
                     nEdgWid, nEdgSft, nAlign, nOrient);
}
