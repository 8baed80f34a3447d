#include <cubelume/text_loader.h>

#include <QFile>
#include <QRegularExpression>

HRESULT CTextLoader::Open(const QString& path)
{
    if (m_tokens)
        return S_OK;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return E_FAIL;
    // The whole file, its last byte included. Carriage returns stay part of the words they follow.
    const QString text = QString::fromUtf8(file.readAll());
    m_tokens = text.split(QRegularExpression(QStringLiteral("[ \\t\\n]+")), Qt::SkipEmptyParts);
    return S_OK;
}

HRESULT CTextLoader::LoadToken(const QString& key, QString& value) const
{
    value.clear();
    if (!m_tokens)
        return E_POINTER;
    const QStringList& tokens = *m_tokens;
    qsizetype at = -1;
    for (qsizetype i = 0; i < tokens.size() && at < 0; ++i) {
        const qsizetype comment = tokens[i].indexOf(QLatin1String("//"));
        if (tokens[i].left(comment).compare(key, Qt::CaseInsensitive) == 0)
            at = i;
    }
    if (at < 0)
        return E_FAIL;
    if (at + 1 >= tokens.size())
        return S_OK;

    const QString& first = tokens[at + 1];
    if (!first.contains(QLatin1Char('"'))) {
        value = first;
        return S_OK;
    }
    // A quoted value runs over the following words up to the one that closes it.
    value = first.mid(1);
    const bool closed = first.size() > 1 && first.endsWith(QLatin1Char('"')) && first.count(QLatin1Char('"')) >= 2;
    for (qsizetype i = at + 2; !closed && i < tokens.size(); ++i) {
        value += QLatin1Char(' ') + tokens[i];
        if (tokens[i].contains(QLatin1Char('"')))
            break;
    }
    value.chop(1);
    return S_OK;
}
