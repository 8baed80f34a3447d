#pragma once

// The dialog behind the mail and wallpaper plug-ins' windows: it owns the pictures of the export and its preview
// canvas, and collects the pictures from the browser's list behind the suite's progress window before it opens.
// For the user-interface thread.

#include <exportcommon/export_canvas.h>
#include <exportcommon/export_image.h>

#include <interfaces/cg_browser.h>
#include <platform/message_port.h>

#include <QDialog>

/// The reading pass was stopped by the user.
inline constexpr HRESULT kReadingStopped = HRESULT(0x8878000C);
/// The reading pass found no usable picture.
inline constexpr HRESULT kNothingRead = HRESULT(0x8878000A);

class CExportImageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CExportImageDlg(QWidget* parent = nullptr);
    ~CExportImageDlg() override;

    /// Collects at most `maximum` pictures of `files` behind a progress window captioned `caption`: with `mode` 4
    /// (dropped files) every entry, else those of state 1 to 3. 0 when at least one picture was read.
    HRESULT ReadImageFiles(const QString& caption, platform::PortHandle notify, platform::PortHandle browser, int type,
                           const QList<CGFILEINFO>& files, int mode, int maximum);

    ExportImageList& images() { return m_images; }
    const ExportImageList& images() const { return m_images; }
    CExportCanvas& canvas() { return m_canvas; }
    int exportType() const { return m_exportType; }
    int fileMode() const { return m_fileMode; }
    /// The dialogs' label font: the widget's family at 12 pixels, light.
    QFont dialogFont() const;

protected:
    /// Gives the window the pages' colours and the fixed `size`, centred in the primary screen's work area.
    void placeWindow(QSize size);

protected:
    platform::PortHandle m_notify = 0;
    platform::PortHandle m_browser = 0;
    int m_exportType = 0;
    int m_fileMode = -1;

private:
    ExportImageList m_images;
    CExportCanvas m_canvas;
};

/// Whether the export cannot use the file: DV stills and title files, by their extensions in any case.
bool IsUnusableForExport(const CGFILEINFO& file);

/// Reads what the list shows of one picture: name, properties, comment, group and size; null when the file cannot
/// be used (no name, an unknown type, or a picture that does not decode).
std::unique_ptr<CExportImageInfo> CollectImageInfo(const CGFILEINFO& file);
