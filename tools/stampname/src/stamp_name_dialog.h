#pragma once

#include <QDialog>

class SaveDestinationBox;

/// Asks where the date-stamped pictures of a run go. OK keeps the answer in "Tool1\1".
class StampNameDialog : public QDialog
{
    Q_OBJECT

public:
    /// `onlyDvStills`: every picture of the run is a DV still, whose stamped copy is a BMP file and cannot take the
    /// original's place.
    StampNameDialog(const QString& caption, const QString& firstPicture, bool onlyDvStills, QWidget* parent = nullptr);

    void accept() override;

private:
    SaveDestinationBox* m_destination;
};
