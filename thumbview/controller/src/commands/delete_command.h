#pragma once

// Deletes files and folders of the view: asks first, moves them to the desktop's trash and, where a volume has no
// trash, offers to delete them for good. A link goes, never what it leads to. The media database forgets what is
// gone. The caller takes the rows of what is gone out of its groups, since a failure part-way leaves some files
// deleted. For the user-interface thread.

#include <platform/result.h>

#include <QStringList>

namespace trevant {

/// What a deletion asks and tells the user.
class DeleteQuestions
{
public:
    virtual ~DeleteQuestions() = default;

    /// May `paths` go to the trash?
    virtual bool confirmTrash(const QStringList& paths) = 0;
    /// `path` lies on a volume without a trash: may it be deleted for good? Asked once a deletion.
    virtual bool confirmPermanent(const QString& path) = 0;
    /// `path` could not be deleted; the deletion stops there.
    virtual void showFailure(const QString& path, HRESULT result) = 0;
};

struct DeleteResult
{
    bool cancelled = false; ///< the user said No; nothing changed
    HRESULT failure = S_OK; ///< the first failure, after which nothing more was deleted
    /// What no longer exists: the requested entries and every file below a requested folder.
    QStringList gone;
    bool foldersGone = false;
};

class CDeleteCommand
{
public:
    explicit CDeleteCommand(DeleteQuestions& questions) : m_questions(questions) {}

    /// Deletes those of `paths` that exist. With none, nothing is asked.
    DeleteResult Delete(const QStringList& paths);

private:
    DeleteQuestions& m_questions;
};

/// The questions of a deletion as boxes over `owner`.
class CDeleteBoxes : public DeleteQuestions
{
public:
    explicit CDeleteBoxes(QWidget* owner) : m_owner(owner) {}

    bool confirmTrash(const QStringList& paths) override;
    bool confirmPermanent(const QString& path) override;
    void showFailure(const QString& path, HRESULT result) override;

private:
    QWidget* m_owner;
};

} // namespace trevant
