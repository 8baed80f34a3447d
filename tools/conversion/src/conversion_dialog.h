#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class SaveDestinationBox;

/// The settings of a format conversion, shown for the first picture of a run: the target format, where the results go
/// and whether the originals are deleted. OK keeps them in "Tool1\Morphane".
class ConversionDialog : public QDialog
{
    Q_OBJECT

public:
    /// `sharedFormat` is the caller's "Single": the format that every picture of the run has already, which is greyed.
    explicit ConversionDialog(int sharedFormat, QWidget* parent = nullptr);

    void accept() override;

private:
    QButtonGroup* m_formats;
    SaveDestinationBox* m_destination;
    QCheckBox* m_delete;
};

inline const QString kConversionSection = QStringLiteral("Tool1\\Morphane");
