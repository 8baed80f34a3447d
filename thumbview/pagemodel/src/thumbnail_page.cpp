#include <pagemodel/thumbnail_page.h>

#include "page_index.h"

#include <platform/system_time.h>

#include <algorithm>

namespace {

constexpr int kNoMasks = 1006;
constexpr int kNoSuchEntry = 1010;
constexpr int kAlreadyPresent = 1242;

bool Matches(const CThumbnail& entry, uint32_t mask)
{
    const uint32_t kind = entry.GetType();
    return (kind & mask) == mask || (kind & FileKind::kFolder);
}

uint32_t FolderImageTypeFor(uint32_t mask)
{
    return mask ? mask : FileKind::kPicturesAndMovies;
}

} // namespace

CThumbnailPage::CThumbnailPage() : m_index(std::make_unique<cubevault::PageIndex>()) {}

CThumbnailPage::CThumbnailPage(iterator first, iterator last) : CThumbnailPage()
{
    std::vector<ThumbnailPtr> copies;
    for (auto it = first; it != last; ++it)
        copies.push_back(std::make_shared<CThumbnail>(**it));
    Replace(std::move(copies));
}

CThumbnailPage::CThumbnailPage(const CThumbnailPage& other) : CThumbnailPage()
{
    *this = other;
}

CThumbnailPage& CThumbnailPage::operator=(const CThumbnailPage& other)
{
    if (this == &other)
        return *this;
    std::vector<ThumbnailPtr> copies;
    for (const ThumbnailPtr& entry : other.Entries())
        copies.push_back(std::make_shared<CThumbnail>(*entry));
    const CThumbnailGroupInfo group = other.GetGroupInfo();
    const QString name = other.GetName();
    const OperationLock operation(m_operationMutex);
    Replace(std::move(copies));
    {
        const std::lock_guard lock(m_mutex);
        m_groupInfo = group;
        m_name = name;
    }
    m_uniqueID = other.m_uniqueID.load();
    m_userNumber = other.m_userNumber.load();
    return *this;
}

CThumbnailPage::~CThumbnailPage()
{
    if (m_status.load() != CUBEVAULTExecuteType::Idle)
        Stop();
}

bool CThumbnailPage::operator==(const CThumbnailPage& other) const
{
    return GetGroupInfo() == other.GetGroupInfo();
}

// Names and identifiers

CThumbnailGroupInfo CThumbnailPage::GetGroupInfo() const
{
    const std::lock_guard lock(m_mutex);
    return m_groupInfo;
}

void CThumbnailPage::SetGroupInfo(const CThumbnailGroupInfo& info)
{
    const std::lock_guard lock(m_mutex);
    m_groupInfo = info;
}

QString CThumbnailPage::GetName() const
{
    const std::lock_guard lock(m_mutex);
    return m_name;
}

void CThumbnailPage::SetName(const QString& name)
{
    const std::lock_guard lock(m_mutex);
    m_name = name;
}

QString CThumbnailPage::GetDisplayName() const
{
    const std::lock_guard lock(m_mutex);
    if (m_groupInfo.IsEmpty())
        return m_name;
    QString folder = m_groupInfo.GetGroupData();
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// Reading

int CThumbnailPage::Count() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_entries.size());
}

std::vector<ThumbnailPtr> CThumbnailPage::Entries() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

int CThumbnailPage::Size(uint32_t mask) const
{
    const std::vector<ThumbnailPtr> entries = Entries();
    return int(
        std::count_if(entries.begin(), entries.end(), [mask](const ThumbnailPtr& e) { return Matches(*e, mask); }));
}

bool CThumbnailPage::FindType(uint32_t mask) const
{
    const std::vector<ThumbnailPtr> entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [mask](const ThumbnailPtr& e) { return Matches(*e, mask); });
}

int CThumbnailPage::GetPageCount(int perPage, uint32_t mask) const
{
    if (perPage < 1)
        return 0;
    const int count = mask ? Size(mask) : Count();
    return (count + perPage - 1) / perPage;
}

int CThumbnailPage::GetAt(int index, CThumbnail& out, uint32_t mask) const
{
    const OperationLock operation(m_operationMutex);
    const std::vector<ThumbnailPtr> entries = Entries();
    if (index < 0 || index >= int(entries.size()))
        return ERROR_INVALID_DATA;
    for (const ThumbnailPtr& entry : entries) {
        if (!Matches(*entry, mask) || index-- > 0)
            continue;
        out = *entry;
        out.SetFolderImageType(FolderImageTypeFor(mask));
        return ERROR_SUCCESS;
    }
    return ERROR_INVALID_DATA;
}

int CThumbnailPage::GetPage(int first, int count, CThumbnailPage& out, uint32_t mask, bool alias) const
{
    out.SetName(GetName());
    out.SetGroupInfo(GetGroupInfo());
    out.SetUserNumber(GetUserNumber());
    const OperationLock operation(m_operationMutex);
    const std::vector<ThumbnailPtr> entries = Entries();
    if (first < 0 || first >= int(entries.size()))
        return ERROR_INVALID_DATA;
    if (count < 1)
        return ERROR_INVALID_PARAMETER;
    auto position = entries.begin();
    for (int skipped = 0; position != entries.end(); ++position) {
        if (Matches(**position, mask) && skipped++ == first)
            break;
    }
    if (position == entries.end())
        return ERROR_INVALID_DATA;
    const OperationLock outOperation(out.m_operationMutex);
    for (int taken = 0; position != entries.end() && taken < count; ++position) {
        if (!Matches(**position, mask))
            continue;
        auto copy = std::make_shared<CThumbnail>(**position);
        if (alias)
            copy->SetAlias(*position);
        copy->SetFolderImageType(FolderImageTypeFor(mask));
        out.InsertEntry(std::move(copy), size_t(out.Count()));
        ++taken;
    }
    return ERROR_SUCCESS;
}

// Changing

CThumbnailPage::OperationLock CThumbnailPage::Begin(CUBEVAULTExecuteType operation)
{
    OperationLock lock(m_operationMutex);
    m_status = operation;
    return lock;
}

void CThumbnailPage::Place(ThumbnailPtr entry, size_t position)
{
    const QString path = entry->GetFullPath();
    m_index->Add(entry, path);
    const std::lock_guard lock(m_mutex);
    m_entries.insert(m_entries.begin() + qsizetype(std::min(position, m_entries.size())), std::move(entry));
}

void CThumbnailPage::Replace(std::vector<ThumbnailPtr> entries)
{
    m_index->Clear();
    for (const ThumbnailPtr& entry : entries) {
        m_index->ShareFolders(*entry);
        m_index->Add(entry, entry->GetFullPath());
    }
    std::vector<ThumbnailPtr> old;
    {
        const std::lock_guard lock(m_mutex);
        old.swap(m_entries);
        m_entries = std::move(entries);
    }
}

int CThumbnailPage::InsertEntry(ThumbnailPtr entry, size_t position)
{
    const OperationLock operation(m_operationMutex);
    if (m_index->Contains(entry->GetFullPath()))
        return kAlreadyPresent;
    m_index->ShareFolders(*entry);
    const int before = Count();
    Place(std::move(entry), position);
    return Count() == before + 1 ? ERROR_SUCCESS : ERROR_NOT_ENOUGH_MEMORY;
}

int CThumbnailPage::Add(const QString& folder, const QString& masks, bool showFolders, const AddCallback& callback,
                        uint32_t limit)
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Running);
    auto fail = [this](int result) {
        m_status = CUBEVAULTExecuteType::Idle;
        return result;
    };
    if (folder.isEmpty())
        return fail(ERROR_BAD_PATHNAME);
    QString base = folder;
    while (base.contains(QStringLiteral("//")))
        base.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (!base.endsWith(u'/'))
        base += u'/';
    if (!IsValidPath(base))
        return fail(ERROR_PATH_NOT_FOUND);
    const QStringList maskList = masks.split(u';', Qt::SkipEmptyParts);
    if (maskList.isEmpty())
        return fail(kNoMasks);
    RemoveAll();
    const ThumbnailPathPtr node = CThumbnailPath::SplitPath(base);
    if (!node)
        return fail(ERROR_NOT_ENOUGH_MEMORY);
    const std::optional<std::vector<FindRecord>> listed = ListFolderEntries(base);
    if (!listed)
        return fail(ERROR_BAD_PATHNAME);

    int result = ERROR_SUCCESS;
    size_t folders = 0;
    // Each entry takes its file's time in local time; the time zone is looked up once for them all.
    const platform::LocalTimeRun localTimes;
    for (qsizetype pass = 0; pass < maskList.size(); ++pass) {
        const QString& mask = maskList[pass];
        const bool withFolders = showFolders && pass == 0;
        result = ERROR_SUCCESS;
        for (const FindRecord& record : *listed) {
            if (m_status.load() != CUBEVAULTExecuteType::Running)
                break;
            if (!CThumbnail::IsFile(record))
                continue;
            const QString path = base + record.name;
            if (record.type == FindRecord::Type::Link) {
                QString target;
                FindRecord targetRecord;
                if (!GetTargetFileName(path, target, targetRecord))
                    continue;
            }
            const bool isFolder = record.type == FindRecord::Type::Folder;
            if (isFolder ? !withFolders : !MatchesWildcard(record.name, mask))
                continue;
            if (limit != 0 && uint32_t(Count()) > limit)
                break;
            auto entry = std::make_shared<CThumbnail>();
            int error = ERROR_SUCCESS;
            size_t position = size_t(Count());
            if (isFolder) {
                const ThumbnailPathPtr sub = CThumbnailPath::CombinePath(node, record.name);
                error = sub ? entry->SetPath(sub, QStringLiteral("."), &record) : ERROR_NOT_ENOUGH_MEMORY;
                position = folders;
            } else {
                error = entry->SetPath(node, record.name, &record);
            }
            if (error != ERROR_SUCCESS) {
                if (result == ERROR_SUCCESS)
                    result = error;
                continue;
            }
            // A later mask may name a file again.
            if (m_index->Contains(entry->GetFullPath()))
                continue;
            CThumbnail& placed = *entry;
            const int before = Count();
            Place(std::move(entry), position);
            if (Count() != before + 1 && result == ERROR_SUCCESS)
                result = ERROR_NOT_ENOUGH_MEMORY;
            if (isFolder)
                ++folders;
            if (callback && callback(placed) != 0) {
                result = ERROR_CANCELLED;
                break;
            }
        }
        if (result == ERROR_CANCELLED)
            break;
    }
    return result;
}

int CThumbnailPage::Add(const QString& path)
{
    return Insert(path, -1);
}

int CThumbnailPage::Add(CThumbnail& entry)
{
    if (!entry.IsValidPath())
        return ERROR_PATH_NOT_FOUND;
    return InsertEntry(std::make_shared<CThumbnail>(entry), size_t(Count()));
}

int CThumbnailPage::Insert(const QString& path, int index)
{
    const OperationLock operation(m_operationMutex);
    const int count = Count();
    if (index >= count)
        return ERROR_INVALID_DATA;
    if (path.isEmpty())
        return ERROR_BAD_PATHNAME;
    FindRecord find;
    if (!IsValidPath(path, &find))
        return ERROR_PATH_NOT_FOUND;
    if (find.type == FindRecord::Type::System)
        return ERROR_INVALID_PARAMETER;
    QString entryPath = path;
    while (entryPath.size() > 1 && entryPath.endsWith(u'/'))
        entryPath.chop(1);
    if (find.type == FindRecord::Type::Folder)
        entryPath += entryPath == u"/" ? QStringLiteral(".") : QStringLiteral("/.");
    auto entry = std::make_shared<CThumbnail>();
    if (const int error = entry->SetPath(entryPath, &find); error != ERROR_SUCCESS)
        return error;
    return InsertEntry(std::move(entry), index < 0 ? size_t(count) : size_t(index));
}

int CThumbnailPage::Remove(const CThumbnail& entry)
{
    const OperationLock operation(m_operationMutex);
    const QString path = entry.GetFullPath();
    const std::vector<ThumbnailPtr> entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->GetFullPath() == path)
            return Remove(int(i));
    }
    return kNoSuchEntry;
}

int CThumbnailPage::Remove(int index)
{
    const OperationLock operation(m_operationMutex);
    ThumbnailPtr removed;
    {
        const std::lock_guard lock(m_mutex);
        if (index < 0 || index >= int(m_entries.size()))
            return kNoSuchEntry;
        removed = m_entries[size_t(index)];
        m_entries.erase(m_entries.begin() + index);
    }
    m_index->Remove(removed->GetFullPath());
    return ERROR_SUCCESS;
}

int CThumbnailPage::Remove(iterator position)
{
    return Remove(int(position - begin()));
}

void CThumbnailPage::RemoveAll()
{
    const OperationLock operation(m_operationMutex);
    Replace({});
}

void CThumbnailPage::RemoveAllInvalidThumbnail()
{
    const OperationLock operation(m_operationMutex);
    std::vector<ThumbnailPtr> kept;
    for (const ThumbnailPtr& entry : Entries()) {
        if (entry->IsValidPath())
            kept.push_back(entry);
    }
    Replace(std::move(kept));
}

// Passes over all entries

void CThumbnailPage::VisitUntilStopped(const BaseEqualThumbnail& visitor)
{
    for (const ThumbnailPtr& entry : Entries()) {
        if (m_status.load() == CUBEVAULTExecuteType::Idle || visitor(*entry))
            return;
    }
}

int CThumbnailPage::DecodeAllImage(QSize size)
{
    if (size.width() < 0 || size.height() < 0)
        return ERROR_INVALID_PARAMETER;
    if (size.width() == 0 || size.height() == 0)
        size = QSize(0, 0);
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Running);
    int result = ERROR_SUCCESS;
    VisitUntilStopped([&](CThumbnail& entry) {
        entry.SetDecodeSize(size);
        if (const int decoded = entry.DecodeThumbnail(); decoded != ERROR_SUCCESS && result == ERROR_SUCCESS)
            result = decoded;
        return false;
    });
    return result;
}

void CThumbnailPage::ClearAllImage()
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Running);
    VisitUntilStopped([](CThumbnail& entry) {
        entry.ClearImage();
        return false;
    });
}

void CThumbnailPage::DecrementAllImage()
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Running);
    for (const ThumbnailPtr& entry : Entries())
        entry->DecrementClearImage();
}

void CThumbnailPage::SetMaximumRefCount()
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Running);
    for (const ThumbnailPtr& entry : Entries())
        entry->SetMaximumRefCount();
}

int CThumbnailPage::GetAllImageSize()
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Running);
    uint64_t kilobytes = 0;
    uint64_t carry = 0;
    VisitUntilStopped([&](CThumbnail& entry) {
        carry += uint64_t(entry.GetThumbnailSize());
        if (carry > 1024) {
            kilobytes = std::min<uint64_t>(kilobytes + carry / 1024, 0xFFFFFFFF);
            carry %= 1024;
        }
        return false;
    });
    return int(std::min<uint64_t>(kilobytes, INT32_MAX));
}

void CThumbnailPage::Stop()
{
    m_status = CUBEVAULTExecuteType::Idle;
    const std::lock_guard wait(m_operationMutex);
}

void CThumbnailPage::Find(const BaseEqualThumbnail& visitor)
{
    const OperationLock operation = Begin(CUBEVAULTExecuteType::Finding);
    VisitUntilStopped(visitor);
}

// CThumbnailMaskItr

CThumbnailMaskItr::CThumbnailMaskItr(const CThumbnailPage& page, uint32_t mask)
    : m_page(&page), m_position(page.end()), m_mask(mask)
{}

bool CThumbnailMaskItr::AtMatch() const
{
    return ((*m_position)->GetType() & m_mask) == m_mask;
}

CThumbnailMaskItr& CThumbnailMaskItr::operator=(CThumbnailPage::iterator position)
{
    m_position = position;
    while (m_position != m_page->end() && !AtMatch())
        ++m_position;
    return *this;
}

CThumbnailMaskItr& CThumbnailMaskItr::operator=(const CThumbnailMaskItr& other)
{
    return *this = other.m_position;
}

CThumbnailMaskItr& CThumbnailMaskItr::operator++()
{
    if (m_position != m_page->end())
        *this = m_position + 1;
    return *this;
}

CThumbnailMaskItr& CThumbnailMaskItr::operator--()
{
    while (m_position != m_page->begin()) {
        --m_position;
        if (AtMatch())
            break;
    }
    return *this;
}
