#pragma once

#include <QString>
#include <QStringList>

namespace tunebaker {

/// What the command line asks for. Each argument is a letter with its value joined to it (`-i/music/a.zwc`); the
/// leading "-" may be left out. A later argument of a letter replaces an earlier one.
struct CommandLine
{
    QString input;          ///< -i: the .zwc file to convert
    QString outputFolder;   ///< -o: where the .zwv and the working files go
    QString batchFolder;    ///< -p: convert every .zwc file of this folder
    QString title;          ///< -m: the progress window's title, without double quotes
    bool dialog = false;    ///< -d: one file under the progress window
    bool stereo44k = false; ///< -2: the alternative converter, 44,100 Hz stereo; passed on to children
    bool refuse = false;    ///< -w: the conversion steps refuse
};

/// Reads the arguments that follow the program's name. Only "-" marks a switch: a "/" starts a path.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace tunebaker
