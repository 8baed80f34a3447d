#pragma once
// The server scripts of a site: the access counter of the top page, the counter of each picture page and the
// comment board. Each is copied from its template in the program folder's "HPTemplate" into the site's "cgi-bin",
// with the album's texts and colours in place of its tokens and the Perl path as its first line.

#include "engine_run.h"

#include <QByteArray>

namespace pagorna {

class CCgiWriter
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)

public:
    /// `templateFolder` holds the script templates and the digit pictures, and ends in a slash.
    explicit CCgiWriter(CPageGenerator::Run& run, QString templateFolder = DefaultTemplateFolder());

    static QString DefaultTemplateFolder();

    /// Writes the scripts and data files of one kind (`kCgiCounter`, `kCgiPictureCounter` or `kCgiComment`) into
    /// `outputFolder` + "cgi-bin", each script starting with `firstLine`. False for another kind, and when something
    /// was not written; the user has been told.
    bool WriteScripts(const QString& outputFolder, const QByteArray& firstLine, int kind);

    /// A script's text with the tokens of the album's texts and colours replaced; unknown tokens stay.
    QByteArray ReplaceCgiTokens(const QByteArray& text) const;

private:
    bool CopyScript(const QString& from, const QString& to, const QByteArray& firstLine);
    bool CreateEmpty(const QString& path);
    /// Copies a file that a script uses, keeping one that is there already; a failure is no matter.
    void CopyKeeping(const QString& from, const QString& to);

    CPageGenerator::Run& m_run;
    QString m_templates;
    QString m_scripts;
};

} // namespace pagorna
