#pragma once

#include <QString>

namespace cubelume {

/// The base of the engine's classes: a class name that each class sets in its constructor, and an object name with
/// which owners tag instances ("Center", "Disable", ...).
class CQBObject
{
public:
    explicit CQBObject(QString className = QStringLiteral("CQBObject")) : m_className(std::move(className)) {}
    virtual ~CQBObject() = default;

    const QString& GetClassName() const { return m_className; }
    const QString& GetObjectName() const { return m_objectName; }
    void SetObjectName(const QString& name) { m_objectName = name; }

protected:
    void SetClassName(const QString& name) { m_className = name; }

private:
    QString m_className;
    QString m_objectName;
};

} // namespace cubelume
