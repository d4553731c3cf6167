// The background of a list row, made for every row of every list: written in
// C++ so that a row pays a few connections for it rather than a dozen
// bindings.
#pragma once

#include <QtCore/qpointer.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktableview_p.h>
#include <QtQuickTemplates2/private/qquickitemdelegate_p.h>

QT_BEGIN_NAMESPACE
class QVariantAnimation;
QT_END_NAMESPACE

namespace Tessaro::Platform {
class PlatformTheme;
}

// The highlight colour under the rows whose label turns to the highlighted
// text colour, a lighter tint for hovered, highlighted or pressed rows whose
// label keeps the text colour, and a focus frame while the row has keyboard
// focus. Square corners inside table views. Colour changes fade over the
// short duration.
class DefaultListItemBackground : public QQuickRectangle
{
    Q_OBJECT
    Q_PROPERTY(QQuickItemDelegate *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    QML_ELEMENT

public:
    explicit DefaultListItemBackground(QQuickItem *parent = nullptr);
    ~DefaultListItemBackground() override;

    QQuickItemDelegate *control() const { return m_control; }
    void setControl(QQuickItemDelegate *control);

signals:
    void controlChanged();

protected:
    void componentComplete() override;

private Q_SLOTS:
    void updateColor();

private:
    enum class Look { None, Tint, StrongTint, Highlight };
    Look look() const;
    bool sectionDelegate() const;
    void ensureTheme();
    void updateFrame();
    void updateRadius();
    void updateSize();

    QPointer<QQuickItemDelegate> m_control;
    QPointer<QQuickTableViewAttached> m_table;
    QList<QMetaObject::Connection> m_controlConnections;
    Tessaro::Platform::PlatformTheme *m_theme = nullptr;
    QVariantAnimation *m_fade = nullptr;
    // The property index of a derived delegate's own sectionDelegate, -1
    // without one.
    int m_sectionProperty = -1;
    QColor m_target;
};
