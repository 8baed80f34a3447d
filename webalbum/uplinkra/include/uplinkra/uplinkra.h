#pragma once

// Uplinkra sends a site that the homepage creator wrote to the user's web server by FTP. The homepage creator loads it
// by name when an upload starts. It asks for the account, keeps the accounts, and returns what it used.

#include <platform/export.h>

#include <QString>

#include <cstdint>

namespace uplinkra {

/// What an upload used. The caller hands it over empty.
struct UploadSettings
{
    QString albumAddress;  ///< the web address of the album's folder
    QString scriptAddress; ///< the web address of the scripts' folder
    QString server;        ///< host name, with ":port" when it is not 21
    QString user;
    QString password;
    QString albumFolder;  ///< the album's folder on the server, where readme.txt lies
    QString scriptFolder; ///< the folder of the scripts and their data files on the server
    int32_t passive = 0;  ///< 1: passive transfers
    int32_t cgiFlags = 0;
    int32_t pictureCount = 0;
    QString recordName;
};

} // namespace uplinkra

/// What `Uplinkra` gives when every file arrived.
inline constexpr int32_t kUplinkraUploaded = 1;

extern "C" {

/// Asks for the account over the active window, sends every file of `folder` and fills `settings`. Returns
/// kUplinkraUploaded only when every file arrived; the user has then been told why not. The user-interface thread
/// only; the transfers run on a worker meanwhile.
PICTAVO_API int32_t Uplinkra(const QString& folder, uplinkra::UploadSettings* settings);

} // extern "C"
