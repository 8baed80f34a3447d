#include "page_text.h"

#include <array>

namespace pagorna {

namespace {

struct TokenName
{
    Token token;
    const char16_t* name;
};

constexpr std::array kNames{
    TokenName{Token::TTLH, u"TTLH"}, TokenName{Token::CTNT, u"CTNT"}, TokenName{Token::CSET, u"CSET"},
    TokenName{Token::HPMN, u"HPMN"}, TokenName{Token::HPSB, u"HPSB"}, TokenName{Token::HPIM, u"HPIM"},
    TokenName{Token::MNTL, u"MNTL"}, TokenName{Token::SBTL, u"SBTL"}, TokenName{Token::BKGD, u"BKGD"},
    TokenName{Token::IMTL, u"IMTL"}, TokenName{Token::CMNT, u"CMNT"}, TokenName{Token::IMGP, u"IMGP"},
    TokenName{Token::PAGE, u"PAGE"}, TokenName{Token::BACK, u"BACK"}, TokenName{Token::FONT, u"FONT"},
    TokenName{Token::EXIT, u"EXIT"}, TokenName{Token::GRPM, u"GRPM"}, TokenName{Token::GRPI, u"GRPI"},
    TokenName{Token::GPLP, u"GPLP"}, TokenName{Token::GRPL, u"GRPL"}, TokenName{Token::GRPN, u"GRPN"},
    TokenName{Token::LOOP, u"LOOP"}, TokenName{Token::LINK, u"LINK"}, TokenName{Token::THMP, u"THMP"},
    TokenName{Token::IALT, u"IALT"}, TokenName{Token::CGI0, u"CGI0"}, TokenName{Token::CGI1, u"CGI1"},
    TokenName{Token::CGI2, u"CGI2"},
};

QString NameOf(Token token)
{
    for (const TokenName& entry : kNames)
        if (entry.token == token)
            return QString::fromUtf16(entry.name);
    return {};
}

/// The token whose name starts at `at`, if any; `itemOnly` accepts only the item tokens and the item block's end.
std::optional<Token> TokenAt(const QString& text, qsizetype at, bool itemOnly)
{
    const QStringView rest = QStringView(text).mid(at, 4);
    if (rest.size() < 4)
        return std::nullopt;
    for (const TokenName& entry : kNames)
        if (rest == QStringView(entry.name))
            if (!itemOnly || IsItemToken(entry.token) || entry.token == Token::LOOP)
                return entry.token;
    return std::nullopt;
}

void AppendText(Pieces& pieces, QStringView text)
{
    if (text.isEmpty())
        return;
    if (!pieces.empty() && !pieces.back().token)
        pieces.back().text += text;
    else
        pieces.push_back(Piece{text.toString(), std::nullopt});
}

/// The page text with each token as one placeholder character, and where each piece starts in it.
QString Flatten(const Pieces& pieces, std::vector<qsizetype>& starts)
{
    QString flat;
    starts.clear();
    for (const Piece& piece : pieces) {
        starts.push_back(flat.size());
        flat += piece.token ? QString(QChar(u'\x01')) : piece.text;
    }
    return flat;
}

/// Removes the flattened range [from, to).
void RemoveRange(Pieces& pieces, qsizetype from, qsizetype to)
{
    Pieces kept;
    qsizetype at = 0;
    for (Piece& piece : pieces) {
        const qsizetype length = piece.token ? 1 : piece.text.size();
        const qsizetype start = at, end = at + length;
        at = end;
        if (end <= from || start >= to) {
            kept.push_back(std::move(piece));
            continue;
        }
        if (piece.token)
            continue;
        QString text;
        if (start < from)
            text += piece.text.left(from - start);
        if (end > to)
            text += piece.text.mid(to - start);
        AppendText(kept, text);
    }
    pieces = std::move(kept);
}

} // namespace

bool IsItemToken(Token token)
{
    switch (token) {
    case Token::IMTL:
    case Token::LINK:
    case Token::THMP:
    case Token::IALT:
    case Token::CMNT:
        return true;
    default:
        return false;
    }
}

QString Piece::rendered() const
{
    if (!token)
        return text;
    return (itemForm ? QStringLiteral("<>") : QStringLiteral("0D")) + NameOf(*token);
}

Pieces ParsePieces(const QString& text)
{
    Pieces pieces;
    qsizetype done = 0;
    for (qsizetype at = 0; at + 6 <= text.size();) {
        const bool zeroD = text[at] == u'0' && text[at + 1] == u'D';
        const bool angle = text[at] == u'<' && text[at + 1] == u'>';
        std::optional<Token> token;
        if (zeroD || angle)
            token = TokenAt(text, at + 2, angle);
        if (!token) {
            ++at;
            continue;
        }
        AppendText(pieces, QStringView(text).mid(done, at - done));
        pieces.push_back(Piece{{}, token, angle});
        at += 6;
        done = at;
    }
    AppendText(pieces, QStringView(text).mid(done));
    return pieces;
}

QString Render(const Pieces& pieces)
{
    QString text;
    for (const Piece& piece : pieces)
        text += piece.rendered();
    return text;
}

int FindToken(const Pieces& pieces, Token token, int from)
{
    for (int i = std::max(from, 0); i < int(pieces.size()); ++i)
        if (pieces[size_t(i)].is(token) && !pieces[size_t(i)].itemForm)
            return i;
    return -1;
}

int CountToken(const Pieces& pieces, Token token)
{
    int count = 0;
    for (const Piece& piece : pieces)
        count += piece.is(token) && !piece.itemForm;
    return count;
}

bool HasToken(const Pieces& pieces, Token token)
{
    for (const Piece& piece : pieces)
        if (piece.is(token))
            return true;
    return false;
}

void ReplaceAll(Pieces& pieces, Token token, const QString& value)
{
    for (Piece& piece : pieces)
        if (piece.is(token) && !piece.itemForm)
            piece = Piece{value, std::nullopt};
}

bool ReplaceFirst(Pieces& pieces, Token token, const QString& value)
{
    for (Piece& piece : pieces)
        if (piece.is(token)) {
            piece = Piece{value, std::nullopt};
            return true;
        }
    return false;
}

QString EscapeHtml(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        case u'"':
            escaped += QLatin1String("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void RemoveEmptyCells(Pieces& pieces)
{
    static const QString open = QStringLiteral("<td"), close = QStringLiteral("</td>");
    for (;;) {
        std::vector<qsizetype> starts;
        const QString flat = Flatten(pieces, starts);
        qsizetype token = -1;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].token && pieces[i].itemForm) {
                token = starts[i];
                break;
            }
        if (token < 0)
            return;
        qsizetype cell = token > 0 ? flat.lastIndexOf(open, token - 1) : -1;
        qsizetype end = flat.indexOf(close, token);
        if (end < 0) {
            RemoveRange(pieces, token, token + 1);
            continue;
        }
        if (cell < 0)
            cell = 0;
        // Each cell that opens inside this one closes once more.
        for (qsizetype inner = flat.indexOf(open, cell + 1); inner >= 0 && inner < end;
             inner = flat.indexOf(open, inner + 1)) {
            const qsizetype next = flat.indexOf(close, end + 1);
            if (next < 0)
                break;
            end = next;
        }
        RemoveRange(pieces, cell, end + close.size());
    }
}

} // namespace pagorna
