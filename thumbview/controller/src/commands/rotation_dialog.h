#pragma once

// Rotates pictures one at a time on a worker while a small dialog names the file in hand. Before each file the
// worker asks the dialog, on the user-interface thread, whether a read-only file may be overwritten; the mode of
// such a file is given back exactly. What a rotation means for the pages (a new numbered copy, turned frames) is
// reported on the user-interface thread, where the caller applies it. The dialog closes itself when the worker ends.

#include <pagemodel/thumbnail.h>

#include <QDialog>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class QLabel;

namespace trevant {

/// What a rotation asks and tells the user. For the user-interface thread.
class RotationQuestions
{
public:
    virtual ~RotationQuestions() = default;

    /// The read-only `name` would be overwritten: the answer of the warning box (6, 7, 2, 4102 or 4103). `forAll`
    /// offers the answers for all remaining files.
    virtual int32_t askOverwrite(QWidget* owner, const QString& name, bool forAll) = 0;
    /// Yes or No to the view's text `textId`.
    virtual bool confirm(QWidget* owner, uint32_t textId) = 0;
    /// Shows the view's text `textId`.
    virtual void tell(QWidget* owner, uint32_t textId) = 0;
};

/// The questions as boxes.
class CRotationBoxes : public RotationQuestions
{
public:
    int32_t askOverwrite(QWidget* owner, const QString& name, bool forAll) override;
    bool confirm(QWidget* owner, uint32_t textId) override;
    void tell(QWidget* owner, uint32_t textId) override;
};

/// Whether `count` files may be rotated at once: more than 100 are refused, more than 10 need the user's consent.
bool MayRotate(int count, QWidget* owner, RotationQuestions& questions);

class COvRotationDlg : public QDialog
{
    Q_OBJECT

public:
    /// `angle` in hundredths of a degree: 9000 to the right, -9000 to the left.
    COvRotationDlg(int angle, QWidget* parent, RotationQuestions& questions);
    ~COvRotationDlg() override;

    void AddItem(ThumbnailPtr item);
    void SetPageItems(std::vector<ThumbnailPtr> items);
    int Total() const { return int(m_items.size() + m_pageItems.size()); }

    /// Starts the worker and returns when it has ended.
    int DoModal();

    /// A file was saved under a new name, which a page may have to show.
    bool PageMayHaveChanged() const { return m_pageChanged; }
    /// Files that could not be rotated: gone, not writable, or the rotation failed.
    int Skipped() const { return m_skipped; }
    bool NotRotatable() const { return m_notRotatable; }
    /// A file had vanished when its turn came.
    bool Missing() const { return m_missing; }

    void reject() override;

signals:
    /// `item` was turned; `newPath` names the new copy, or is empty after a turn in place.
    void rotated(ThumbnailPtr item, const QString& newPath);

private:
    struct Check;
    enum : uint32_t { kCancelled = 0xFFFFFFFF };

    void Work(std::stop_token stop);
    uint32_t RotateOne(const ThumbnailPtr& item, int number, std::stop_token stop);
    /// On the user-interface thread: whether the file may be written, and whether it must be made writable first.
    uint32_t CheckFile(const QString& path, bool& needsWrite);
    void Finish(uint32_t lastResult);
    void ShowProgress(const QString& path, int number);

    int m_angle;
    RotationQuestions& m_questions;
    QLabel* m_text;
    QString m_template;
    std::vector<ThumbnailPtr> m_items;
    std::vector<ThumbnailPtr> m_pageItems;
    int32_t m_rememberedAnswer = 2;
    std::atomic<bool> m_pageChanged = false;
    std::atomic<int> m_skipped = 0;
    std::atomic<bool> m_notRotatable = false;
    std::atomic<bool> m_missing = false;
    std::jthread m_worker;
};

} // namespace trevant
