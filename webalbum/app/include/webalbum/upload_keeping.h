#pragma once
// What the homepage creator keeps of an upload: a record in HPInfo.dat with the album's picture names beside it, and
// the login in the desktop's keyring. The record's password field holds a marked reference to the keyring entry,
// which keeps the whole user name with the password; without a keyring nothing secret is kept and the user is asked
// later. The user-interface thread only: the keyring's calls wait for their answers while events are handled.

#include <webalbum/album.h>
#include <webalbum/upload_record.h>

#include <uplinkra/uplinkra.h>

#include <optional>

namespace pagorna {

enum class RecordOutcome {
    Recorded,
    Full,      ///< the file holds the most records already
    NotWritten ///< the file or the name list could not be written
};

/// Appends the record of an upload that `used` describes, for the site that the run `site` wrote.
RecordOutcome RecordUpload(const uplinkra::UploadSettings& used, const Album& site);

/// The login of a record as far as it is known: the whole user name and the password from the keyring, else the
/// record's own fields; a password field without the mark is the password of an older file.
struct RecordLogin
{
    QString user;
    std::optional<QString> password;
};
RecordLogin LoginOf(const UploadRecord& record);

/// Whether a record is an upload of that account.
bool RecordOfAccount(const UploadRecord& record, const QString& server, const QString& user);

} // namespace pagorna
