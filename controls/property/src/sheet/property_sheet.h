#pragma once

#include "property_page.h"

#include <arcalog/records.h>

#include <QDialog>

#include <vector>

class QTabWidget;

namespace property {

/// The pages that a mask names for a file, from the file's kind and its database records.
uint32_t PageMaskOf(const QString& path, uint32_t mode);

/// The modal sheet of one file or folder: one tab a page, with OK and Cancel.
class PropertySheet : public QDialog
{
    Q_OBJECT

public:
    PropertySheet(const QString& path, uint32_t mask, const MetaDataList& records, QWidget* owner);
    ~PropertySheet() override;

    /// The OR of the pages' change flags.
    uint32_t changes() const;
    QTabWidget* tabs() const { return m_tabs; }

    void accept() override;
    void reject() override;

private:
    void addPage(PropertyPage* page);

    QTabWidget* m_tabs;
    std::vector<PropertyPage*> m_pages;
};

} // namespace property
