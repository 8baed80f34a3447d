#include "texts.h"

#include <QCoreApplication>

#include <array>

namespace burnlink {
namespace {

class Burnlink
{
    Q_DECLARE_TR_FUNCTIONS(Burnlink)
};

constexpr int32_t kFirstText = 159;

// clang-format off
constexpr std::array kTexts = {
    QT_TRANSLATE_NOOP("Burnlink", "Cannot find ASPI."),
    QT_TRANSLATE_NOOP("Burnlink", "Cannot find MESSAGES.DB."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not initialise ASPI."),
    QT_TRANSLATE_NOOP("Burnlink", "An error has been encountered in BRNENGN."),
    QT_TRANSLATE_NOOP("Burnlink", "An error has been encountered in BRNENGN."),
    QT_TRANSLATE_NOOP("Burnlink", "Cannot find the ISO9660.DEF file."),
    QT_TRANSLATE_NOOP("Burnlink", "The packet writing software is processing the disc."),
    QT_TRANSLATE_NOOP("Burnlink", "The registered file does not exist."),
    QT_TRANSLATE_NOOP("Burnlink", "The limit of the number of hierarchies has been exceeded."),
    QT_TRANSLATE_NOOP("Burnlink", "Selection of a temporary folder is wrong.\" \n Select again."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not find a drive that can write onto a CD."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not acquire the recorder information."),
    QT_TRANSLATE_NOOP("Burnlink", "The selected recorder cannot be used."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not acquire the disc information."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not initialise the track list."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not read the track list."),
    QT_TRANSLATE_NOOP("Burnlink", "A failure has occurred during setting writing."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not add tracks."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not set the volume name."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not initialise the ISO9660/UDF tree."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not add a folder to the ISO9660/UDF tree."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not add a file to the ISO9660/UDF tree."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not set the writing information."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not write on the disc."),
    QT_TRANSLATE_NOOP("Burnlink", "Cannot eject."),
    QT_TRANSLATE_NOOP("Burnlink", "Could not complete successfully."),
    QT_TRANSLATE_NOOP("Burnlink", "The selected recorder does not support writing onto a %s media."),
    QT_TRANSLATE_NOOP("Burnlink", "The selected recorder does not allow the data to be written onto the media currently inserted at the writing speed set for the media. \n Change the writing speed."),
    QT_TRANSLATE_NOOP("Burnlink", "No media is inserted into the recorder."),
    QT_TRANSLATE_NOOP("Burnlink", "The disc currently inserted into the recorder has defects itself. It cannot be used."),
    QT_TRANSLATE_NOOP("Burnlink", "The disc currently inserted is not recordable. \n Insert another disc."),
    QT_TRANSLATE_NOOP("Burnlink", "The free space on the disc is insufficient. Insert a disc whose free space is at least \n%d kbytes."),
    QT_TRANSLATE_NOOP("Burnlink", "Preparing for writing..."),
    QT_TRANSLATE_NOOP("Burnlink", "Writing..."),
    QT_TRANSLATE_NOOP("Burnlink", "Finalizing..."),
    QT_TRANSLATE_NOOP("Burnlink", "Progress status"),
    QT_TRANSLATE_NOOP("Burnlink", "Progress status ? test writing..."),
    QT_TRANSLATE_NOOP("Burnlink", "Progress status ? writing..."),
    QT_TRANSLATE_NOOP("Burnlink", "Progress status ? verifying..."),
    QT_TRANSLATE_NOOP("Burnlink", "Select the folder to be used."),
    QT_TRANSLATE_NOOP("Burnlink", "The disc currently inserted is a packet writing disc. It does not allow itself to be written."),
    QT_TRANSLATE_NOOP("Burnlink", "Session has not been closed."),
};
// clang-format on

} // namespace

QString Text(int32_t id)
{
    const int32_t index = id - kFirstText;
    if (index < 0 || index >= int32_t(kTexts.size()))
        return {};
    return Burnlink::tr(kTexts[size_t(index)]);
}

} // namespace burnlink
