#pragma once

// The print order of a memory card: `MISC/AUTPRINT.MRK` below the card's mount point, which lists job by job which
// picture of the card's DCIM tree is printed and how often. The order keeps what it does not edit as the card had
// it: the header, the jobs of other print types, the lines of other writers. Every save first copies the order that
// is on the card to `AUTPRINT.bak`, then puts the new one in its place whole, so that no failure loses it.
// For one thread at a time.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace printmark {

/// One job of the order.
struct CDpofJob
{
    int32_t quantity = 0;
    QString printType; ///< "STD" for a standard print
    QString imagePath; ///< the picture's full path
    /// Set by a print type other than "STD" or by further image lines: such a job is carried over as the card had it.
    bool nonStandard = false;
    QByteArray configuration[3]; ///< whole "CFG DSC" lines; empty when absent
    QByteArray trimming;         ///< the whole "CFG TRM" line
    QByteArray rotation;         ///< the whole "CFG ROT" line
    QList<QByteArray> vendor;    ///< the lines of the job's "VUQ RGN" block

    /// A new entry for a picture: standard, no copies.
    static CDpofJob ForPicture(const QString& path);
};

/// How a picture named below the card root was found.
enum class CardLookup { Found, Missing, Unknown };

/// Finds `relative` ("/DCIM/100SHOTS/SHOT0001.JPG") below `root`, each component in any letter case. A path that
/// leaves the card, or a picture that is no regular file, is missing; a folder that cannot be read leaves it unknown.
CardLookup LocateOnCard(const QString& root, const QString& relative, QString* found = nullptr);

class CDpofOrder
{
public:
    enum OpenResult : int { kCardOpened = 0, kNotAPath = 1, kNotOnACard = 2 };
    enum class Loaded { Order, NoOrder, Unreadable };

    /// Takes the card that holds `path` as the root.
    int OpenCard(const QString& path);
    void SetRoot(const QString& root) { m_root = root; }
    const QString& GetRoot() const { return m_root; }

    /// Reads the card's order; a missing file is an empty order.
    Loaded LoadOrder();
    /// Writes the jobs to the card; `progress` hears the index of each job written. False, after telling the user,
    /// when the card kept its order as it was.
    bool SaveOrder(const std::function<void(int index)>& progress = {});
    /// Drops the standard jobs whose pictures were deleted, and saves when the order changed. Nothing without a DCIM
    /// folder or an order on the card.
    void RefreshOrder();
    void ClearOrder();

    std::vector<CDpofJob>& GetJobs() { return m_jobs; }
    const std::vector<CDpofJob>& GetJobs() const { return m_jobs; }
    std::vector<CDpofJob>& GetEntries() { return m_entries; }
    int32_t GetTotalCopies() const { return m_totalCopies; }
    void SetTotalCopies(int32_t total) { m_totalCopies = total; }
    bool QuantityAfterSource() const { return m_quantityAfterSource; }

    /// The order file and its backup, in the letter case that the card has, or as they are made.
    QString OrderPath() const;
    QString BackupPath() const;

    /// The text of the order as `SaveOrder` would write it over `onCard`, the order that the card holds now; null
    /// when there is none.
    QByteArray FormOrder(const QByteArray* onCard, const std::function<void(int index)>& progress = {}) const;

private:
    void ReadJobs(const QByteArray& text);
    bool DropMissingImages();
    bool OtherJobImageMissing(const QByteArray& text) const;

    QString m_root;
    std::vector<CDpofJob> m_jobs;
    std::vector<CDpofJob> m_entries;
    int32_t m_totalCopies = 0;
    bool m_quantityAfterSource = false;
};

/// The order can hold this many standard jobs.
inline constexpr int kMaxDpofJobs = 999;

/// Splits a file's bytes into lines, which end at LF or CR LF.
QList<QByteArray> OrderLines(const QByteArray& text);

/// The messages of the print order, over no window: "DPOF Setting" is their caption.
void ShowDpofMessage(const QString& text, bool error);
QString DpofCaption();

} // namespace printmark
