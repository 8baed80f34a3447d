#pragma once

#include <QString>
#include <QStringList>

namespace trevant {

/// A parsed block text: a header of a number, a name and a number, each followed by "|", then entries of up to three
/// fields, each followed by "|", every entry closed by one more "|". Header numbers are hexadecimal. Entry fields are
/// unescaped; the name is kept as sent, since a category list must be split before it is unescaped. Parsing never
/// fails: it ends with what it has read at a missing bar or at an entry of four fields.
class CCopyDataDispatcher
{
public:
    explicit CCopyDataDispatcher(const QString& text);
    virtual ~CCopyDataDispatcher() = default;

    /// The name as one unescaped field.
    QString Name() const;
    /// The name as a comma-separated list, each item unescaped.
    QStringList NameList() const;

    int nFirst = 0;
    QString strName;
    int nMode = 0;
    QStringList arrFirst;
    QStringList arrSecond;
    QStringList arrThird;
};

/// Reads a header number: every character shifts the value by four bits; only hexadecimal digits add to it.
int ParseHexField(QStringView field);

} // namespace trevant
