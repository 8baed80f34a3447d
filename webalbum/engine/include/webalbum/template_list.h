#pragma once
// The templates in the program folder's "HPTemplate/Templates", with their previews, and the list files that give
// each template the name that the user sees. Made on demand, filled once, then read; one thread at a time.

#include <webalbum/template_file.h>

#include <QImage>
#include <QString>

#include <vector>

namespace pagorna {

struct TemplateRecord
{
    QString path;
    QString name; ///< the template's own name, from its header
    TemplateHeader header;
};

class CTemplateList
{
public:
    /// The program folder's template folder, with a trailing slash.
    static QString TemplateFolder();

    /// Lists the sound templates of `folder` (by default the program's), in the order of their file names.
    void LoadTemplates(const QString& folder = {});
    int GetCount() const { return int(m_records.size()); }
    /// The index of the first template named `name`, or -1.
    int FindByName(const QString& name, TemplateRecord* out = nullptr) const;
    const TemplateRecord& GetAt(int index) const { return m_records[size_t(index)]; }
    /// The 48 x 36 preview of a template; white where the template's drawing has none.
    const QImage& GetPreview(int index) const { return m_previews[size_t(index)]; }

    /// The name of the display-name list of the user's language, such as "hplist-eng".
    static QString DisplayListName();
    /// The text that the list file in `folder` shows for the template `name`; nothing when it has none.
    static std::optional<QString> LookupDisplayName(const QString& folder, const QString& name);
    /// The template whose shown text is `displayName`; empty when the list has none.
    static QString LookupEntryId(const QString& folder, const QString& displayName);

private:
    std::vector<TemplateRecord> m_records;
    std::vector<QImage> m_previews;
};

} // namespace pagorna
