#pragma once

#include "command_line.h"

#include <platform/result.h>

#include <QString>

/// The steps that turn one .zwc file (a 256-byte header, then Windows Media audio) into a .zwv file (the same header,
/// then a WAV file). Each failing step shows one message and gives its code; none harms an existing .zwv.
namespace tunebaker {

class AudioGraph;

inline constexpr int64_t kHeaderSize = 256;

/// The working files of one conversion: an empty name file "tZWV….tmp" in the output folder, which keeps the name
/// taken, and that name with ".wma" and ".wav" appended. Each is created exclusively; all go with the object.
class WorkingFiles
{
public:
    WorkingFiles() = default;
    ~WorkingFiles();
    Q_DISABLE_COPY_MOVE(WorkingFiles)

    /// Makes the name file; shows the failure.
    HRESULT create(const QString& outputFolder);

    const QString& wmaPath() const { return m_wma; }
    const QString& wavPath() const { return m_wav; }

private:
    QString m_nameFile;
    QString m_wma;
    QString m_wav;
};

/// The .zwv path: the output folder, the input's name without its last extension, ".zwv".
QString ZwvPath(const QString& zwcPath, const QString& outputFolder);

/// Copies all but the header of the .zwc file into the new file `wmaPath`.
HRESULT StripHeader(const QString& zwcPath, const QString& wmaPath);

/// Decodes the .wma into the .wav with nothing on the screen, raising a watching batch parent's progress. Gives 1
/// when the WAV is complete. `zwcPath` names the input in messages.
HRESULT ConvertFile(AudioGraph& graph, const QString& zwcPath, const QString& wmaPath, const QString& wavPath,
                    const CommandLine& line);

/// Writes the .zwv from the header of the .zwc and the whole .wav, beside and then over any older one.
HRESULT WriteZwv(const QString& zwcPath, const QString& wavPath, const QString& outputFolder);

/// Converts `line.input` into `line.outputFolder` with nothing on the screen but messages. S_OK once it is done.
HRESULT ConvertSilently(const CommandLine& line);

} // namespace tunebaker
