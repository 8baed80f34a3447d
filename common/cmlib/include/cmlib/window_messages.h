#pragma once

#include <cstdint>

// What the browser's panes and the suite's programs say to each other through the main window's message port.
// For every routed message `wParam` is the sender's port, and the sender does not get it back.

/// The main window sends these on to every window of its table...
inline constexpr uint32_t OVM_FIRST_SENT = 1524;
inline constexpr uint32_t OVM_LAST_SENT = 1623;
/// ...and posts these. Blocks with a code in either range are sent on. All other numbers go straight to their handler.
inline constexpr uint32_t OVM_FIRST_POSTED = 1624;
inline constexpr uint32_t OVM_LAST_POSTED = 1723;

/// The places in the main window's table.
enum WindowIndex : int {
    kThumbnailViewWindow = 0,
    kFolderPaneWindow = 1,
    kExportPaneWindow = 2,
    kToolBarWindow = 3,
    kRetouchWindow = 4,
    kSlideShowWindow = 5,
    kWebAlbumWindow = 6,
    kGuideWindow = 7,
};

inline constexpr uint32_t WM_DISPLAYCHANGE = 126;         ///< the screen changed its size; routed to every window
inline constexpr uint32_t OVM_RETOUCH_ACTIVATE = 1034;    ///< a second start of the retouch program hands over
inline constexpr uint32_t OVM_REGISTER_WINDOW = 1306;     ///< port, `WindowIndex`
inline constexpr uint32_t OVM_ACTIVATE_BROWSER = 1307;    ///< a second start asks the running browser to come forward
inline constexpr uint32_t OVM_QUERY_MODAL = 1415;         ///< is the thumbnail view in a modal state?
inline constexpr uint32_t OVM_MSG_NOTIFY = 1522;          ///< a window to itself: route the wrapped message
inline constexpr uint32_t OVM_PROCESS_STATE = 1523;       ///< `WindowIndex`, whether that window is now visible
inline constexpr uint32_t OVM_EXPORT_CANCELED = 1526;     ///< an export ended without exporting
inline constexpr uint32_t OVM_FILE_SAVED = 1539;          ///< the retouch program saved the file named in `FileSaved`
inline constexpr uint32_t OVM_REFRESH = 1540;             ///< every window refreshes its contents
inline constexpr uint32_t OVM_REQUEST_FILELIST = 1556;    ///< the tool bar fetches the file list for `wParam`
inline constexpr uint32_t OVM_REQUEST_PLUGIN_LIST = 1566; ///< answered with the kept `OVCD_PLUGIN_FILE_LIST`
inline constexpr uint32_t OVM_HISTORY_BACK = 1574;        ///< the folder pane stores its steps back in the settings
inline constexpr uint32_t OVM_HISTORY_FORWARD = 1575;     ///< the folder pane stores its steps forward
inline constexpr uint32_t OVM_QUERY_SELECT_COUNT = 1576;  ///< the thumbnail view stores its selection counts
inline constexpr uint32_t OVM_BROWSER_KEY = 1577;         ///< lParam: a key for the thumbnail view
inline constexpr uint32_t OVM_EXPORT_DONE = 1624;         ///< lParam: the export plug-in's index; bit 31: it succeeded
inline constexpr uint32_t OVM_EXPORT_WND = 1626;          ///< asks for `OVCD_EXPORT_FILE_LIST`; lParam: the scope
inline constexpr uint32_t OVM_OPEN_MANUAL = 1628;
inline constexpr uint32_t OVM_FOLDER_BACK = 1634;
inline constexpr uint32_t OVM_FOLDER_FORWARD = 1635;
inline constexpr uint32_t OVM_FOLDER_UP = 1636;
inline constexpr uint32_t OVM_BROWSER_SORT = 1654;        ///< lParam: the sort code, 11 to 18
inline constexpr uint32_t OVM_BROWSER_MASK = 1655;        ///< lParam: which kinds of file to show
inline constexpr uint32_t OVM_BROWSER_RELOAD = 1656;      ///< the thumbnail view reloads its list
inline constexpr uint32_t OVM_BROWSER_CHANGEMODE = 1657;  ///< lParam: the view mode
inline constexpr uint32_t OVM_BROWSER_CGSETTING = 1658;   ///< the thumbnail view reads its drawing settings again
inline constexpr uint32_t OVM_BROWSER_ANIMSETTING = 1659; ///< the thumbnail view reads its animation settings again
inline constexpr uint32_t OVM_BROWSER_ACTION = 1660;      ///< lParam: an action for the thumbnail view
inline constexpr uint32_t OVM_TONEVANE_SAVE = 1833;       ///< save pending automatic adjustments before closing
inline constexpr uint32_t OVM_NOTIFY_VIEWMODE = 1840;     ///< to the tool bar
inline constexpr uint32_t OVM_NOTIFY_SORTTYPE = 1841;     ///< to the tool bar
inline constexpr uint32_t OVM_NOTIFY_FILTERTYPE = 1842;   ///< to the tool bar
inline constexpr uint32_t OVM_START_PAGORNA = 1912;       ///< the tool bar starts the homepage creator
inline constexpr uint32_t OVM_ENABLE_VIEW_LISTS = 1925;   ///< to the tool bar; lParam: 1 or 0
inline constexpr uint32_t OVM_STATUS_PROGRESS = 1926;     ///< to the status bar; lParam: 0 to 100, or -1 to clear
inline constexpr uint32_t OVM_ENABLE_TONEVANE = 1927;     ///< to the tool bar; lParam: 1 or 0
inline constexpr uint32_t OVM_NOTIFY_SLIDORA_EXIST = 1928;

// Between the folder pane and its trees, and from the source plug-ins to their trees.
inline constexpr uint32_t OVM_RENEW_TREES = 1828;      ///< to the pane: renew the trees; to a tree: report or drop
inline constexpr uint32_t OVM_TREE_FOCUS = 1830;       ///< to the pane: wParam 1 a tree got the focus, 0 it lost it
inline constexpr uint32_t OVM_FOLDERS_SELECTED = 1835; ///< a plug-in selected folders in its tree by itself

/// Lies in `platform::RuntimeFolder()` while the browser runs, and holds its own path.
inline constexpr char kProcessLockFileName[] = "TESSAVO_OVIDRA_PROCESS_MANAGEMENT.lock";

// The codes of blocks. Their texts are fields joined by "|", each escaped with `platform::EscapeField`.

inline constexpr uint32_t OVCD_CHANGE_FOLDER = 1534;    ///< a file list: the folders or files to show
inline constexpr uint32_t OVCD_ADD_FILES = 1536;        ///< a file list
inline constexpr uint32_t OVCD_UPDATE_FILES = 1537;     ///< a file list: these were rewritten
inline constexpr uint32_t OVCD_ROTATION_FILES = 1538;   ///< a file list: these are to be shown rotated
inline constexpr uint32_t OVCD_START_PROGRAM = 1564;    ///< "A|name|2|arguments", for the main window alone
inline constexpr uint32_t OVCD_PLUGIN_FILE_LIST = 1565; ///< a file list that the main window keeps
inline constexpr uint32_t OVCD_EXPORT_FILE_LIST = 1626; ///< a file list, for the sender of `OVM_EXPORT_WND` alone
