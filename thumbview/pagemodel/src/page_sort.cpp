// Sorting a page by key texts, and finding entries by them.

#include <pagemodel/thumbnail_page.h>

#include <QHash>

namespace {

constexpr int kNoKnownKey = 160;
constexpr int kNothingFound = 1168;
const QString kKeys = QStringLiteral("fpszedt");

/// The name or path with its last dot turned into a line feed, so that names compare before extensions.
QString NameBeforeExtension(QString text)
{
    const qsizetype slash = text.lastIndexOf(u'/');
    if (const qsizetype dot = text.lastIndexOf(u'.'); dot > slash)
        text[dot] = u'\n';
    return text;
}

QString Date(const SYSTEMTIME& t, const char* format)
{
    return QString::asprintf(format, t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

QString KeyText(const CThumbnail& entry, QChar key)
{
    switch (key.unicode()) {
    case u'f': {
        const QString name = entry.GetFileName();
        return entry.IsDirectory() ? name : NameBeforeExtension(name);
    }
    case u'p':
        return entry.IsDirectory() ? entry.GetFullPath() : NameBeforeExtension(entry.GetFullPath());
    case u's':
        return entry.GetParentPath();
    case u'z': {
        uint64_t size = 0;
        entry.GetFileSize(size);
        const auto high = uint32_t(size >> 32);
        const auto low = uint32_t(size);
        return high ? QString::asprintf("%8x%8x", high, low) : QString::asprintf("        %8x", low);
    }
    case u'e':
        return entry.GetFileExt();
    case u'd':
        return Date(entry.GetModifyDate(), "%04d/%02d/%02d %02d:%02d:%02d.%3d ");
    case u't': {
        const SYSTEMTIME shot = entry.GetRecDate();
        if (shot.wMonth != 0)
            return Date(shot, "%04d/%02d/%02d %02d:%02d:%02d.%3d ");
        return Date(entry.GetModifyDate(), "?%04d/%02d/%02d %02d:%02d:%02d.%3d");
    }
    default:
        return {};
    }
}

QString Prefix(const CThumbnail& entry, bool ascending)
{
    return entry.IsDirectory() == ascending ? QStringLiteral(" ") : QStringLiteral("*");
}

/// Orders by the key texts of `keys`, compared in lower case.
class KeyComparator : public BaseCompareThumnail
{
public:
    KeyComparator(QString keys, bool ascending) : m_keys(std::move(keys)), m_ascending(ascending) {}

    bool compare(const CThumbnail& a, const CThumbnail& b) const override
    {
        const int r = m_sortKeys.value(&a).compare(m_sortKeys.value(&b));
        return r == 0 || (r < 0) == m_ascending;
    }

    void prepare(const CThumbnail& entry) override
    {
        QString key = Prefix(entry, m_ascending);
        for (const QChar k : m_keys) {
            if (kKeys.contains(k))
                key += KeyText(entry, k) + QChar(1);
        }
        m_sortKeys.insert(&entry, key.toLower());
    }

private:
    const QString m_keys;
    const bool m_ascending;
    QHash<const CThumbnail*, QString> m_sortKeys;
};

} // namespace

int CThumbnailPage::Sort(const QString& keys, bool ascending)
{
    if (keys.isEmpty())
        return ERROR_INVALID_PARAMETER;
    if (std::none_of(keys.begin(), keys.end(), [](QChar k) { return kKeys.contains(k); }))
        return kNoKnownKey;
    // Sorts are stable, so a sort by name first leaves ties in name order.
    if (keys != u"f") {
        KeyComparator byName(QStringLiteral("f"), ascending);
        Sort(byName);
    }
    KeyComparator byKeys(keys, ascending);
    Sort(byKeys);
    return ERROR_SUCCESS;
}

void CThumbnailPage::Sort(BaseCompareThumnail& comparator)
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Sorting);
    SortEntries(comparator);
}

void CThumbnailPage::SortEntries(BaseCompareThumnail& comparator)
{
    std::vector<ThumbnailPtr> entries = Entries();
    for (const ThumbnailPtr& entry : entries)
        comparator.prepare(*entry);
    // A merge sort from the bottom up, which can stop between its passes with every entry still on the page.
    std::vector<ThumbnailPtr> merged(entries.size());
    const size_t n = entries.size();
    for (size_t width = 1; width < n; width *= 2) {
        if (m_status.load() == CUBEVAULTExecuteType::Idle)
            break;
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t middle = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = middle, out = left;
            while (i < middle && j < right) {
                // The right one goes first only when the left one may not stay before it.
                if (comparator.compare(*entries[i], *entries[j]))
                    merged[out++] = entries[i++];
                else
                    merged[out++] = entries[j++];
            }
            while (i < middle)
                merged[out++] = entries[i++];
            while (j < right)
                merged[out++] = entries[j++];
        }
        entries.swap(merged);
    }
    const std::lock_guard lock(m_mutex);
    m_entries = std::move(entries);
}

int CThumbnailPage::Find(const QString& text, char key, CThumbnailPage& out, int max)
{
    if (text.isEmpty() || !kKeys.contains(QLatin1Char(key)))
        return ERROR_INVALID_PARAMETER;
    const QString wanted = text.toLower();
    Find([&](CThumbnail& entry) {
        if ((Prefix(entry, true) + KeyText(entry, QLatin1Char(key))).toLower() == wanted)
            out.Add(entry);
        return max > 0 && out.Count() >= max;
    });
    return out.Count() == 0 ? kNothingFound : ERROR_SUCCESS;
}
