#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <QList>
#include <QString>

#include <cstdint>

/// One file of the thumbnail view, as tools and plug-ins get it.
struct CGFILEINFO
{
    static constexpr int kSelected = 1;
    static constexpr int kInFocusWindow = 2;

    QString path;
    int state = 0; ///< `kSelected` and `kInFocusWindow`, or neither

    bool operator==(const CGFILEINFO&) const = default;
};

/// The scopes of `ICGBrowser::GetFileData` and of `OVM_EXPORT_WND`. Both bits together mean the selected files among
/// those in the focus windows; all other bits are ignored.
inline constexpr uint32_t FILEDATA_ALL = 0;               ///< every file of every group, whatever the filter
inline constexpr uint32_t FILEDATA_SELECTED = 0x80000000; ///< the selection, in the order in which it was made
inline constexpr uint32_t FILEDATA_EXPANDED = 0x40000000; ///< the pictures in the focus windows, in window order

enum QUERYSELECT_TYPE : int {
    QUERYSELECT_ALL = 0,    ///< all selected files
    QUERYSELECT_CENTER = 1, ///< those on the centre sheet; in the focus view, those in the focus windows
};

/// The files and the selection of the thumbnail view. Folders are never listed or counted. Only the user-interface
/// thread may call.
class PICTAVO_API ICGBrowser
{
public:
    virtual ~ICGBrowser() = default;

    /// Replaces the contents of `list` by the files of `scope`. `E_INVALIDARG` without a list.
    virtual HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t scope) = 0;
    /// Counts selected files. In the focus view the user may first be asked about unsaved adjustments.
    /// `E_NOINTERFACE` while the view cannot draw.
    virtual HRESULT QuerySelectCount(QUERYSELECT_TYPE type, uint32_t* count) = 0;
    /// Counts the focus windows that show a picture; `S_FALSE` and 0 outside the focus view.
    virtual HRESULT GetFocusCount(uint32_t* count) = 0;
};

/// The thumbnail view of this process, which the caller does not own; null while there is none.
PICTAVO_API ICGBrowser* GetCGBrowser();
