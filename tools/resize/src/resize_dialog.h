#pragma once

// The resize dialog for the first picture of a run: the new size in pixels or as a percentage, the JPEG quality and
// where the result goes. It keeps showing what the result will measure and weigh: 600 ms after the last change a
// worker resizes the picture into a private trial file, which OK then puts in place when it still fits the choices.
// User-interface thread only; the worker gets copies and touches no widget.

#include "resize_settings.h"

#include <platform/result.h>

#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <thread>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class SaveDestinationBox;

class ResizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResizeDialog(const QString& source, QWidget* parent = nullptr);
    ~ResizeDialog() override;

    /// The file that OK wrote; empty when a read-only source was left alone.
    const QString& written() const { return m_written; }
    /// Whether a trial is running or waiting.
    bool isComputing() const { return m_worker.joinable() || m_timer.isActive(); }
    /// The size and file size that the last trial gave.
    QSize resultSize() const { return m_trialSize; }
    qint64 resultKilobytes() const { return m_resultKilobytes; }

    void accept() override;
    void reject() override;

    // For tests: the controls by role.
    QLineEdit* widthEdit() const { return m_width; }
    QLineEdit* heightEdit() const { return m_height; }
    QSpinBox* percentageBox() const { return m_percentage; }
    QSlider* qualitySlider() const { return m_quality; }
    SaveDestinationBox* destination() const { return m_destination; }

private:
    struct Trial
    {
        QSize size;
        int quality = 0;
        bool operator==(const Trial&) const = default;
    };

    void widthTyped();
    void heightTyped();
    void percentageTyped();
    void updateSizeMode();
    void schedule(bool recalculate = false);
    void startTrial();
    void trialEnded(Trial trial, HRESULT result, qint64 bytes);
    /// The size and quality that the controls ask for now.
    Trial wanted() const;
    ResizeSettings chosen() const;
    void showResult();
    void removeTrialFile();
    bool finalResize();

    const QString m_source;
    const bool m_isBmp;
    QSize m_sourceSize; ///< as shown: turned by the Exif orientation
    bool m_quarterTurned = false;
    int m_bitsPerPixel = 24;
    qint64 m_sourceKilobytes = 0;
    int m_limit = 0;

    QLabel* m_result = nullptr;
    QButtonGroup* m_modes = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QCheckBox* m_fixed = nullptr;
    QSpinBox* m_percentage = nullptr;
    QSlider* m_quality = nullptr;
    QLabel* m_qualityValue = nullptr;
    SaveDestinationBox* m_destination = nullptr;
    QList<QWidget*> m_buttons;

    QTimer m_timer;
    std::jthread m_worker;
    bool m_updating = false;
    bool m_first = true;
    bool m_recalculate = true;
    QTemporaryDir m_trialFolder;
    QString m_trialPath;
    std::optional<Trial> m_madeTrial; ///< what the trial file holds
    QSize m_trialSize;
    qint64 m_resultKilobytes = 0;
    QString m_written;
    /// The settings as they were before the dialog opened.
    QList<std::pair<QString, std::optional<int32_t>>> m_before;
};
