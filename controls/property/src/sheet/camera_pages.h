#pragma once

#include "property_page.h"

#include <QList>

#include <utility>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace property {

class Preview;

/// How a still or a clip was shot, and whether the media database files it under its shot date.
class CameraPage : public PropertyPage
{
    Q_OBJECT

public:
    enum class Camera { Still, Dv };

    CameraPage(Camera camera, const PageSetup& setup, QWidget* parent = nullptr);
    QString title() const override { return tr("Camera Information"); }

protected:
    void fill() override;
    bool store() override;

private:
    Camera m_camera;
    QList<std::pair<int32_t, QLineEdit*>> m_fields;
    QLineEdit* m_whiteBalancePreset = nullptr;
    QCheckBox* m_shotDateBox;
    bool m_initiallyFiled = false;
    bool m_offered = false;
};

/// The scene type and faces that the media database found in a picture, and how it was shot.
class ScenePage : public PropertyPage
{
    Q_OBJECT

public:
    explicit ScenePage(const PageSetup& setup, QWidget* parent = nullptr);
    QString title() const override { return tr("Scene Information"); }

protected:
    void fill() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_scene;
    QPlainTextEdit* m_shot;
    Preview* m_picture;
    QString m_faces;
    int32_t m_sceneNumber = 0;
};

/// The shooting settings of a JPEG file's Exif data, in the fixed texts of the scene page.
QString ShotInformation(const QString& path);

} // namespace property
