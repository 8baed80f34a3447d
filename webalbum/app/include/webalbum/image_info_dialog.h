#pragma once
// "Change image information": the album's pictures one at a time, with their names and comments to edit, their
// order, and a command to take a picture out of the album. The dialog works on the album itself; its flags tell the
// caller what changed. Comments go to the media database too. For the user-interface thread.

#include <webalbum/album.h>
#include <webalbum/picture_intake.h>

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pagorna {

class CImageInfoDlg : public QDialog
{
    Q_OBJECT

public:
    /// What the dialog changed.
    enum Change : int {
        kReadAgain = 2, ///< a picture's preview files were written anew
        kChanged = 4,   ///< names, comments, the order or the set of pictures
    };

    /// `files` are where the intake wrote the preview copies and thumbnails.
    CImageInfoDlg(Album& album, PreviewFiles files, QWidget* parent = nullptr);

    /// The picture to begin with.
    void SetData(int index);
    int GetFlags() const { return m_flags; }
    int GetCurrent() const { return m_index; }

    /// Stores the edits of the current picture; false when the media database refused the comment (the user has
    /// been told), the name and the comment being kept in the album all the same.
    bool Save();
    /// The neighbouring picture: -1 the one before, +1 the one after. Asks first when there are edits.
    void Step(int direction);
    /// Moves the current picture one place: -1 earlier, +1 later.
    void Move(int direction);
    /// Asks, then takes the current picture out of the album.
    void Delete();
    /// Reads the current picture's file and comment again.
    void ReadAgain();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    class PreviewFrame;

    void Load();
    void FillList();
    QString ListText(const PictureRecord& picture) const;
    void SetMarked(bool marked);
    void NameEdited(const QString& text);
    void CommentEdited();

    Album& m_album;
    PreviewFiles m_files;
    int m_index = 0;
    int m_flags = 0;
    bool m_marked = false;
    bool m_loading = false;
    QString m_title;
    PreviewFrame* m_frame;
    QPlainTextEdit* m_path;
    QLineEdit* m_name;
    QPlainTextEdit* m_comment;
    QPushButton* m_save;
    QPushButton* m_delete;
    QListWidget* m_list;
};

} // namespace pagorna
