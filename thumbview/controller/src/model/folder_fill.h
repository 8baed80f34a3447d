#pragma once

#include "model/copy_data.h"
#include "model/groups.h"

#include <QChar>

#include <functional>

namespace trevant {

class WorkPool;

/// What a fill needs to know and to tell. The callbacks may be called from the thread that fills.
struct FillContext
{
    std::function<bool()> shouldContinue = [] { return true; };
    /// A progress position 0..100, or -1 to end the display.
    std::function<void(int)> progress;
    /// One more file seen while counting.
    std::function<void()> countTick;
    /// A text of the resource module to show later.
    std::function<void(uint32_t)> postError;
    PageLayout layout;
    QChar sortKey; ///< null: no sorting
    bool ascending = true;
    bool folderVisible = false;
    WorkPool* pool = nullptr;
    /// Called on the filling thread with the groups of a fill that succeeded, before they are handed over.
    std::function<void(const GroupList&)> filled;
};

/// Turns files done into a progress position, and answers whether the fill may go on.
class COvTransCallBack
{
public:
    COvTransCallBack(const FillContext& context, int base, int range, int total);
    virtual ~COvTransCallBack();
    COvTransCallBack(const COvTransCallBack&) = delete;
    COvTransCallBack& operator=(const COvTransCallBack&) = delete;

    void Add();
    bool IsCanceled() const;
    /// The per-file callback of `CThumbnailPage::Add`: 1223 to stop.
    uint32_t operator()(CThumbnail&);

private:
    const FillContext& m_context;
    int m_base;
    int m_range;
    int m_count = 0;
    int m_total;
    int m_lastPosition = 0;
};

/// The files directly in a folder that a page would show; 0 when the folder is missing or the count was cancelled.
int CalcFileCount(const QString& folder, const FillContext& context);

/// The folder's text as group data: the path with one trailing "/".
QString FolderText(const QString& path);

/// Appends a group for the folder and fills it; 1 when it was added. A folder that is shown already, cannot be read
/// or would make too many pages adds nothing.
int AddFolder(GroupList& groups, const QString& path, int kind, const QString& name, const FillContext& context,
              bool checkCancel, COvTransCallBack* progress);
/// One group for each existing folder of the request; 1 when all were processed.
int AddExplorerFolder(GroupList& groups, const CCopyDataDispatcher& request, const FillContext& context);
/// One group for each category of the request, holding its files; 1 when done.
int AddFavoriteFolder(GroupList& groups, const CCopyDataDispatcher& request, const FillContext& context);
/// Whether the categories and files of a request are those that `groups` show.
bool IsFavoriteShown(const GroupList& groups, const CCopyDataDispatcher& request);
/// 1242 when the request names exactly the folders shown, 995 when cancelled meanwhile, else 0.
uint32_t CheckRegisteredFolder(const GroupList& groups, const CCopyDataDispatcher& request,
                               const std::function<bool()>& shouldContinue);
/// Reads the shooting dates of a page's entries, on the pool when there is one. False when cancelled.
bool UpdateRecTimes(CThumbnailPage& page, const FillContext& context);
/// Sorts a page by a key letter; 'd' renews the modification dates first and 't' reads the shooting dates.
void SortPage(CThumbnailPage& page, QChar key, bool ascending, const FillContext& context);

} // namespace trevant
