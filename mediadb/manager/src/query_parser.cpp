#include "query_parser.h"

#include "connection.h"

#include <stdexcept>

namespace arcalog {

namespace {

struct Token
{
    enum Kind { Word, Number, Text, Symbol, End } kind = End;
    QString text;
};

struct Rejected : std::runtime_error
{
    Rejected() : std::runtime_error("rejected query") {}
};

std::vector<Token> Tokenize(const QString& text)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (text[i].isLetterOrNumber() || text[i] == u'_'))
                ++i;
            tokens.push_back({Token::Word, text.mid(start, i - start)});
        } else if (c >= u'0' && c <= u'9') {
            const qsizetype start = i;
            while (i < n && text[i] >= u'0' && text[i] <= u'9')
                ++i;
            tokens.push_back({Token::Number, text.mid(start, i - start)});
        } else if (c == u'\'') {
            QString literal;
            for (++i;; ++i) {
                if (i >= n)
                    throw Rejected();
                if (text[i] == u'\'') {
                    if (i + 1 < n && text[i + 1] == u'\'') {
                        literal += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += text[i];
            }
            tokens.push_back({Token::Text, literal});
        } else if (c == u'<' || c == u'>') {
            QString symbol(c);
            if (i + 1 < n && (text[i + 1] == u'=' || (c == u'<' && text[i + 1] == u'>')))
                symbol += text[++i];
            ++i;
            tokens.push_back({Token::Symbol, symbol});
        } else if (QStringLiteral("(),.*=-").contains(c)) {
            tokens.push_back({Token::Symbol, QString(c)});
            ++i;
        } else {
            throw Rejected();
        }
    }
    tokens.push_back({Token::End, {}});
    return tokens;
}

/// A table that queries may name, with its columns.
struct KnownTable
{
    QString name;
    QStringList columns;
    int dataTable = -1;
};

class Parser
{
public:
    Parser(const Definitions& definitions, const QString& text, QueryScope scope)
        : m_tokens(Tokenize(text)), m_scope(scope)
    {
        QStringList main;
        for (const char* column : kMainColumnNames)
            main.append(QLatin1String(column));
        for (size_t n = 0; n < definitions.tables.size(); ++n)
            main.append(LinkColumn(int(n)));
        m_known.push_back({QStringLiteral("MainTable"), main});
        m_known.push_back({QStringLiteral("PathTable"),
                           {QStringLiteral("PathID"), QStringLiteral("Pathname"), QStringLiteral("Comment")}});
        for (size_t n = 0; n < definitions.tables.size(); ++n) {
            KnownTable table{definitions.tables[n].name, {QStringLiteral("DataID")}, int(n)};
            for (const ColumnDefinition& column : definitions.tables[n].columns)
                table.columns.append(column.name);
            m_known.push_back(table);
        }
    }

    ParsedQuery parse()
    {
        expectWord("SELECT");
        parseSelectList();
        expectWord("FROM");
        parseTableList();
        // The condition begins at " WHERE " as written, in capitals: a lower-case "where" is no keyword here.
        if (peek().kind != Token::Word || peek().text != QLatin1String("WHERE"))
            throw Rejected();
        next();
        m_out.condition = "(" + parseOr(0) + ")";
        if (peek().kind != Token::End)
            throw Rejected();
        return std::move(m_out);
    }

private:
    const Token& peek() const { return m_tokens[m_position]; }
    const Token& next() { return m_tokens[std::min(m_position++, m_tokens.size() - 1)]; }

    bool isWord(const char* word) const
    {
        return peek().kind == Token::Word && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const char* symbol) const
    {
        return peek().kind == Token::Symbol && peek().text == QLatin1String(symbol);
    }
    void expectWord(const char* word)
    {
        if (!isWord(word))
            throw Rejected();
        next();
    }
    void expectSymbol(const char* symbol)
    {
        if (!isSymbol(symbol))
            throw Rejected();
        next();
    }

    /// What stands before FROM is not used, but it must be a plain list of columns.
    void parseSelectList()
    {
        if (isSymbol("*")) {
            next();
            return;
        }
        do {
            if (peek().kind != Token::Word)
                throw Rejected();
            next();
            if (isSymbol(".")) {
                next();
                if (peek().kind != Token::Word && !isSymbol("*"))
                    throw Rejected();
                next();
            }
            if (!isSymbol(","))
                break;
            next();
        } while (true);
    }

    const KnownTable* knownTable(const QString& name) const
    {
        for (const KnownTable& table : m_known) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0)
                return &table;
        }
        return nullptr;
    }

    void parseTableList()
    {
        do {
            if (peek().kind != Token::Word)
                throw Rejected();
            const KnownTable* table = knownTable(next().text);
            if (!table)
                throw Rejected();
            if (std::find(m_listed.begin(), m_listed.end(), table) == m_listed.end()) {
                m_listed.push_back(table);
                if (table->dataTable >= 0)
                    m_out.dataTables.push_back(table->dataTable);
            }
            if (!isSymbol(","))
                break;
            next();
        } while (true);
        m_out.singleDataTable = m_listed.size() == 1 && m_listed[0]->dataTable >= 0;
        if (m_scope == QueryScope::OneDataTable && !m_out.singleDataTable)
            throw Rejected();
        m_visible = m_listed;
        if (m_scope == QueryScope::Files) {
            for (const char* always : {"MainTable", "PathTable"}) {
                const KnownTable* table = knownTable(QLatin1String(always));
                if (std::find(m_visible.begin(), m_visible.end(), table) == m_visible.end())
                    m_visible.push_back(table);
            }
        }
    }

    static int columnIndex(const KnownTable& table, const QString& column)
    {
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            if (table.columns[i].compare(column, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    std::string parseColumn()
    {
        if (peek().kind != Token::Word)
            throw Rejected();
        const QString first = next().text;
        if (isSymbol(".")) {
            next();
            if (peek().kind != Token::Word)
                throw Rejected();
            const QString column = next().text;
            for (const KnownTable* table : m_visible) {
                if (table->name.compare(first, Qt::CaseInsensitive) != 0)
                    continue;
                const int index = columnIndex(*table, column);
                if (index < 0)
                    throw Rejected();
                return Quote(table->name) + '.' + Quote(table->columns[index]);
            }
            throw Rejected();
        }
        // A bare column must belong to exactly one of the tables in view.
        std::string found;
        for (const KnownTable* table : m_visible) {
            const int index = columnIndex(*table, first);
            if (index < 0)
                continue;
            if (!found.empty())
                throw Rejected();
            found = Quote(table->name) + '.' + Quote(table->columns[index]);
        }
        if (found.empty())
            throw Rejected();
        return found;
    }

    std::string bindValue(platform::sqlite::Value value)
    {
        m_out.values.push_back(std::move(value));
        return "?";
    }

    std::string parseInteger(bool negative)
    {
        if (peek().kind != Token::Number)
            throw Rejected();
        bool ok = false;
        const qint64 number = next().text.toLongLong(&ok);
        if (!ok)
            throw Rejected();
        return bindValue(int64_t(negative ? -number : number));
    }

    std::string parseOperand()
    {
        const Token& token = peek();
        if (token.kind == Token::Number)
            return parseInteger(false);
        if (isSymbol("-")) {
            next();
            return parseInteger(true);
        }
        if (token.kind == Token::Text)
            return bindValue(next().text);
        if (isWord("InStr") && m_tokens[m_position + 1].kind == Token::Symbol &&
            m_tokens[m_position + 1].text == QLatin1String("(")) {
            next();
            expectSymbol("(");
            if (peek().kind != Token::Number || peek().text != QLatin1String("1"))
                throw Rejected();
            next();
            expectSymbol(",");
            const std::string column = parseColumn();
            expectSymbol(",");
            if (peek().kind != Token::Text)
                throw Rejected();
            const std::string text = bindValue(next().text);
            expectSymbol(",");
            if (peek().kind != Token::Number || peek().text != QLatin1String("0"))
                throw Rejected();
            next();
            expectSymbol(")");
            return "instr(" + column + ", " + text + ")";
        }
        return parseColumn();
    }

    std::string parsePredicate(int depth)
    {
        if (isSymbol("(")) {
            next();
            std::string inner = parseOr(depth + 1);
            expectSymbol(")");
            return "(" + inner + ")";
        }
        std::string left = parseOperand();
        if (isWord("Is")) {
            next();
            bool negated = false;
            if (isWord("Not")) {
                next();
                negated = true;
            }
            expectWord("Null");
            return left + (negated ? " IS NOT NULL" : " IS NULL");
        }
        static const char* const comparisons[] = {"=", "<>", "<", ">", "<=", ">="};
        for (const char* comparison : comparisons) {
            if (isSymbol(comparison)) {
                next();
                return left + ' ' + comparison + ' ' + parseOperand();
            }
        }
        throw Rejected();
    }

    std::string parseNot(int depth)
    {
        if (depth > kMaxDepth)
            throw Rejected();
        if (isWord("NOT")) {
            next();
            return "NOT " + parseNot(depth + 1);
        }
        return parsePredicate(depth);
    }

    std::string parseAnd(int depth)
    {
        std::string text = parseNot(depth);
        while (isWord("AND")) {
            next();
            text += " AND " + parseNot(depth);
        }
        return text;
    }

    std::string parseOr(int depth)
    {
        if (depth > kMaxDepth)
            throw Rejected();
        std::string text = parseAnd(depth);
        while (isWord("OR")) {
            next();
            text += " OR " + parseAnd(depth);
        }
        return text;
    }

    static constexpr int kMaxDepth = 64;

    std::vector<Token> m_tokens;
    size_t m_position = 0;
    QueryScope m_scope;
    std::vector<KnownTable> m_known;
    std::vector<const KnownTable*> m_listed;
    std::vector<const KnownTable*> m_visible;
    ParsedQuery m_out;
};

} // namespace

HRESULT ParseQuery(const Definitions& definitions, const QString& text, QueryScope scope, ParsedQuery* out)
{
    try {
        *out = Parser(definitions, text, scope).parse();
        return S_OK;
    } catch (const Rejected&) {
        return E_INVALIDARG;
    }
}

} // namespace arcalog
