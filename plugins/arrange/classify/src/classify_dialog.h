#pragma once

// The classification dialog of the person, keyword and place plug-ins. The pictures handed over show as thumbnails on
// the left; the user drags them into the category folders on the right, one a tab, and names each folder. OK stores
// every folder's name for every picture in it. User-interface thread only.

#include "picture_list_view.h"
#include "picture_model.h"

#include <classify/name_lists.h>
#include <classify/registration.h>
#include <classify/variant.h>

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

class CBitmapButtonEx;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace arrange {

class ClassifyDialog : public QDialog
{
    Q_OBJECT

public:
    /// What Collect decided.
    enum class Collected { Store, Stay };

    ClassifyDialog(const ClassifyVariant& variant, QStringList paths, QWidget* parent = nullptr);
    ~ClassifyDialog() override;

    // What the user does, for the dialog's own controls and for tests.

    /// Checks the pictures and reads their thumbnails, or closes the dialog. `exec` does this once it runs.
    void start();
    /// Adds a category folder at the end; refused at the most folders.
    void createFolder();
    /// The DEL button of folder `index`.
    void deleteFolder(int index);
    /// Copies pictures that were dropped on the list of folder `index`, or moves them from the folder of `source`.
    void dropPictures(int index, PictureListView* source, const QStringList& paths, Qt::DropAction action);
    /// Takes the selected pictures out of folder `index`.
    void removeSelected(int index);
    /// A drag that began in `source` has ended: what it dropped is copied, and pictures dragged out of the file
    /// list show as classified.
    void endDrag(PictureListView* source, Qt::DropAction action);

    PictureListView* fileList() const { return m_fileList; }
    PictureModel* files() const { return m_files.get(); }
    int folderCount() const { return int(m_folders.size()); }
    PictureListView* folderList(int index) const;
    QComboBox* nameBox(int index) const;
    QTabWidget* tabs() const { return m_tabs; }
    /// The names that every name box offers below its prompt.
    const QStringList& names() const { return m_names; }

    /// Fills `entries`, or tells the user what a folder lacks and shows it.
    Collected collect(std::vector<ClassifyEntry>* entries);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Folder;

    QString text(const char* text) const { return Text(m_variant, text); }
    void buildNames();
    void fillNameBox(QComboBox* box);
    void readPictures();
    void retitle(int index);
    void showFolder(int index);
    void showFileMenu(const QPoint& position);
    void markSelectedFiles();
    int indexOf(const PictureListView* list) const;
    /// The folder's name as the box shows it, or empty when the box shows no choice.
    QString folderName(int index) const;

    const ClassifyVariant& m_variant;
    QStringList m_paths;
    ThumbnailImages m_images;
    std::unique_ptr<PictureModel> m_files;
    PictureListView* m_fileList = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::vector<std::unique_ptr<Folder>> m_folders;
    QStringList m_names;
    Prefectures m_prefectures;
    int m_currentTab = 0;
    /// Set by the first drop into a folder.
    bool m_dropped = false;
    /// A drop waits until the drag that brought it has ended.
    struct PendingDrop
    {
        int folder = -1;
        PictureListView* source = nullptr;
        QStringList paths;
        Qt::DropAction action = Qt::IgnoreAction;
    };
    PendingDrop m_pending;
};

} // namespace arrange
