#pragma once

#include <platform/result.h>

#include <QString>
#include <QWidget>

#include <cstdint>

class QFormLayout;
class QLineEdit;

namespace property {

/// What the sheet hands to its pages.
struct PageSetup
{
    QString path;
    uint32_t mask = 0; ///< the sheet's page mask with its mode bits
};

/// One page of the property sheet. It reads what it shows when it is first shown, and only then; a page that was
/// never shown writes nothing. User-interface thread only.
class PropertyPage : public QWidget
{
    Q_OBJECT

public:
    PropertyPage(const PageSetup& setup, QWidget* parent = nullptr);

    /// The text of the page's tab.
    virtual QString title() const = 0;
    /// Stores what the user changed, when OK is pressed. False, after telling the user why, keeps the sheet open.
    bool commit();
    /// Stops any work of the page, when the sheet closes either way.
    virtual void stop() {}

    /// `kPropertyDatabaseChanged` once the page changed the media database, else 0.
    uint32_t changeFlag() const { return m_changeFlag; }
    bool wasShown() const { return m_filled; }

protected:
    /// Fills the page, on its first showing.
    virtual void fill() = 0;
    /// What `commit` does for a page that was shown.
    virtual bool store() { return true; }

    /// Sets the change flag and tells the program's main window to refresh what it shows of the database.
    void reportChange();
    /// Tells the user that the database could not be changed, and why.
    void showWriteFailure(HRESULT result);

    /// A read-only field with its label in `form`.
    QLineEdit* addField(QFormLayout* form, const QString& label);

    const QString& path() const { return m_setup.path; }
    uint32_t mask() const { return m_setup.mask; }
    /// The file's name with its extension.
    QString fileName() const;

    void showEvent(QShowEvent* event) override;

private:
    PageSetup m_setup;
    uint32_t m_changeFlag = 0;
    bool m_filled = false;
};

/// Whether a file lies on a fixed disk, where the media database keeps keywords and persons.
bool IsOnFixedDisk(const QString& path);
/// Whether the picture header reads and the picture is small enough to decode.
bool IsShowable(const QString& path);

} // namespace property
