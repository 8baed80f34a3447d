#pragma once

// The browser's "Option" dialog: the thumbnail view's settings, the rotation tool's, and one tab for each
// setting-panel plug-in. OK writes both built-in pages; Cancel writes nothing. For the user-interface thread.

#include <platform/module.h>

#include <QDialog>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QSlider;
class QTabWidget;

namespace ovidra {

/// The thumbnail view's settings, kept in the page until OK.
class CBrowserOptionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CBrowserOptionsPage(QWidget* parent = nullptr);
    void Save() const;

private:
    int m_byShootingDate = 0;
    int m_showFolders = 0;
    int m_centerSheetRate = 70;
    int m_sheetCount = 1;
    int m_animationSpeed = 5;
    int m_emulation = 0;
};

/// The rotation tool's settings, kept in the page until OK.
class CRotationOptionsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CRotationOptionsPage(QWidget* parent = nullptr);
    void Save() const;

private:
    int m_direction = 90;
    int m_rotateImage = 1;
    int m_showPanel = 0;
    int m_saveMode = 1;
};

class COptionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COptionsDlg(QWidget* parent = nullptr);

    void accept() override;

private:
    QTabWidget* m_tabs;
    CBrowserOptionsPage* m_browserPage;
    CRotationOptionsPage* m_rotationPage;
    std::vector<platform::Module> m_panels;
};

} // namespace ovidra
