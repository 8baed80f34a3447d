#pragma once

#include <QString>

/// The data tables and columns that the suite's `ovdb.ini` defines. Columns hold text unless a comment says otherwise.
namespace ovdb {

inline const QString kDateTimeInfo = QStringLiteral("DateTimeInfo");
inline const QString kRecordedTime = QStringLiteral("RecordedTime"); ///< Integer: seconds since 1970.
inline const QString kCreatedTime = QStringLiteral("CreatedTime");   ///< Integer: seconds since 1970.

inline const QString kFaceDetection = QStringLiteral("FaceDetection");
inline const QString kScene = QStringLiteral("Scene"); ///< Integer: 1 for persons, 0 for a landscape.
inline const QString kFace = QStringLiteral("Face");

inline const QString kLocation = QStringLiteral("Location");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kLatitude = QStringLiteral("Latitude");
inline const QString kLongitude = QStringLiteral("Longitude");
inline const QString kAltitude = QStringLiteral("Altitude");
inline const QString kPref = QStringLiteral("Pref");
inline const QString kCity = QStringLiteral("City");
inline const QString kTown = QStringLiteral("Town");

inline const QString kKeywordsInfo = QStringLiteral("KeywordsInfo");
inline const QString kKeywords = QStringLiteral("Keywords"); ///< Each keyword stands between bars: `|sea||beach|`.
inline const QString kPerson = QStringLiteral("Person");     ///< Names, in the same form as the keywords.

inline const QString kCameraInfo = QStringLiteral("CameraInfo");
inline const QString kMake = QStringLiteral("Make");
inline const QString kModel = QStringLiteral("Model");

inline const QString kStateInfo = QStringLiteral("StateInfo");
inline const QString kCheck = QStringLiteral("Check"); ///< Integer.

} // namespace ovdb
