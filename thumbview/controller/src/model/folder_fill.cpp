#include "model/folder_fill.h"

#include "support/resources.h"
#include "workers/work_pool.h"

#include <pagemodel/file_system.h>

#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace trevant {

namespace {

constexpr uint32_t kCancelled = 1223;
constexpr int kMaxPages = INT_MAX;

bool WouldExceedPages(int before, int added)
{
    return static_cast<int64_t>(before) + std::max(1, added) > kMaxPages;
}

} // namespace

COvTransCallBack::COvTransCallBack(const FillContext& context, int base, int range, int total)
    : m_context(context), m_base(base), m_range(range), m_total(total)
{}

COvTransCallBack::~COvTransCallBack()
{
    if (m_context.progress)
        m_context.progress(-1);
}

void COvTransCallBack::Add()
{
    ++m_count;
    const int position =
        m_total != 0 ? static_cast<int>(static_cast<int64_t>(m_range) * m_count / m_total) + m_base : 0;
    if (position != m_lastPosition) {
        m_lastPosition = position;
        if (m_context.progress)
            m_context.progress(position);
    }
}

bool COvTransCallBack::IsCanceled() const
{
    return !m_context.shouldContinue();
}

uint32_t COvTransCallBack::operator()(CThumbnail&)
{
    if (IsCanceled())
        return kCancelled;
    Add();
    return 0;
}

QString FolderText(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

int CalcFileCount(const QString& folder, const FillContext& context)
{
    if (folder.isEmpty() || !IsValidPath(folder))
        return 0;
    const auto entries = ListFolderEntries(folder);
    if (!entries)
        return 0;
    int count = 0;
    for (const FindRecord& entry : *entries) {
        if (CThumbnail::IsFile(entry)) {
            ++count;
            if (context.countTick)
                context.countTick();
        }
        if (!context.shouldContinue())
            return 0;
    }
    return count;
}

bool UpdateRecTimes(CThumbnailPage& page, const FillContext& context)
{
    const std::vector<ThumbnailPtr> entries = page.Entries();
    std::atomic<bool> cancelled = false;
    const auto read = [&](int i) {
        if (cancelled)
            return;
        entries[static_cast<size_t>(i)]->UpdateRecTime();
        if (i % 64 == 0 && !context.shouldContinue())
            cancelled = true;
    };
    if (context.pool)
        context.pool->ForEach(static_cast<int>(entries.size()), read);
    else
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            read(i);
    return !cancelled;
}

void SortPage(CThumbnailPage& page, QChar key, bool ascending, const FillContext& context)
{
    if (key.isNull())
        return;
    if (key == u't') {
        UpdateRecTimes(page, context);
    } else if (key == u'd') {
        for (const ThumbnailPtr& entry : page.Entries())
            entry->UpdateModifyTime();
    }
    page.Sort(QString(key), ascending);
}

int AddFolder(GroupList& groups, const QString& path, int kind, const QString& name, const FillContext& context,
              bool checkCancel, COvTransCallBack* progress)
{
    if (path.isEmpty())
        return 0;
    const CThumbnailGroupInfo info(static_cast<uint32_t>(kind + 1), FolderText(path));
    if (groups.FindGroup(info) >= 0)
        return 0;
    const int pagesBefore = groups.AllPageCount(context.layout);
    const int index = groups.Append(info, name);
    CThumbnailPage& page = *groups.Page(index);
    const CThumbnailPage::AddCallback callback = [progress, &context](CThumbnail& entry) -> uint32_t {
        if (progress)
            return (*progress)(entry);
        return context.shouldContinue() ? 0 : kCancelled;
    };
    if (page.Add(path, QStringLiteral("*.*"), context.folderVisible, callback) != 0) {
        groups.RemoveLast();
        return 0;
    }
    if (checkCancel && !context.shouldContinue())
        return 0;
    SortPage(page, context.sortKey, context.ascending, context);
    if (WouldExceedPages(pagesBefore, page.GetPageCount(context.layout.perPage, context.layout.mask))) {
        groups.RemoveLast();
        if (context.postError)
            context.postError(text::kTooManyPages);
        return 0;
    }
    page.SetGroupInfo(info);
    page.SetName(name);
    return 1;
}

int AddExplorerFolder(GroupList& groups, const CCopyDataDispatcher& request, const FillContext& context)
{
    int total = 0;
    for (const QString& folder : request.arrFirst) {
        total += CalcFileCount(folder, context);
        if (!context.shouldContinue())
            return 0;
    }
    COvTransCallBack progress(context, 0, 100, total);
    const QString name = request.Name();
    for (const QString& folder : request.arrFirst) {
        if (!context.shouldContinue())
            return 0;
        if (IsValidPath(folder))
            AddFolder(groups, folder, request.nFirst, name, context, true, &progress);
    }
    return context.shouldContinue() ? 1 : 0;
}

namespace {

struct Categories
{
    QStringList names;
    QList<uint32_t> numbers;
};

Categories SplitCategories(const CCopyDataDispatcher& request)
{
    const QStringList tokens = request.NameList();
    Categories categories;
    if (tokens.size() < 2)
        return categories;
    categories.names << tokens[1];
    categories.numbers << 0;
    for (qsizetype i = 2; i < tokens.size(); i += 2) {
        categories.names << tokens[i];
        categories.numbers << (i + 1 < tokens.size() ? tokens[i + 1].toUInt() : 0U);
    }
    return categories;
}

} // namespace

bool IsFavoriteShown(const GroupList& groups, const CCopyDataDispatcher& request)
{
    const Categories categories = SplitCategories(request);
    if (categories.names.isEmpty() || groups.Count() != categories.names.size())
        return false;
    QStringList shown;
    for (int g = 0; g < groups.Count(); ++g) {
        const CThumbnailPage& page = *groups.Page(g);
        if (!page.GetGroupInfo().IsEmpty() || page.GetName() != categories.names[g])
            return false;
        for (const ThumbnailPtr& entry : page.Entries())
            shown << entry->GetFullPath();
    }
    QStringList asked = request.arrFirst;
    if (asked.size() != shown.size())
        return false;
    std::sort(shown.begin(), shown.end());
    std::sort(asked.begin(), asked.end());
    return shown == asked;
}

int AddFavoriteFolder(GroupList& groups, const CCopyDataDispatcher& request, const FillContext& context)
{
    if (request.strName.isEmpty())
        return 0;
    const Categories categories = SplitCategories(request);
    if (categories.names.isEmpty())
        return 0;
    const int files = static_cast<int>(request.arrFirst.size());
    int result = 1;
    int lastPosition = -1;
    for (int i = 0; i < files && context.shouldContinue(); ++i) {
        int category = request.arrSecond.value(i).toInt();
        if (category < 0 || category >= categories.names.size())
            category = 0;
        const QString& name = categories.names[category];
        int group = groups.FindCategory(name);
        const bool created = group < 0;
        if (created) {
            group = groups.Append(CThumbnailGroupInfo(static_cast<uint32_t>(request.nFirst + 1)), name);
            groups.At(group).page->SetUserNumber(categories.numbers.value(category));
        }
        const QString& path = request.arrFirst[i];
        const int added = groups.At(group).page->Add(path);
        if (added != 0) {
            // Only a file that is gone from a folder that is still there loses what the database keeps of it.
            if (added == 3 && IsValidPath(QFileInfo(path).path()) && !IsValidPath(path))
                CThumbnail::DeleteFileFromDatabase(path);
            if (created)
                groups.RemoveLast();
            continue;
        }
        if (WouldExceedPages(groups.AllPageCount(context.layout), 0)) {
            if (context.postError)
                context.postError(text::kTooManyPages);
            result = 0;
            break;
        }
        const int position = files ? 100 * (i + 1) / files : 0;
        if (position != lastPosition && context.progress) {
            lastPosition = position;
            context.progress(position);
        }
    }
    if (context.progress)
        context.progress(-1);
    if (!context.shouldContinue())
        return 0;
    for (Group& group : groups.Groups()) {
        SortPage(*group.page, context.sortKey, context.ascending, context);
        if (!context.shouldContinue())
            return 0;
    }
    return result;
}

uint32_t CheckRegisteredFolder(const GroupList& groups, const CCopyDataDispatcher& request,
                               const std::function<bool()>& shouldContinue)
{
    if (groups.Count() != request.arrFirst.size())
        return 0;
    for (int g = 0; g < groups.Count(); ++g) {
        if (groups.Page(g)->GetGroupInfo().GetGroupData() != FolderText(request.arrFirst[g]))
            return 0;
        if (!shouldContinue())
            return 995;
    }
    return 1242;
}

} // namespace trevant
