#pragma once

#include "property_page.h"

#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace property {

class Preview;

/// Name, type, place, size, times and attributes of a file.
class FilePage : public PropertyPage
{
    Q_OBJECT

public:
    explicit FilePage(const PageSetup& setup, QWidget* parent = nullptr);
    QString title() const override { return tr("File Information"); }

protected:
    void fill() override;

private:
    QLabel* m_icon;
    QLineEdit* m_name;
    QLineEdit* m_type;
    QLineEdit* m_location;
    QLineEdit* m_size;
    QLineEdit* m_created;
    QLineEdit* m_modified;
    QCheckBox* m_readOnly;
    QCheckBox* m_hidden;
    QCheckBox* m_archive;
    QCheckBox* m_system;
};

/// What a count of a folder found so far.
struct FolderCount
{
    std::atomic<int64_t> files = 0;
    std::atomic<int64_t> folders = 0;
    std::atomic<uint64_t> bytes = 0;
    std::atomic<bool> done = false;
};

/// Counts the files, folders and bytes below `folder` into `count` until `stop` is requested. No link is followed.
void CountFolder(const QString& folder, FolderCount& count, std::stop_token stop);

/// A folder and what it holds, which a worker counts while the page is open.
class FolderPage : public PropertyPage
{
    Q_OBJECT

public:
    explicit FolderPage(const PageSetup& setup, QWidget* parent = nullptr);
    ~FolderPage() override;
    QString title() const override { return tr("Folder Information"); }
    void stop() override;

    /// Whether the count has ended.
    bool counted() const { return m_count && m_count->done; }

protected:
    void fill() override;

private:
    void showCount();

    QLabel* m_icon;
    QLineEdit* m_name;
    QLineEdit* m_type;
    QLineEdit* m_location;
    QLineEdit* m_size;
    QLineEdit* m_content;
    QLineEdit* m_created;
    QCheckBox* m_readOnly;
    QCheckBox* m_hidden;
    QCheckBox* m_archive;
    QCheckBox* m_system;
    std::shared_ptr<FolderCount> m_count;
    std::jthread m_worker;
    QTimer m_progress;
};

/// Format, size and colour depth of a picture, with a small preview.
class PicturePage : public PropertyPage
{
    Q_OBJECT

public:
    explicit PicturePage(const PageSetup& setup, QWidget* parent = nullptr);
    QString title() const override { return tr("Image Information"); }

protected:
    void fill() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_format;
    QLineEdit* m_size;
    QLineEdit* m_colour;
    Preview* m_preview;
};

} // namespace property
