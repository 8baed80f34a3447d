#include <webalbum/template_list.h>

#include <cmlib/paths.h>
#include <platform/files.h>

#include <QCoreApplication>
#include <QDir>

namespace pagorna {

namespace {

constexpr int kMaxTemplates = 999;
const QSize kPreviewSize(48, 36);

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CTemplateList)
};

/// The lines of the list file, "name=shown text/" each.
QStringList ListLines(const QString& folder)
{
    QByteArray contents;
    if (FAILED(platform::ReadWholeFile(QDir(folder).filePath(CTemplateList::DisplayListName()), contents)))
        return {};
    return QString::fromUtf8(contents).split(u'\n');
}

} // namespace

QString CTemplateList::TemplateFolder()
{
    return CMTLGetExeDir() + QStringLiteral("/HPTemplate/Templates/");
}

void CTemplateList::LoadTemplates(const QString& folder)
{
    m_records.clear();
    m_previews.clear();
    const QDir dir(folder.isEmpty() ? TemplateFolder() : folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.hpt")}, QDir::Files, QDir::Name)) {
        if (GetCount() >= kMaxTemplates)
            break;
        TemplateFile file;
        if (FAILED(TemplateFile::Read(dir.filePath(name), file)))
            continue;
        m_records.push_back({dir.filePath(name), file.header.Name(), file.header});
        QImage preview;
        preview.loadFromData(file.preview, "BMP");
        if (preview.isNull()) {
            preview = QImage(kPreviewSize, QImage::Format_RGB32);
            preview.fill(Qt::white);
        }
        m_previews.push_back(preview.convertToFormat(QImage::Format_RGB32));
    }
}

int CTemplateList::FindByName(const QString& name, TemplateRecord* out) const
{
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].name == name) {
            if (out)
                *out = m_records[i];
            return int(i);
        }
    return -1;
}

QString CTemplateList::DisplayListName()
{
    //: The file that holds the templates' names in this language: hplist-jpn, hplist-deu or hplist-fra
    return Texts::tr("hplist-eng");
}

std::optional<QString> CTemplateList::LookupDisplayName(const QString& folder, const QString& name)
{
    const QString key = name + u'=';
    for (const QString& line : ListLines(folder))
        if (line.startsWith(key)) {
            const QString rest = line.mid(key.size());
            const qsizetype end = rest.indexOf(u'/');
            return end < 0 ? QString() : rest.left(end);
        }
    return std::nullopt;
}

QString CTemplateList::LookupEntryId(const QString& folder, const QString& displayName)
{
    const QString field = u'=' + displayName + u'/';
    for (const QString& line : ListLines(folder))
        if (const qsizetype at = line.indexOf(field); at > 0 && !line.left(at).contains(u'='))
            return line.left(at);
    return {};
}

} // namespace pagorna
