#pragma once

#include <QDialog>
#include <QImage>

class QButtonGroup;
class QLabel;
class SaveDestinationBox;

/// The settings of a rotation run, shown for its first picture: the angle, whether Exif files only get another
/// orientation tag, and where the results go. OK keeps them in "Tool1\Pivotrix".
class RotationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RotationDialog(const QString& firstPicture, QWidget* parent = nullptr);

    void accept() override;

private:
    void showPreview();

    QImage m_picture;
    QLabel* m_preview;
    QButtonGroup* m_angles;
    QButtonGroup* m_methods;
    SaveDestinationBox* m_destination;
};
