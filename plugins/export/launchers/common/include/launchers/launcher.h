#pragma once

// What the slide show and homepage launchers share: the texts that they hand to the main window and how they send
// them. The launchers have no window of their own; they run on the browser's user-interface thread inside
// `OpenWindow`.

#include <interfaces/export_plugin.h>

#include <QString>
#include <QStringList>

namespace launcher {

/// The kept file list of the main window: "0|0|0|", then each path with "|1|0||". A "|" in a path is escaped.
QString FileListText(const QStringList& paths);

/// Sends the list as `OVCD_PLUGIN_FILE_LIST`: its text and one NUL. False when no main window answered.
bool SendFileList(platform::PortHandle mainWindow, platform::PortHandle notify, const QString& list);

/// Sends "A|<program>|2|<argument>" as `OVCD_START_PROGRAM`. False when no main window answered.
bool SendStartRequest(platform::PortHandle mainWindow, platform::PortHandle notify, const QString& program,
                      const QString& argument);

/// Has the thumbnail view store its selection counts, and gives the number of selected files.
int32_t QuerySelectCount(platform::PortHandle mainWindow, platform::PortHandle notify);

/// Gives the export pane back.
void PostCanceled(platform::PortHandle notify);

/// Fills a button: its texts, the four pictures of `drawing` (77 x 67, with room below for the caption that the host
/// draws) and its priority. `flag` stays as the host left it.
void FillInfo(EXPORTINFO* info, const QString& name, const QString& toolTip, const QString& drawing, int32_t priority);

/// Shows a warning with the caption `caption` and the exclamation icon.
void Warn(const QString& text, const QString& caption);

/// The still-picture extensions for the user to read.
QString SupportedExtensions();

} // namespace launcher
