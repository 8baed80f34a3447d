#pragma once

#include <pagemodel/group_info.h>
#include <pagemodel/thumbnail.h>
#include <platform/export.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// What a page is doing or did last. `CThumbnailPage::Stop` sets it to `Idle`.
enum class CUBEVAULTExecuteType {
    Idle = 0,
    Sorting = 1,
    Finding = 2,
    Running = 3, ///< a fill or a pass over all entries
};

/// An order for `CThumbnailPage::Sort`.
class PICTAVO_API BaseCompareThumnail
{
public:
    virtual ~BaseCompareThumnail() = default;
    /// Whether `a` may stay before `b`; true for equal entries.
    virtual bool compare(const CThumbnail& a, const CThumbnail& b) const = 0;
    /// Called once for every entry before the first comparison.
    virtual void prepare(const CThumbnail& entry) = 0;
};

/// Tests one entry after the other; true ends the pass.
using BaseEqualThumbnail = std::function<bool(CThumbnail&)>;

/// The entries of a folder or a category in display order, or the cut-out of them that one sheet shows.
///
/// The page shares ownership of its entries, and an entry always names the same file: sorting moves pointers. Any
/// thread may call. Operations that walk or change the page run one at a time; `Count`, `Entries`, `GetPageCount` and
/// the names and identifiers never wait for them. Only the iterators, `front` and `back` need a page that no other
/// thread changes.
///
/// An entry matches a `mask` when its `FileKind` has all its bits; folders match every mask. Results of type `int` are
/// system error numbers (`ERROR_...`), 0 for success.
class PICTAVO_API CThumbnailPage
{
public:
    using iterator = std::vector<ThumbnailPtr>::const_iterator;
    using reverse_iterator = std::vector<ThumbnailPtr>::const_reverse_iterator;
    /// Sees each new entry of a fill as it stands in the page; a nonzero answer cancels the fill.
    using AddCallback = std::function<uint32_t(CThumbnail&)>;

    static constexpr uint32_t kNoUniqueID = 0xFFFFFFFF;

    CThumbnailPage();
    /// A page of copies of these entries.
    CThumbnailPage(iterator first, iterator last);
    /// Copies every entry, the group info, the name, the unique ID and the user number.
    CThumbnailPage(const CThumbnailPage& other);
    CThumbnailPage& operator=(const CThumbnailPage& other);
    /// Stops a running operation first.
    ~CThumbnailPage();

    /// Whether the group infos are equal.
    bool operator==(const CThumbnailPage& other) const;

    // Names and identifiers

    uint32_t GetUniqueID() const { return m_uniqueID; }
    void SetUniqueID(uint32_t id) { m_uniqueID = id; }
    uint32_t GetUserNumber() const { return m_userNumber; }
    void SetUserNumber(uint32_t number) { m_userNumber = number; }
    CThumbnailGroupInfo GetGroupInfo() const;
    void SetGroupInfo(const CThumbnailGroupInfo& info);
    QString GetName() const;
    void SetName(const QString& name);
    /// The folder's path without its trailing "/" for a folder group, else the name.
    QString GetDisplayName() const;

    // Reading

    /// The number of all entries.
    int Count() const;
    /// The entries as they are now; safe to walk and to keep whatever happens to the page.
    std::vector<ThumbnailPtr> Entries() const;
    iterator begin() const { return m_entries.begin(); }
    iterator end() const { return m_entries.end(); }
    reverse_iterator rbegin() const { return m_entries.rbegin(); }
    reverse_iterator rend() const { return m_entries.rend(); }
    const ThumbnailPtr& front() const { return m_entries.front(); }
    const ThumbnailPtr& back() const { return m_entries.back(); }

    /// The number of matching entries.
    int Size(uint32_t mask) const;
    /// Whether any entry matches.
    bool FindType(uint32_t mask) const;
    /// How many sheets of `perPage` entries the matching entries fill; 0 when `perPage` is below 1.
    int GetPageCount(int perPage, uint32_t mask) const;
    /// Copies the `index`-th matching entry; 13 when there is none.
    int GetAt(int index, CThumbnail& out, uint32_t mask) const;
    /// Gives `out` this page's name, group info and user number and appends copies of up to `count` matching entries
    /// from the `first`-th on. With `alias` each copy stands for its source. 13 when there is no `first`-th.
    int GetPage(int first, int count, CThumbnailPage& out, uint32_t mask, bool alias) const;

    // Changing

    /// Replaces the entries by those of `folder` that match one of the ";"-separated wildcard `masks`, in name order
    /// behind the sub-folders. A nonzero `limit` ends the fill at `limit` + 1 entries. An empty folder gives 0, a
    /// missing one 3, one that cannot be listed 161 and a cancel 1223; what was added stays.
    int Add(const QString& folder, const QString& masks, bool showFolders, const AddCallback& callback = {},
            uint32_t limit = 0);
    /// Appends a file or folder, as `Insert` does.
    int Add(const QString& path);
    /// Appends a copy of `entry`; 3 when its file is gone, 1242 when the page has it already.
    int Add(CThumbnail& entry);
    /// Inserts a file or folder before the `index`-th entry, or at the end for a negative index. 3 when it does not
    /// exist, 13 for an index beyond the last entry, 87 for a FIFO, socket or device, 1242 when the page has it
    /// already.
    int Insert(const QString& path, int index);
    /// Removes the entry with the same path; 1010 when there is none.
    int Remove(const CThumbnail& entry);
    int Remove(int index);
    int Remove(iterator position);
    void RemoveAll();
    /// Removes the entries whose files are gone.
    void RemoveAllInvalidThumbnail();

    // Passes over all entries

    /// Makes every thumbnail at `size`; the first failure is returned at the end. 87 for a negative side.
    int DecodeAllImage(QSize size);
    void ClearAllImage();
    void DecrementAllImage();
    void SetMaximumRefCount();
    /// The memory that the thumbnails take, in kilobytes.
    int GetAllImageSize();

    // Sorting and searching

    /// Sorts by the letters of `keys`: f name, p path, s parent path, z size, e extension, d modify date, t shooting
    /// date. Folders come first and ties stay in name order. 87 without keys, 160 without a known one.
    int Sort(const QString& keys, bool ascending);
    /// A stable sort by `comparator`.
    void Sort(BaseCompareThumnail& comparator);
    /// Appends to `out` the entries whose sort text for `key` equals `text` in any case, until it holds `max` (0 for
    /// no limit). The text starts with " " for a folder and "*" for a file, and a file's name or path has a line feed
    /// for its last dot. 1168 when `out` is empty afterwards.
    int Find(const QString& text, char key, CThumbnailPage& out, int max);
    /// Visits the entries until `visitor` answers true.
    void Find(const BaseEqualThumbnail& visitor);

    /// Ends a fill, pass, sort or search on another thread early and returns once it has ended.
    void Stop();
    CUBEVAULTExecuteType GetStatus() const { return m_status; }

private:
    using OperationLock = std::unique_lock<std::recursive_mutex>;

    OperationLock Begin(CUBEVAULTExecuteType operation);
    void VisitUntilStopped(const BaseEqualThumbnail& visitor);
    void SortEntries(BaseCompareThumnail& comparator);
    int InsertEntry(ThumbnailPtr entry, size_t position);
    void Place(ThumbnailPtr entry, size_t position);
    void Replace(std::vector<ThumbnailPtr> entries);

    /// Held for the whole of an operation. Taken before `m_mutex` and before any entry's lock.
    mutable std::recursive_mutex m_operationMutex;
    /// Held briefly: for the name and the group info, and to change `m_entries` or to read it outside an operation.
    mutable std::mutex m_mutex;

    std::vector<ThumbnailPtr> m_entries;
    const std::unique_ptr<cubevault::PageIndex> m_index;
    CThumbnailGroupInfo m_groupInfo;
    QString m_name;
    std::atomic<CUBEVAULTExecuteType> m_status = CUBEVAULTExecuteType::Idle;
    std::atomic<uint32_t> m_uniqueID = kNoUniqueID;
    std::atomic<uint32_t> m_userNumber = 0;
};

/// Walks the entries of a page whose kind has all bits of a mask; unlike the page's own operations it makes no
/// exception for folders. It starts at the page's end, and the page must not change while it is in use.
class PICTAVO_API CThumbnailMaskItr
{
public:
    CThumbnailMaskItr(const CThumbnailPage& page, uint32_t mask);
    CThumbnailMaskItr(const CThumbnailMaskItr&) = default;

    /// Goes to the first matching entry from `position` on, or to the end.
    CThumbnailMaskItr& operator=(CThumbnailPage::iterator position);
    /// The same from the other iterator's position; page and mask stay.
    CThumbnailMaskItr& operator=(const CThumbnailMaskItr& other);
    /// Goes to the next matching entry; at the end it stays.
    CThumbnailMaskItr& operator++();
    /// Goes to the previous matching entry, or to the page's first entry when there is none.
    CThumbnailMaskItr& operator--();

    const ThumbnailPtr& operator*() const { return *m_position; }
    bool operator==(CThumbnailPage::iterator position) const { return m_position == position; }

private:
    bool AtMatch() const;

    const CThumbnailPage* m_page;
    CThumbnailPage::iterator m_position;
    uint32_t m_mask;
};
