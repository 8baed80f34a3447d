#pragma once
// A template section cut into literal markup and tokens once, when it is read. Values go in as pieces of their own
// and are never searched for tokens again, so nothing that a user typed can act as one.

#include <QString>

#include <optional>
#include <vector>

namespace pagorna {

/// The tokens of a template, each written "0D" and its four letters in the template's markup.
enum class Token : int {
    // page tokens
    TTLH, ///< the height of the title frame, in pixels
    CTNT, ///< the generator's name: the suite's and the program's
    CSET, ///< the character set that the pages are written in
    HPMN, ///< the album's title
    HPSB, ///< the sub-title: the album's, or in a page-group album the entry of the group that the page shows
    HPIM, ///< the title of the page's picture
    MNTL, ///< the album's title, framed by the title's font markup
    SBTL, ///< the sub-title, framed by its font markup
    BKGD, ///< the body's background attribute: a colour or a picture
    IMTL, ///< the title of the page's picture, framed by its font markup
    CMNT, ///< the comment of the page's picture, framed by its font markup
    IMGP, ///< the quoted file name of the page's picture
    PAGE, ///< the links to the previous page, the home page and the next page
    BACK, ///< a link back through the web browser's history
    FONT, ///< the font of the user-interface language
    EXIT, ///< marks the end of a page and is removed
    // group block
    GRPM, ///< the group's name between angle brackets
    GRPI, ///< the group's anchor, "Group" and its number
    GPLP, ///< opens and closes the group block
    GRPL, ///< the quoted link target of one of the group's entries
    GRPN, ///< the text of one of the group's entries
    // item block
    LOOP, ///< opens and closes the item block, and a group's block of entries
    LINK, ///< what a thumbnail links to: its picture's page or the picture itself
    THMP, ///< the path of a thumbnail
    IALT, ///< a picture's title as the thumbnail's alternative text
    // scripts
    CGI0, ///< the access counter's five digits
    CGI1, ///< the invisible picture that counts a page's visits
    CGI2, ///< the link to the page on which a visitor writes a comment on the picture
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
