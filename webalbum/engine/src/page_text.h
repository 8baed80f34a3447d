#pragma once
// A template section cut into literal markup and tokens once, when it is read. Values go in as pieces of their own
// and are never searched for tokens again, so nothing that a user typed can act as one.

#include <QString>

#include <optional>
#include <vector>

namespace pagorna {

enum class Token : int {
    // page tokens
    TTLH,
    CTNT,
    CSET,
    HPMN,
    HPSB,
    HPIM,
    MNTL,
    SBTL,
    BKGD,
    IMTL,
    CMNT,
    IMGP,
    PAGE,
    BACK,
    FONT,
    EXIT,
    // group block
    GRPM,
    GRPI,
    GPLP,
    GRPL,
    GRPN,
    // item block
    LOOP,
    LINK,
    THMP,
    IALT,
    // scripts
    CGI0,
    CGI1,
    CGI2,
};

/// The tokens that fill an item cell.
bool IsItemToken(Token token);

struct Piece
{
    QString text;               ///< markup or a value; for a token, nothing
    std::optional<Token> token; ///< set for a token
    bool itemForm = false;      ///< the token was written with "<>" in place of "0D"

    bool is(Token t) const { return token && *token == t; }
    /// The text that the piece stands for in a page: a token left over shows its own name.
    QString rendered() const;
};

using Pieces = std::vector<Piece>;

/// Cuts `text` into pieces. "0D" starts every token; "<>" starts the item tokens too.
Pieces ParsePieces(const QString& text);
/// The page text.
QString Render(const Pieces& pieces);
/// The index of the first piece at or after `from` that is `token` in its "0D" form; -1 when there is none.
int FindToken(const Pieces& pieces, Token token, int from = 0);
/// How often `token` stands in its "0D" form.
int CountToken(const Pieces& pieces, Token token);
/// Whether the token stands anywhere, in either form.
bool HasToken(const Pieces& pieces, Token token);
/// Replaces every `token` by `value`.
void ReplaceAll(Pieces& pieces, Token token, const QString& value);
/// Replaces the first `token` in either form by `value`; false when there is none.
bool ReplaceFirst(Pieces& pieces, Token token, const QString& value);

/// `text` as HTML text and attribute values: "&", "<", ">" and the double quote become character references.
QString EscapeHtml(const QString& text);

/// Removes the table cells that still hold a token of an unfinished item block, each with the cells nested in it. A
/// token that stands in no cell goes alone.
void RemoveEmptyCells(Pieces& pieces);

} // namespace pagorna
